#!/usr/bin/env bash
# Installs what is missing, builds, and shows Brenvale fishing in the simulated game: the program's
# window on the simulated desktop where there is a display, else ten simulated minutes played by
# the command-line runner in virtual time.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/deps.sh
cmake --preset default >/dev/null
# Only the two programs (and the template pack they use): the tests are the test command's job.
cmake --build --preset default -j "$(nproc)" --target brenvale brenvale-cli
if [[ -n "${DISPLAY:-}" ]]; then
  exec build/default/programs/brenvale --simulate "$@"
fi
exec build/default/programs/brenvale-cli run cast --for 10m "$@"
