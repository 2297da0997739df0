#!/usr/bin/env bash
# Start-up benchmark: how long from exec until the X server first paints the window,
# and the peak resident memory by then, for the game beside a bare Qt Widgets window
# (a QMainWindow with a title and nothing else), over interleaved pairs of runs on a
# private Xvfb. Prints both medians and the ratios.
#     scripts/startup-bench.sh [PAIRS] [GAME]
# 15 pairs unless told; GAME is the program to measure, by default build/rastel, built first.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/setup.sh

if [ "${1:-}" = "--pairs" ]; then
    # Inside Xvfb: run the pairs, alternating which of the two goes first.
    shift
    pairs=$1 bare=$2 game=$3 probe=$4
    XDG_RUNTIME_DIR=$(mktemp -d)
    export XDG_RUNTIME_DIR
    # a run that paints nothing prints nothing, and its pair is left out
    run() { "$probe" "$1" 2>/dev/null || true; }
    run "$bare" >/dev/null; run "$game" >/dev/null  # warm the file cache
    for i in $(seq 1 "$pairs"); do
        if [ $((i % 2)) -eq 1 ]; then b=$(run "$bare"); g=$(run "$game")
        else g=$(run "$game"); b=$(run "$bare"); fi
        echo "$b $g"
    done
    rm -rf "$XDG_RUNTIME_DIR"
    exit 0
fi

pairs=${1:-15}
game=${2:-build/rastel}
install_missing_packages
install_if_missing xvfb xauth pkgconf libx11-dev libxdamage-dev
[ -n "${2:-}" ] || build_game
out=build/startup-bench
mkdir -p "$out"
cc -O2 -Wall -Wextra -o "$out/firstpaint" scripts/startup/firstpaint.c -lX11 -lXdamage
# shellcheck disable=SC2046
c++ -O2 -fPIC -std=c++17 -o "$out/bare" scripts/startup/bare.cpp $(pkg-config --cflags --libs Qt6Widgets)

echo "exec to first paint (ms) and peak RSS (KiB), $pairs interleaved pairs:"
xvfb-run -a -s "-screen 0 1280x1024x24" "$0" --pairs "$pairs" "$out/bare" "$(realpath "$game")" "$out/firstpaint" |
awk '
    function median(a, n,   i, j, t) {
        for (i = 2; i <= n; i++) for (j = i; j > 1 && a[j-1] > a[j]; j--) { t = a[j]; a[j] = a[j-1]; a[j-1] = t }
        return n % 2 ? a[(n+1)/2] : (a[n/2] + a[n/2+1]) / 2
    }
    NF == 4 { n++; bt[n] = $1; br[n] = $2; gt[n] = $3; gr[n] = $4; r[n] = $3 / $1
              printf "  pair %2d: bare %6.1f ms %6d KiB   game %6.1f ms %6d KiB\n", n, $1, $2, $3, $4 }
    END {
        if (n == 0) { print "no run painted a window" > "/dev/stderr"; exit 1 }
        mbt = median(bt, n); mgt = median(gt, n); mbr = median(br, n); mgr = median(gr, n)
        printf "bare window: median %.1f ms, peak RSS %.1f MiB\n", mbt, mbr / 1024
        printf "game:        median %.1f ms, peak RSS %.1f MiB\n", mgt, mgr / 1024
        printf "ratio:       %.2f (median of pairs), peak RSS %.2f\n", median(r, n), mgr / mbr
    }'
