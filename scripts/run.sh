#!/usr/bin/env bash
# Installs what is missing, builds, and shows the engine at work on the bundled example screen.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/deps.sh
cmake --preset default >/dev/null
cmake --build --preset default -j "$(nproc)"
exec build/default/apps/brenvale-cli demo "$@"
