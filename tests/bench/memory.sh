#!/usr/bin/env bash
# The program's memory beside an empty Qt window: resident and proportional memory (Rss and Pss of
# /proc/PID/smaps_rollup) of the program at the login (5 s after the start, the intro playing) and
# at the table (a player logged in, 3 s later), without and with a sound server, and of an empty
# Qt window, each on a fresh home, under Xvfb and openbox. A benchmark, not a test.
#   tests/bench/memory.sh [PROGRAM] [ROUNDS]
# PROGRAM defaults to build-play/vornhelm, built as scripts/play.sh builds it when missing; the
# empty window is built beside it (build-play/empty_window). Needs Xvfb, openbox, xdotool, wmctrl
# and pulseaudio; the screen is :$VORNHELM_BENCH_DISPLAY (default 91).
set -euo pipefail
cd "$(dirname "$0")/../.."
source scripts/sound-server.sh
program=${1:-build-play/vornhelm}
rounds=${2:-2}
display=":${VORNHELM_BENCH_DISPLAY:-91}"
if [ ! -x "$program" ]; then
  cmake -S . -B build-play -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVORNHELM_TESTS=OFF >/dev/null
  cmake --build build-play >/dev/null
fi
cmake -S tests/bench/empty_window -B build-play/empty_window -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build-play/empty_window >/dev/null
empty=build-play/empty_window/empty_window

work=$(mktemp -d /tmp/vornhelm-memory.XXXXXX)
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 & pids+=($!)
sleep 1
DISPLAY=$display openbox >/dev/null 2>&1 & pids+=($!)
sleep 1
export DISPLAY=$display

# "Rss Pss" of process $1 in MB.
mem() { awk '/^Rss:/{r=$2} /^Pss:/{p=$2} END{printf "%.1f %.1f", r/1024, p/1024}' "/proc/$1/smaps_rollup"; }

# A new player logs in at the login window and leaves the tutorial and the tip of the day.
log_in() {
  local login="" t
  for _ in $(seq 100); do login=$(wmctrl -l | awk '$4=="Vornhelm" && NF==4 {print $1}' | head -n 1); [ -n "$login" ] && break; sleep 0.1; done
  [ -n "$login" ] || return 1
  xdotool windowactivate "$login" >/dev/null 2>&1; sleep 0.3
  xdotool type --delay 40 Benchmark; xdotool key Return; sleep 1.5
  t=$(xdotool search --onlyvisible --name '^Tutorial$' 2>/dev/null | head -n 1)
  if [ -n "$t" ]; then
    wmctrl -c Tutorial; sleep 1
    t=$(xdotool search --onlyvisible --name '^Tutorial$' 2>/dev/null | head -n 1)
    [ -n "$t" ] && { xdotool windowactivate --sync "$t" >/dev/null 2>&1; xdotool key Return; sleep 1; }
  fi
  t=$(wmctrl -l | awk '/Tip of the Day$/ {print $1}' | head -n 1)
  [ -n "$t" ] && wmctrl -i -c "$t"
  return 0
}

# One run: $1 the program, $2 with|without a sound server, $3 game|empty. Prints the figures.
one() {
  local bin server=$2 kind=$3 home server_pid="" app login table="-"
  bin=$(realpath "$1")
  home=$(mktemp -d "$work/home.XXXXXX"); mkdir -p "$home/config" "$home/data"
  if [ "$server" = with ]; then
    sound_server_exec "$home/pulse" </dev/null >/dev/null 2>&1 & server_pid=$!
    for _ in $(seq 50); do [ -S "$home/pulse/pulse/native" ] && break; sleep 0.1; done
  fi
  ( cd "$home" && PULSE_SERVER="unix:$home/pulse/pulse/native" HOME=$home XDG_CONFIG_HOME=$home/config \
      XDG_DATA_HOME=$home/data XDG_RUNTIME_DIR=$home exec "$bin" ) >/dev/null 2>&1 & app=$!
  sleep 5
  login=$(mem "$app")
  if [ "$kind" = game ] && log_in; then sleep 3; table=$(mem "$app"); fi
  kill "$app" 2>/dev/null; wait "$app" 2>/dev/null || true
  [ -n "$server_pid" ] && { kill "$server_pid" 2>/dev/null; wait "$server_pid" 2>/dev/null || true; }
  printf '%-34s %-16s %s\n' "$(basename "$bin"), $server a sound server" "$login" "$table"
}

echo "$(nproc) cores, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2- | sed 's/^ //'), load $(cut -d' ' -f1-3 /proc/loadavg)"
printf '%-34s %-16s %s\n' "" "login Rss Pss MB" "table Rss Pss MB"
for _ in $(seq "$rounds"); do
  one "$empty" without empty
  one "$program" without game
  one "$program" with game
done
echo "load $(cut -d' ' -f1-3 /proc/loadavg)"
