#!/usr/bin/env bash
# Seeds a program folder for one edition from data/ without overwriting what the user changed.
# Usage: seed.sh EDITION FOLDER BUILD_DIR
set -euo pipefail
cd "$(dirname "$0")/.."
edition="$1"; folder="$2"; build="$3"
mkdir -p "$folder"
# Copies the files below folder $1 (except $2, a subfolder to leave out) into the program folder;
# -n: a file the program already wrote stays.
kopieren() {
    local auslassen=()
    [ -n "${2:-}" ] && auslassen=(-path "./$2" -prune -o)
    (cd "$1" && find . "${auslassen[@]}" -type f -print) | while read -r f; do
        mkdir -p "$folder/$(dirname "$f")"
        [ -e "$folder/$f" ] || cp "$1/$f" "$folder/$f"
    done
}
# The edition's own files first (settings, template neu.lay, layouts, daten.dat, etikett.ini),
# then the factory files every edition needs.
if [ -d "data/editionen/$edition" ]; then
    kopieren "data/editionen/$edition"
fi
kopieren data editionen
# Files made by the build's own tools.
if [ -d "$build/generated" ]; then
    kopieren "$build/generated"
fi
