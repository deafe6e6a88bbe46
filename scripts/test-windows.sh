#!/usr/bin/env bash
# The Windows backend: installs MinGW-w64 and Wine when missing, cross-builds the windows-cross
# preset and runs its tests under Wine on a private Xvfb. .ci/run calls it; it also runs alone.
# The Wine prefix lives in the build folder, so nothing outside the work tree is touched.
set -euo pipefail
cd "$(dirname "$0")/.."
started=$(date +%s)

packages=(cmake ninja-build ccache googletest xvfb xauth wine wine64
  gcc-mingw-w64-x86-64-posix g++-mingw-w64-x86-64-posix mingw-w64-x86-64-dev)
bash scripts/deps.sh "${packages[@]}"

build=build/windows-cross
export WINEPREFIX="$PWD/$build/wineprefix" WINEARCH=win64 WINEDEBUG=-all
# No Mono or Gecko: the tests need neither, and their installers would ask.
export WINEDLLOVERRIDES="mscoree,mshtml="

# The build itself runs Wine once (the template pack generator), so the prefix comes first.
mkdir -p "$build"
if [ ! -f "$WINEPREFIX/system.reg" ]; then
  wineboot --init >/dev/null 2>&1 || true
fi
cmake --preset windows-cross
cmake --build --preset windows-cross -j "$(nproc)"

# A private X server at 96 pixels per inch for the test windows.
displayfile="$build/xvfb-display"
rm -f "$displayfile"
Xvfb -displayfd 3 -screen 0 1600x1000x24 -dpi 96 -nolisten tcp 3>"$displayfile" >/dev/null 2>&1 &
xvfb=$!
cleanup() {
  wineserver -k >/dev/null 2>&1 || true
  kill "$xvfb" 2>/dev/null || true
}
trap cleanup EXIT
for _ in $(seq 100); do
  [ -s "$displayfile" ] && break
  sleep 0.1
done
export DISPLAY=":$(head -n1 "$displayfile")"

# Wine drives a real X desktop: a test program that met a busy moment gets one more run.
ctest --preset windows-cross --repeat until-pass:2
wine "$build/tests/integration/win32/win32_capture_bench.exe"
echo "Windows cross build and tests took $(($(date +%s) - started)) s"
