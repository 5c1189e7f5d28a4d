#!/usr/bin/env bash
# Installs what building, running and testing Varolan needs on Debian 12. Safe to run again.
set -euo pipefail
packages=(
    build-essential cmake ninja-build pkg-config zlib1g-dev
    qtbase5-dev qtbase5-dev-tools qttools5-dev qttools5-dev-tools
    libqt5serialport5-dev libqt5opengl5-dev qtdeclarative5-dev libqt5svg5-dev
    libqt5webkit5-dev
    xvfb xauth fonts-liberation
    libxcb1-dev  # the GUI tests hold a connection to their display of their own
    fonts-wqy-microhei  # CJK glyphs: the Japanese and Chinese interface shows boxes without them
    qttranslations5-l10n  # Qt's own texts (file dialog, Yes / No / Cancel) in the interface language
    imagemagick xdotool  # screenshots of the program on a virtual display
    poppler-utils  # pdfinfo and pdftotext: the report tests read the PDF files they print
)
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
