#!/usr/bin/env bash
# Builds the fuzz targets (preset `fuzz`: clang, libFuzzer, address and undefined-behaviour
# sanitizers) and runs each one.
#
#   scripts/fuzz.sh [--seconds N | --runs N] [--timeout S] [--workers W] [--ci] [TARGET...]
#
# By hand: each target runs for N seconds (default 60) or N executions, on a working corpus in
# build/fuzz/corpus/TARGET that starts from the seeds in tests/fuzz/corpus/TARGET and keeps what
# the fuzzer learns between runs. With --ci: a few seconds each, from the seeds alone, nothing kept.
# A crash, hang, leak or sanitizer report stops the script with its input in build/fuzz/findings/.
# An input running longer than S seconds (default 10) counts as a hang: give long runs on a busy
# machine more, since a large picture decoded under the sanitizers can take seconds there.
# With --workers W, W fuzzers share each target's working corpus (each picks up what the others
# find) and N executions are split among them; the line printed is their sum.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=60
runs=""
ci=false
timeout=10
workers=1
targets=()
while (($#)); do
  case "$1" in
    --seconds) seconds="$2"; shift 2 ;;
    --runs) runs="$2"; seconds=""; shift 2 ;;
    --timeout) timeout="$2"; shift 2 ;;
    --workers) workers="$2"; shift 2 ;;
    --ci) ci=true; seconds=5; shift ;;
    *) targets+=("$1"); shift ;;
  esac
done
if ((${#targets[@]} == 0)); then
  targets=(settings_file_fuzz veri_file_fuzz service_config_fuzz send_keys_fuzz
           service_picture_fuzz update_description_fuzz cli_args_fuzz duel_task_fuzz)
fi

bash scripts/deps.sh clang libclang-rt-dev
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$(nproc)"

findings=build/fuzz/findings
mkdir -p "$findings"
for t in "${targets[@]}"; do
  seeds="tests/fuzz/corpus/$t"
  if $ci; then
    corpus="$(mktemp -d)"
    cp "$seeds"/* "$corpus"/
  else
    corpus="build/fuzz/corpus/$t"
    mkdir -p "$corpus"
    cp -n "$seeds"/* "$corpus"/
  fi
  limit=(-max_total_time="$seconds")
  if [ -n "$runs" ]; then limit=(-runs="$(((runs + workers - 1) / workers))"); fi
  echo "== $t"
  # A picture may be up to 4 MB; the other inputs are small texts.
  rm -f "$findings/$t".[0-9]*.log
  pids=()
  for ((w = 0; w < workers; w++)); do
    log="$findings/$t.log"
    if ((workers > 1)); then log="$findings/$t.$w.log"; fi
    "build/fuzz/tests/fuzz/$t" "${limit[@]}" -max_len=65536 -timeout="$timeout" \
      -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$findings/$t-" "$corpus" \
      2>"$log" &
    pids+=($!)
  done
  status=0
  for pid in "${pids[@]}"; do wait "$pid" || status=$?; done
  logs=("$findings/$t.log")
  if ((workers > 1)); then logs=("$findings/$t".[0-9]*.log); fi
  awk -F': ' '/^stat::number_of_executed_units/ { n += $2 + 0 }
              /^stat::peak_rss_mb/ { if ($2 + 0 > rss) rss = $2 + 0 }
              END { print "stat::number_of_executed_units: " n; print "stat::peak_rss_mb: " rss }' \
    "${logs[@]}"
  if $ci; then rm -rf "$corpus"; fi
  if ((status != 0)); then
    for log in "${logs[@]}"; do tail -40 "$log"; done
    echo "$t found a problem; its input is in $findings/" >&2
    exit 1
  fi
done
