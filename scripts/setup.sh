#!/usr/bin/env bash
# Installs what the build, the program and the tests need on Debian 12, when
# something is missing.
set -euo pipefail
packages=(cmake ninja-build g++ qt6-base-dev qt6-base-private-dev qt6-qpa-plugins qt6-wayland qt6-translations-l10n
          fonts-noto-cjk libxcb1-dev xdg-utils time appstream xvfb openbox x11-utils)
# The screen-reader test (tests/tst_orca.cpp): Orca on a private accessibility bus.
packages+=(orca at-spi2-core dbus-daemon python3-pyatspi)
# It walks the boxes and F6 once more under a second window manager.
packages+=(xfwm4)
# The program worked with real X input and destroyed windows (tests/tst_xdesktop.cpp).
packages+=(xdotool)
# The Wayland test (tests/tst_wayland.cpp): weston, headless, and its debug client.
packages+=(weston)
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
    echo "Installing: ${missing[*]}"
    sudo=""
    [[ $(id -u) -ne 0 ]] && sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
