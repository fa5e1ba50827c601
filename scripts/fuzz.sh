#!/usr/bin/env bash
# Builds the fuzz targets of the file readers (clang, libFuzzer, address and undefined behaviour
# sanitizers) into build-fuzz/ (or $QX_FUZZ_BUILD_DIR) and runs every target at the same time.
#
#   scripts/fuzz.sh MINUTES   long campaign: each target fuzzes for MINUTES minutes and starts again
#                             after a finding; what it finds lands in build-fuzz/fuzz/<target>/funde/
#                             and what it learns in build-fuzz/fuzz/<target>/korpus/ (kept for the
#                             next run)
#   scripts/fuzz.sh --ci      each target runs every input of tests/fuzz/corpus/<target>/, then fuzzes
#                             for 30 seconds (QX_FUZZ_SEKUNDEN); the first finding stops it
#
# Any finding fails the script, and the input is printed. A finding is a crash, a sanitizer report,
# a broken promise of the reader, an input that takes more than 10 s of processor time (the targets
# measure it; libFuzzer's wall-clock limit of 60 s, which no busy machine reaches, catches an input
# that never ends) or an allocation over 2 GB. Regression inputs go into
# tests/fuzz/corpus/<target>/ after `<target> -minimize_crash=1 -runs=10000 <input>`.
set -euo pipefail
cd "$(dirname "$0")/.."
top=$(pwd)
dir=$(realpath -m "${QX_FUZZ_BUILD_DIR:-build-fuzz}")

modus="${1:-}"
if [ "$modus" = "--ci" ]; then
    sekunden="${QX_FUZZ_SEKUNDEN:-30}"
    zeitgrenze="${QX_FUZZ_ZEITGRENZE:-60}"
elif [[ "$modus" =~ ^[0-9]+$ ]] && [ "$modus" -gt 0 ]; then
    sekunden=$((modus * 60))
    zeitgrenze="${QX_FUZZ_ZEITGRENZE:-60}"
else
    echo "Aufruf: scripts/fuzz.sh MINUTEN | --ci" >&2
    exit 2
fi

# QX_FUZZ_PROGRAMME: a folder of targets built before (a campaign from copies while the build
# folder is rebuilt); otherwise they are built here.
programme="${QX_FUZZ_PROGRAMME:-$dir/tests/fuzz}"
if [ -z "${QX_FUZZ_PROGRAMME:-}" ]; then
    cxx="${QX_FUZZ_CXX:-$(command -v clang++ || command -v clang++-14 || true)}"
    if [ -z "$cxx" ]; then
        echo "clang++ fehlt (scripts/setup.sh installiert es)" >&2
        exit 2
    fi
    cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER="$cxx" -DQX_FUZZ=ON \
        -DQX_BUILD_TESTS=OFF -DQX_BUILD_BENCH=OFF >/dev/null
    cmake --build "$dir" -j "${JOBS:-$(nproc)}" --target qx_fuzz
fi

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:allocator_may_return_null=0}"
export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$top/tests/fuzz/lsan.supp:print_suppressions=0}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
grenzen=(-timeout="$zeitgrenze" -rss_limit_mb=2048 -malloc_limit_mb=2048 -print_final_stats=1)

ziele=()
for f in "$programme"/fuzz_*; do
    [ -x "$f" ] && [ -f "$f" ] && ziele+=("$(basename "$f")")
done

