#!/usr/bin/env bash
# Installs the Debian packages that building and testing need, when missing.
set -euo pipefail

PACKAGES=(
    build-essential cmake ninja-build pkg-config
    juce-modules-source liboscpack-dev
    libfreetype-dev libpng-dev libx11-dev libxrandr-dev libxinerama-dev libxcursor-dev libxext-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    xvfb xauth fonts-liberation libxtst-dev procps
    # Names in other scripts and with emoji: the typefaces that have them
    fonts-dejavu-core fonts-droid-fallback fonts-nanum fonts-symbola
    iproute2 util-linux
    clang libclang-rt-14-dev lld ccache
    dpkg-dev file desktop-file-utils appstream man-db groff-base
)

missing=()
for p in "${PACKAGES[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done

if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing missing packages: ${missing[*]}"
    SUDO=""
    if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
    $SUDO apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq "${missing[@]}"
fi
