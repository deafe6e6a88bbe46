#!/usr/bin/env python3
"""Soak: every process `brenvale-cli run --help` lists, played on the simulated game for hours of
virtual time over many seeds, with pop-ups, every fight kind, freezes, a crash and restart on.

Prints per process: catches recorded against those the game kept, restarts and resumes, stops by
reason, hangs (a run that outlives its wall-clock limit), runs that failed, the largest resident
memory and its growth from the end of hour 1 to the end of the run. Exits 1 when a run hung or
failed, or broke the catch rule.

The catch rule: Cast records a catch when it reads the catch card, the game keeps the fish when
the card is closed. A card the game drops before it is closed (a crash, the restart closing a
frozen game, or a freeze that thaws back to the fishing screen) may be recorded and never kept; a
card still up when the run ends (read, and not closed before the time ran out: just in, or the
game froze on it) is recorded and not kept yet; and the run's tidy-up at its end closes a card Cast may
not have read yet. So kept - 1 <= recorded <= kept + cards lost + the card still up.
Processes other than Cast do not record catches (their recorded count is 0).

With --window-faults each run instead meets one fault of the emulator's window (closed,
minimised, covered by another window or moved, by turns) at a time its seed draws, and the table
shows per process and fault: runs, runs that stopped after it, the reasons, and the presses and
keys that went to another window after it and before the stop (must be 0). A run goes on for at
least AFTER_FAULT_MIN minutes after its fault, longer than the slowest of the program's checks
(five minutes of the same screen), so that every fault has had the time to be noticed.
"""

import argparse
import collections
import concurrent.futures
import json
import os
import random
import re
import subprocess
import sys
import tempfile
import threading
import time

HOUR_MS = 3600 * 1000
AFTER_FAULT_MIN = 6


def processes(cli):
    text = subprocess.run([cli, "run", "--help"], capture_output=True, text=True, check=True).stdout
    m = re.search(r"PROCESS is one of:([^\n]*)", text)
    return m.group(1).split()


# What a process needs on its command line besides the soak's own options.
EXTRA_ARGS = {
    "multi-duel": ["--task", "Task -1-:99", "--task", "Task -2-:15", "--task", "Task -3-:15"],
}


def peak_rss_kb(pid):
    try:
        with open(f"/proc/{pid}/status") as f:
            for line in f:
                if line.startswith("VmHWM:"):
                    return int(line.split()[1])
    except OSError:
        pass
    return None


WINDOW_FAULTS = ("close", "minimise", "cover", "move")


def window_fault(seed, hours, process=""):
    # The fault turns with the seed and the process, so a single seed still meets every kind
    # across the processes.
    rng = random.Random(seed * 104729)
    seed += sum(process.encode())
    last = max(61, int(hours * 3600 * 0.8))
    return WINDOW_FAULTS[seed % len(WINDOW_FAULTS)], rng.randint(60, last)


def game_options(seed, hours, faults=False, process=""):
    if faults:
        kind, at = window_fault(seed, hours, process)
        return ["--game", f"window_fault={kind}", "--game", f"window_fault_at={at}s"]
    # A crash at a time the seed draws, start-up pop-ups after each restart; the seed's own
    # scenario brings freezes (about one every two hours), pop-ups and every fight kind.
    rng = random.Random(seed * 7919)
    crash_min = rng.randint(10, max(11, int(hours * 60) - 10))
    return ["--game", f"crashes={crash_min}m", "--game", "restart_popups=0.3"]


