#!/usr/bin/env bash
# Installs what building and testing Kelvara needs on Debian or Ubuntu, when it is missing.
set -euo pipefail

packages=(cmake make g++ libgtest-dev g++-mingw-w64-x86-64 g++-mingw-w64-i686
          wine64 xvfb xauth imagemagick fonts-wine "$@")
missing=()
for p in "${packages[@]}"; do
    [ "$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null)" = "install ok installed" ] || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
