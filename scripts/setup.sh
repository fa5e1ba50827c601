#!/usr/bin/env bash
# Installs the packages that are missing (Debian).
#   setup.sh            everything: the program, the tests, the benchmarks and the fuzz targets
#   setup.sh --program  only what building and running the program needs
set -euo pipefail
nur_programm=0
case "${1:-}" in
    --program) nur_programm=1 ;;
    "") ;;
    *) echo "Aufruf: setup.sh [--program]" >&2; exit 2 ;;
esac
# The program: compiler and build tools, Qt with its German texts, ImageMagick for PCX
# pictures, libzip for the .odt export, fontconfig and the fonts the documents name, libICE for the
# connection to the desktop's session manager.
pkgs=(build-essential cmake ninja-build pkg-config qt6-base-dev qt6-translations-l10n
      libmagick++-dev libmagickcore-6.q16-6-extra libzip-dev libfontconfig-dev libice-dev
      fonts-dejavu-core fonts-liberation2 fonts-urw-base35)
if [ "$nur_programm" -eq 0 ]; then
    # The tests (GoogleTest, poppler to read the PDF files they print, the German locale), the
    # benchmarks, and the fuzz targets of the file readers: clang with libFuzzer and the sanitizer
    # runtimes; a virtual X server with a session manager for the tests of a lost display and a
    # lost session.
    pkgs+=(libgtest-dev libgmock-dev libbenchmark-dev poppler-utils locales clang libclang-rt-dev
           xvfb xauth x11-session-utils x11-xserver-utils)
fi
SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO=sudo
missing=()
for p in "${pkgs[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    $SUDO apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
[ "$nur_programm" -eq 1 ] && exit 0
# The number paths are tested under a German locale as well.
if ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$'; then
    $SUDO sed -i 's/^# *de_DE.UTF-8 UTF-8/de_DE.UTF-8 UTF-8/' /etc/locale.gen
    grep -q '^de_DE.UTF-8 UTF-8' /etc/locale.gen || echo 'de_DE.UTF-8 UTF-8' | $SUDO tee -a /etc/locale.gen >/dev/null
    $SUDO locale-gen >/dev/null
fi
