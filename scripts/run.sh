#!/usr/bin/env bash
# Installs what the program needs and is missing, builds the program, seeds a writable program
# folder from data/ and starts the program in it. Edition: visitenkarten (default), kalender,
# briefkopf or etiketten.
set -euo pipefail
cd "$(dirname "$0")/.."
edition="${1:-visitenkarten}"
case "$edition" in
    kalender|briefkopf|visitenkarten|etiketten) ;;
    *) echo "Unbekannte Edition: $edition (kalender, briefkopf, visitenkarten, etiketten)" >&2; exit 2 ;;
esac
# Only what the program needs: the tests and their tools are the job of scripts/test.sh.
bash scripts/setup.sh --program
bash scripts/build.sh --program
dir="$(pwd)/${QX_BUILD_DIR:-build-programm}"
folder="${QX_HOME:-$HOME/.local/share/qx}/$edition"
bash scripts/seed.sh "$edition" "$folder" "$dir"
cd "$folder"
exec "$dir/qx"
