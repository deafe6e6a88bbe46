#!/usr/bin/env python3
"""Same play: proof that a change which should not change behaviour did not.

Plays every process `brenvale-cli run --help` lists over several seeds and hours of virtual time,
with the soak's crashes and pop-ups, and keeps each run's JSON event stream. With --record DIR the
streams are written there (the reference, from a build before the change); with --against DIR
they are compared line by line with that reference and every run that differs is named with its
first differing line. Exits 1 when any run differs or failed.

  python3 scripts/same_play.py --cli OLD/brenvale-cli --record /tmp/before
  python3 scripts/same_play.py --cli NEW/brenvale-cli --against /tmp/before

--skip-start PROCESS ignores a process whose start is meant to change (it is still played and
reported, but its difference does not fail the run).
"""

import argparse
import concurrent.futures
import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import soak  # noqa: E402  (the soak's processes, extra arguments and game options)


def play(cli, process, seed, hours):
    # The run's data folder is one the runner makes (inside a temporary one), so that it loads
    # its restart preset there.
    with tempfile.TemporaryDirectory(prefix="same-play-") as data:
        cmd = [cli, "run", process, "--seed", str(seed), "--for", f"{round(hours * 60)}m",
               "--events", "jsonl", "--data-dir", os.path.join(data, "run")]
        cmd += soak.EXTRA_ARGS.get(process, []) + soak.game_options(seed, hours, False, process)
        done = subprocess.run(cmd, capture_output=True, text=True)
        # The data folder is a temporary one: its name is no part of the play.
        return done.returncode, done.stdout.replace(data, "DATA")


def first_difference(a, b):
    la, lb = a.splitlines(), b.splitlines()
    for i, (x, y) in enumerate(zip(la, lb)):
        if x != y:
            return i + 1, x, y
    if len(la) != len(lb):
        i = min(len(la), len(lb))
        return i + 1, la[i] if i < len(la) else "<end>", lb[i] if i < len(lb) else "<end>"
    return None


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--cli", required=True)
    mode = ap.add_mutually_exclusive_group(required=True)
    mode.add_argument("--record", metavar="DIR")
    mode.add_argument("--against", metavar="DIR")
    ap.add_argument("--seeds", type=int, default=12)
    ap.add_argument("--hours", type=float, default=8)
    ap.add_argument("--jobs", type=int, default=os.cpu_count() or 2)
    ap.add_argument("--process", action="append", help="only these processes (repeatable)")
    ap.add_argument("--skip-start", action="append", default=[], metavar="PROCESS")
    args = ap.parse_args()

    procs = args.process or soak.processes(args.cli)
    runs = [(p, s) for p in procs for s in range(1, args.seeds + 1)]
    folder = args.record or args.against
    os.makedirs(folder, exist_ok=True)

    bad = 0
    with concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
        futures = {pool.submit(play, args.cli, p, s, args.hours): (p, s) for p, s in runs}
        for f in concurrent.futures.as_completed(futures):
            p, s = futures[f]
            rc, text = f.result()
            path = os.path.join(folder, f"{p}-{s}.jsonl")
            if rc != 0:
                print(f"{p} seed {s}: exit status {rc}")
                bad += 1
            if args.record:
                with open(path, "w") as out:
                    out.write(text)
                continue
            try:
                with open(path) as ref:
                    before = ref.read()
            except OSError:
                print(f"{p} seed {s}: no reference in {folder}")
                bad += 1
                continue
            diff = first_difference(before, text)
            if diff:
                line, was, now = diff
                allowed = p in args.skip_start
                print(f"{p} seed {s}: differs at line {line}{' (allowed)' if allowed else ''}\n"
                      f"  before: {was[:300]}\n  after:  {now[:300]}")
                if not allowed:
                    bad += 1
    verb = "recorded" if args.record else "compared"
    print(f"{len(runs)} runs {verb}: {len(runs) - bad} passed, {bad} failed")
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main())