def play(cli, process, seed, hours, limit, faults=False):
    run = {"process": process, "seed": seed, "catch": 0, "kept": 0, "restart": 0, "resume": 0,
           "freeze": 0, "crash": 0, "card_lost": 0, "card_up": 0, "input_after_window_fault": 0,
           "fault": window_fault(seed, hours, process) if faults else None, "fault_stops": collections.Counter(),
           "stops": collections.Counter(), "hang": False, "rc": 0,
           "rss_h1": None, "rss_end": None, "wall": 0.0}
    minutes = round(hours * 60)
    if faults:
        minutes = max(minutes, -(-run["fault"][1] // 60) + AFTER_FAULT_MIN)
    # The run's data folder is one the runner makes (inside a temporary one), so that it loads
    # its restart preset there.
    with tempfile.TemporaryDirectory(prefix="soak-") as data:
        cmd = [cli, "run", process, "--seed", str(seed), "--for", f"{minutes}m", "--events", "jsonl",
               "--data-dir", os.path.join(data, "run")] + EXTRA_ARGS.get(process, []) + game_options(seed, hours, faults, process)
        start = time.monotonic()
        child = subprocess.Popen(cmd, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        timer = threading.Timer(limit, lambda: (run.__setitem__("hang", True), child.kill()))
        timer.start()
        for line in child.stdout:
            try:
                e = json.loads(line)
            except ValueError:
                continue
            kind = e.get("event")
            if run["rss_h1"] is None and e.get("t", 0) >= HOUR_MS:
                run["rss_h1"] = peak_rss_kb(child.pid)
            if kind in ("catch", "kept", "restart", "resume", "freeze", "crash", "card_lost", "card_up",
                        "input_after_window_fault"):
                run[kind] += 1
            elif kind == "stop":
                run["stops"][e.get("reason", "?")] += 1
                if faults and e.get("t", 0) >= run["fault"][1] * 1000 and not run["fault_stops"]:
                    run["fault_stops"][e.get("reason", "?")] += 1
        _, status, usage = os.wait4(child.pid, 0)
        child.returncode = os.waitstatus_to_exitcode(status)
        timer.cancel()
        run["rc"] = child.returncode
        run["rss_end"] = usage.ru_maxrss
        run["wall"] = time.monotonic() - start
    return run


def breaks_catch_rule(r):
    if r["catch"] == 0:
        return False  # a process that records no catches
    return not r["kept"] - 1 <= r["catch"] <= r["kept"] + r["card_lost"] + r.get("card_up", 0)


def report(runs, hours):
    by = collections.defaultdict(list)
    for r in runs:
        by[r["process"]].append(r)
    bad = False
    print(f"\nSoak: {hours} h of virtual time per run\n")
    head = (f"{'process':<18}{'runs':>5}{'recorded':>10}{'kept':>8}{'cards lost':>11}{'cards up':>9}{'rule broken':>12}{'restarts':>10}"
            f"{'resumes':>9}{'freezes':>9}{'crashes':>9}{'hangs':>7}{'failed':>8}{'maxRSS MB':>11}"
            f"{'growth h1-end MB':>18}{'wall s/run':>12}")
    print(head)
    for process, rs in by.items():
        rec = sum(r["catch"] for r in rs)
        kept = sum(r["kept"] for r in rs)
        lost = sum(r["card_lost"] for r in rs)
        broken = sum(1 for r in rs if breaks_catch_rule(r))
        hangs = sum(r["hang"] for r in rs)
        failed = sum(1 for r in rs if r["rc"] != 0 and not r["hang"])
        growth = [r["rss_end"] - r["rss_h1"] for r in rs if r["rss_h1"] is not None]
        up = sum(r.get("card_up", 0) for r in rs)
        print(f"{process:<18}{len(rs):>5}{rec:>10}{kept:>8}{lost:>11}{up:>9}{broken:>12}"
              f"{sum(r['restart'] for r in rs):>10}{sum(r['resume'] for r in rs):>9}"
              f"{sum(r['freeze'] for r in rs):>9}{sum(r['crash'] for r in rs):>9}{hangs:>7}"
              f"{failed:>8}{max(r['rss_end'] for r in rs) / 1024:>11.1f}"
              f"{(max(growth) / 1024 if growth else 0):>18.1f}"
              f"{sum(r['wall'] for r in rs) / len(rs):>12.1f}")
        if hangs or failed or broken:
            bad = True
    print("\nStops by reason:")
    for process, rs in by.items():
        stops = collections.Counter()
        for r in rs:
            stops.update(r["stops"])
        for reason, n in stops.most_common():
            print(f"  {process:<18}{n:>6} x {reason}")
    problems = [r for r in runs if r["hang"] or r["rc"] != 0 or breaks_catch_rule(r)]
    for r in problems:
        what = "hang" if r["hang"] else (f"exit {r['rc']}" if r["rc"] else
                                         f"recorded {r['catch']}, kept {r['kept']}, "
                                         f"cards lost {r['card_lost']}, card up {r.get('card_up', 0)}")
        print(f"  PROBLEM {r['process']} seed {r['seed']}: {what}")
    return bad


def report_window_faults(runs):
    print("\nWindow faults: presses and keys to another window after the fault (must be 0)\n")
    print(f"{'process':<18}{'fault':<10}{'runs':>5}{'stopped':>9}{'late input':>12}{'hangs':>7}"
          f"{'failed':>8}  first stop after the fault")
    bad = False
    groups = collections.defaultdict(list)
    for r in runs:
        groups[(r["process"], r["fault"][0])].append(r)
    for (process, kind), rs in sorted(groups.items()):
        late = sum(r["input_after_window_fault"] for r in rs)
        hangs = sum(r["hang"] for r in rs)
        failed = sum(1 for r in rs if r["rc"] != 0 and not r["hang"])
        reasons = collections.Counter()
        for r in rs:
            reasons.update(r["fault_stops"])
        shown = "; ".join(f"{n} x {why}" for why, n in reasons.most_common())
        print(f"{process:<18}{kind:<10}{len(rs):>5}{sum(1 for r in rs if r['fault_stops']):>9}"
              f"{late:>12}{hangs:>7}{failed:>8}  {shown}")
        bad = bad or late > 0 or hangs > 0 or failed > 0
    return bad


def main():
    ap = argparse.ArgumentParser(description=__doc__)
    ap.add_argument("--cli", default="build/ci/programs/brenvale-cli")
    ap.add_argument("--seeds", type=int, default=100)
    ap.add_argument("--first-seed", type=int, default=1)
    ap.add_argument("--hours", type=float, default=8, help="virtual hours per run (0.25: 15 minutes)")
    ap.add_argument("--timeout", type=float, default=900, help="wall seconds before a run hangs")
    ap.add_argument("--jobs", type=int, default=1)
    ap.add_argument("--process", action="append", help="only these (default: every one listed)")
    ap.add_argument("--results", help="append each run as a JSON line to this file as it ends; "
                    "runs already in it are not played again")
    ap.add_argument("--report-only", action="store_true",
                    help="tabulate the runs already in --results (of a soak still running, say)")
    ap.add_argument("--window-faults", action="store_true",
                    help="one fault of the emulator's window per run instead of the soak's trouble")
    a = ap.parse_args()
    if a.report_only:
        with open(a.results) as f:
            runs = [json.loads(line) for line in f]
        for r in runs:
            r["stops"] = collections.Counter(r["stops"])
            r["fault_stops"] = collections.Counter(r["fault_stops"])
        bad = report_window_faults(runs) if a.window_faults else report(runs, a.hours)
        sys.exit(1 if bad else 0)
    names = a.process or processes(a.cli)
    work = [(p, s) for s in range(a.first_seed, a.first_seed + a.seeds) for p in names]
    if a.results and os.path.exists(a.results):
        # A soak stopped part way goes on where it stopped: the runs already in the file stay.
        with open(a.results) as f:
            done = {(r["process"], r["seed"]) for r in map(json.loads, f)}
        work = [w for w in work if w not in done]
    runs = []
    with concurrent.futures.ThreadPoolExecutor(max_workers=a.jobs) as pool:
        futures = [pool.submit(play, a.cli, p, s, a.hours, a.timeout, a.window_faults) for p, s in work]
        for f in concurrent.futures.as_completed(futures):
            r = f.result()
            runs.append(r)
            if a.results:
                with open(a.results, "a") as out:
                    out.write(json.dumps(r) + "\n")
            print(f"{r['process']} seed {r['seed']}: {r['catch']} recorded, {r['kept']} kept, "
                  f"{r['restart']} restarts, {'HANG' if r['hang'] else 'rc ' + str(r['rc'])}, "
                  f"{r['wall']:.1f} s", flush=True)
    bad = report_window_faults(runs) if a.window_faults else report(runs, a.hours)
    sys.exit(1 if bad else 0)


if __name__ == "__main__":
    main()
