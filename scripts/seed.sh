#!/usr/bin/env bash
# Seeds a program folder for one edition from data/ without overwriting what the user changed.
# Usage: seed.sh EDITION FOLDER BUILD_DIR
set -euo pipefail
cd "$(dirname "$0")/.."
edition="$1"; folder="$2"; build="$3"
mkdir -p "$folder"
# Factory files every edition needs (-n: a file the program already wrote stays).
(cd data && find . -path ./editionen -prune -o -type f -print) | while read -r f; do
    mkdir -p "$folder/$(dirname "$f")"
    [ -e "$folder/$f" ] || cp "data/$f" "$folder/$f"
done
# The edition's own factory files (qx.ini and whatever else that edition ships).
(cd "data/editionen/$edition" && find . -type f -print) | while read -r f; do
    mkdir -p "$folder/$(dirname "$f")"
    [ -e "$folder/$f" ] || cp "data/editionen/$edition/$f" "$folder/$f"
done
# Files made by the build's own tools.
if [ -d "$build/generated" ]; then
    (cd "$build/generated" && find . -type f -print) | while read -r f; do
        mkdir -p "$folder/$(dirname "$f")"
        [ -e "$folder/$f" ] || cp "$build/generated/$f" "$folder/$f"
    done
fi
