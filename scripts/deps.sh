#!/usr/bin/env bash
# Installs the Debian packages Brenvale builds and tests with. Only what is missing is installed,
# so a second run costs a few dpkg queries.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config git ccache
  libgtest-dev libgmock-dev libbenchmark-dev
  libpng-dev zlib1g-dev libjpeg62-turbo-dev libcurl4-openssl-dev
  libopencv-core-dev libopencv-imgproc-dev
  mariadb-server libmariadb-dev openssl
  libtesseract-dev tesseract-ocr-eng libleptonica-dev libfreetype-dev fonts-dejavu-core
  qt6-base-dev xvfb xauth
  libx11-dev libxext-dev libxtst-dev x11-utils openbox
)
# Other scripts name their own packages: `scripts/deps.sh PACKAGE...` installs just those.
if (($#)); then packages=("$@"); fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get update -qq
  "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
