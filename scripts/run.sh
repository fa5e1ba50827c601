#!/usr/bin/env bash
# Installs what is missing, builds, seeds a writable program folder from data/ and starts the
# program in it. Edition: visitenkarten (default), kalender, briefkopf or etiketten.
set -euo pipefail
cd "$(dirname "$0")/.."
edition="${1:-visitenkarten}"
case "$edition" in
    kalender|briefkopf|visitenkarten|etiketten) ;;
    *) echo "Unbekannte Edition: $edition (kalender, briefkopf, visitenkarten, etiketten)" >&2; exit 2 ;;
esac
bash scripts/setup.sh
bash scripts/build.sh
dir="$(pwd)/${QX_BUILD_DIR:-build}"
folder="${QX_HOME:-$HOME/.local/share/qx}/$edition"
bash scripts/seed.sh "$edition" "$folder" "$dir"
cd "$folder"
exec "$dir/qx"