lauf() { # target
    local ziel=$1 name=${1#fuzz_}
    local bin="$programme/$ziel" arbeit="$dir/fuzz/$name" saat="$top/tests/fuzz/corpus/$name"
    mkdir -p "$arbeit/korpus" "$arbeit/funde" "$saat"
    # Absolute paths: a target runs each input in the program folder as its current directory.
    cd "$arbeit"
    if [ "$modus" = "--ci" ]; then
        rm -rf korpus funde && mkdir -p korpus funde
        # Every kept input once (the regression inputs among them), then fuzzing from all of them.
        "$bin" "${grenzen[@]}" -runs=0 -artifact_prefix="$arbeit/funde/" "$saat" >lauf.log 2>&1 &&
            "$bin" "${grenzen[@]}" -max_total_time="$sekunden" -artifact_prefix="$arbeit/funde/" "$arbeit/korpus" \
                "$saat" >>lauf.log 2>&1
    else
        # After a finding the target starts again from what it has learnt, until the time is up.
        local ende=$((SECONDS + sekunden))
        : >lauf.log
        local zeilen
        while [ "$SECONDS" -lt "$ende" ]; do
            zeilen=$(wc -l <lauf.log)
            "$bin" "${grenzen[@]}" -max_total_time=$((ende - SECONDS)) -artifact_prefix="$arbeit/funde/" \
                "$arbeit/korpus" "$saat" >>lauf.log 2>&1 || true
            # A kept input that fails would fail at every start again. (grep reads to the end: with
            # -q it would stop early, and the broken pipe would end the campaign under pipefail.)
            tail -n +$((zeilen + 1)) lauf.log | grep INITED >/dev/null || break
        done
        return 0
    fi
}

echo "Fuzzing: ${ziele[*]} ($sekunden s je Ziel, alle zugleich)"
declare -A pids
for z in "${ziele[@]}"; do
    lauf "$z" &
    pids[$z]=$!
done
fehler=0
for z in "${ziele[@]}"; do
    wait "${pids[$z]}" || fehler=1
done

# Runs, executions per second and coverage of each target, then every finding with its input.
printf '%-16s %12s %8s %8s %8s %7s\n' Ziel Läufe exec/s cov ft Funde
for z in "${ziele[@]}"; do
    name=${z#fuzz_}
    arbeit="$dir/fuzz/$name"
    zeile=$(grep -E '^#[0-9]+[[:space:]].*cov: ' "$arbeit/lauf.log" | tail -1 || true)
    # Runs summed over the restarts after findings; executions per second over the whole time.
    laeufe=$(awk '/stat::number_of_executed_units/ {n += $2} END {print n + 0}' "$arbeit/lauf.log")
    ausf=$((laeufe / (sekunden > 0 ? sekunden : 1)))
    cov=$(sed -nE 's/.*cov: ([0-9]+).*/\1/p' <<<"$zeile")
    ft=$(sed -nE 's/.*ft: ([0-9]+).*/\1/p' <<<"$zeile")
    # libFuzzer's "slow-unit" files only say that the wall clock ran long (a busy machine); the
    # targets judge the time an input takes themselves.
    funde=$(find "$arbeit/funde" -type f ! -name 'slow-unit-*' | wc -l)
    printf '%-16s %12s %8s %8s %8s %7s\n' "$name" "${laeufe:-?}" "${ausf:-?}" "${cov:-?}" "${ft:-?}" "$funde"
    [ "$funde" -gt 0 ] && fehler=1
done
for z in "${ziele[@]}"; do
    name=${z#fuzz_}
    arbeit="$dir/fuzz/$name"
    for fund in "$arbeit"/funde/*; do
        [ -f "$fund" ] || continue
        [[ "$(basename "$fund")" == slow-unit-* ]] && continue
        echo
        echo "==== Fund von $z: $fund ($(stat -c %s "$fund") Bytes)"
        grep -E '^==[0-9]+== ?ERROR|Zusage gebrochen|runtime error|^SUMMARY|#[0-9]+ 0x[0-9a-f]+ in ' "$arbeit/lauf.log" |
            head -40 || true
        echo "---- Eingabe (Base64):"
        base64 -w 100 "$fund" | head -200
        echo "---- Nachspielen: $dir/tests/fuzz/$z $fund"
    done
    if [ "$modus" = "--ci" ] && ! grep -qE 'Done [0-9]+ runs|DONE' "$arbeit/lauf.log"; then
        echo "==== $z endete ohne Abschluss:"
        tail -40 "$arbeit/lauf.log"
        fehler=1
    fi
done
# One line for whoever reads the run's end: targets without and with findings.
gescheitert=0
for z in "${ziele[@]}"; do
    name=${z#fuzz_}
    arbeit="$dir/fuzz/$name"
    if [ -n "$(find "$arbeit/funde" -type f ! -name 'slow-unit-*' 2>/dev/null)" ] ||
        { [ "$modus" = "--ci" ] && ! grep -qE 'Done [0-9]+ runs|DONE' "$arbeit/lauf.log"; }; then
        gescheitert=$((gescheitert + 1))
    fi
done
echo "fuzz: $((${#ziele[@]} - gescheitert)) passed, $gescheitert failed"
exit "$fehler"
