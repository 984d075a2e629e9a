#!/bin/sh
# Start-up of the game against a bare Qt window that shows one empty window,
# run in turn under the same X server: time from launch to the first turn of
# the event loop, and resident memory once the first window is painted.
# Prints every run, then the medians and the game's ratios to the bare window.
# Needs xvfb and openbox.
#   tools/measure/startup.sh [build] [rounds]
set -e
if [ -z "$QOR_STARTUP_INNER" ]; then
  export QOR_STARTUP_INNER=1
  exec xvfb-run -a -s "-screen 0 1366x768x24" "$0" "$@"
fi
BUILD=${1:-build}
ROUNDS=${2:-15}
export QT_QPA_PLATFORM=xcb
openbox >/dev/null 2>&1 &
WM=$!
sleep 1
DATA=$(mktemp -d)
OUT=$(mktemp)
# The launcher reads the clock just before it execs the program, so no
# interpreter's start-up is counted on either side.
launch() {
  "$BUILD/tools/measure/qor_probe_launcher" "$@" >>"$OUT" 2>/dev/null
}
# One unmeasured run of each, so both start from a warm file cache.
launch "$BUILD/tools/measure/qor_bare_window"
launch "$BUILD/tools/measure/qor_startup_probe" --data-dir "$DATA"
: >"$OUT"
for i in $(seq "$ROUNDS"); do
  launch "$BUILD/tools/measure/qor_bare_window"
  launch "$BUILD/tools/measure/qor_startup_probe" --data-dir "$DATA"
done
kill $WM
cat "$OUT"
python3 - "$OUT" <<'PY'
import re, statistics, sys
runs = {}
for line in open(sys.argv[1]):
    name, *fields = line.split()
    for f in fields:
        k, v = f.split('=')
        runs.setdefault(name, {}).setdefault(k, []).append(float(v))
med = {n: {k: statistics.median(v) for k, v in d.items()} for n, d in runs.items()}
for n in ('bare', 'game'):
    print(n, ' '.join(f'{k}={v:.2f}' for k, v in med[n].items()), f"(median of {len(runs[n]['rss_kb'])})")
for k in ('first_turn_ms', 'rss_kb', 'hwm_kb'):
    print(f'game/bare {k}: {med["game"][k] / med["bare"][k]:.3f}')
PY
rm -rf "$DATA" "$OUT"
