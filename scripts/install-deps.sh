#!/usr/bin/env bash
# Installs the Debian packages the build, the program and the tests need.
# As root it uses apt-get directly, otherwise through sudo. Does nothing when all are present.
set -euo pipefail

packages=(
    g++ cmake ninja-build
    qt6-base-dev libqt6sql6-sqlite qt6-tools-dev qt6-tools-dev-tools qt6-documentation-tools
    libgl-dev xvfb xauth
    # Faces with the widths of the ones the windows are laid out for (book face,
    # sans, mono), and a last resort.
    fonts-urw-base35 fonts-liberation2 fonts-dejavu-core
)

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
