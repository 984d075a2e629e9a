#!/bin/sh
# Starts the game on a virtual display with a window manager and writes a
# picture of every screen into OUTDIR (NN-screenName.png), for a person to
# review. Builds the walk first when needed, in build/ (or $QOR_BUILD_DIR).
#
#   tools/screenshots/take-screenshots.sh OUTDIR
#
# Needs xvfb (xvfb-run) and openbox.
set -eu

if [ $# -ne 1 ]; then
    echo "usage: $0 OUTDIR" >&2
    exit 2
fi
outdir=$1
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${QOR_BUILD_DIR:-$root/build}
walk=$build/tools/screenshots/qor_screenshots

for tool in xvfb-run openbox cmake; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "$0: $tool is missing (apt-get install xvfb openbox cmake)" >&2
        exit 2
    fi
done

# The walk is one of the tools, built only when they are asked for.
if ! grep -qs '^QOR_BUILD_TOOLS:BOOL=ON$' "$build/CMakeCache.txt"; then
    if [ -f "$build/CMakeCache.txt" ]; then
        cmake -S "$root" -B "$build" -DQOR_BUILD_TOOLS=ON
    elif command -v ninja >/dev/null 2>&1; then
        cmake -S "$root" -B "$build" -G Ninja -DQOR_BUILD_TOOLS=ON
    else
        cmake -S "$root" -B "$build" -DQOR_BUILD_TOOLS=ON
    fi
fi
cmake --build "$build" --target qor_screenshots --parallel "${QOR_BUILD_JOBS:-3}"

mkdir -p "$outdir"
rm -f "$outdir"/[0-9][0-9]-*.png
# Qt wants a private runtime folder and warns without one.
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
    XDG_RUNTIME_DIR=$(mktemp -d)
    export XDG_RUNTIME_DIR
    trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
fi

# openbox gives the windows their frames and title bars; the game starts
# once it has taken over the display (or after 5 seconds without xprop).
QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1366x768x24" sh -c '
    openbox >/dev/null 2>&1 &
    wm=$!
    tries=0
    while [ $tries -lt 50 ]; do
        if command -v xprop >/dev/null 2>&1 &&
            xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; then
            break
        fi
        sleep 0.1
        tries=$((tries + 1))
    done
    status=0
    "$1" "$2" || status=$?
    kill "$wm" 2>/dev/null || true
    exit "$status"
' take-screenshots "$walk" "$outdir"
