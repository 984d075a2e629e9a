#!/bin/sh
# How much of a core the game takes while it waits: on the splash once its
# arrows run, then on the title screen with its flag waving. Each figure is
# utime + stime from /proc/PID/stat over 10 s. Needs xvfb, openbox, xdotool.
#   tools/measure/idle-cpu.sh [build/app/qor]
set -e
if [ -z "$QOR_IDLE_CPU_INNER" ]; then
  export QOR_IDLE_CPU_INNER=1
  exec xvfb-run -a -s "-screen 0 1366x768x24" "$0" "$@"
fi
QOR=${1:-build/app/qor}
DATA=$(mktemp -d)
export QT_QPA_PLATFORM=xcb
openbox >/dev/null 2>&1 &
WM=$!
sleep 1
"$QOR" --data-dir "$DATA" >/dev/null 2>&1 &
PID=$!
sample() {
  HZ=$(getconf CLK_TCK)
  a=$(awk '{print $14 + $15}' /proc/$PID/stat)
  sleep 10
  b=$(awk '{print $14 + $15}' /proc/$PID/stat)
  awk -v a="$a" -v b="$b" -v hz="$HZ" -v what="$1" \
    'BEGIN { printf "%s: %.1f%% of a core (%d ticks of %d in 10 s)\n", what, (b - a) * 100 / (10 * hz), b - a, 10 * hz }'
}
sleep 7 # Start Game and the arrows come after 5 s
sample "splash, arrows running"
WIN=$(xdotool search --sync --onlyvisible --pid $PID | head -1)
xdotool windowactivate --sync "$WIN" key alt+s
sleep 2
xdotool search --onlyvisible --name "QOR   The Ballotrix Game" >/dev/null && echo "title screen shown"
sample "title, flag waving"
kill $PID $WM
rm -rf "$DATA"
