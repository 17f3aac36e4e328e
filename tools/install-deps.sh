#!/usr/bin/env bash
# Installs what building and testing Axilo needs on Debian 12, skipping what is there.
# The graphs name Times New Roman: Liberation Serif stands in for it (same metrics).
set -euo pipefail
pkgs=(build-essential cmake libgtest-dev libgmock-dev qt6-base-dev qt6-base-dev-tools libgl-dev
      clang libclang-rt-14-dev xvfb locales
      fonts-liberation2 fonts-dejavu-core
      poppler-utils   # pdftoppm, pdftotext: pictures and text of printed PDF pages
      dpkg-dev file   # cpack -G DEB: the package's library dependencies
      qt6-qpa-plugins # the X11 platform of the program on a real display
      # The journey on a real X server: window manager, input events,
      # clipboard and screenshots.
      openbox xdotool xclip x11-utils imagemagick)
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# A locale with a decimal comma, so that the tests of locale-proof number text
# run instead of skipping.
if ! locale -a 2>/dev/null | grep -qix 'de_DE\.utf-\?8'; then
  if grep -q '^# *de_DE.UTF-8 UTF-8' /etc/locale.gen; then
    sed -i 's/^# *\(de_DE.UTF-8 UTF-8\)/\1/' /etc/locale.gen
  elif ! grep -q '^de_DE.UTF-8 UTF-8' /etc/locale.gen; then
    echo 'de_DE.UTF-8 UTF-8' >>/etc/locale.gen
  fi
  locale-gen >/dev/null
fi
