#!/usr/bin/env bash
# Installs what the build needs (Debian 12 packages), skipping what is already there.
set -euo pipefail

packages=(
  g++ cmake ninja-build pkg-config ccache
  qt6-base-dev libgl-dev qt6-translations-l10n libfontconfig-dev
  libxml2-dev libxmlsec1-dev libxmlsec1-openssl xmlsec1 libssl-dev openssl libicu-dev
  libcurl4-openssl-dev libsqlite3-dev libshp-dev
  fonts-liberation2 poppler-utils
  libgtest-dev libgmock-dev libbenchmark-dev
  libp11-dev softhsm2 opensc
  clang libclang-rt-14-dev
  dpkg-dev file lintian
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get update -qq
  "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
