# The tests' private sound server: PulseAudio with a null sink (no speakers) in a folder of its
# own; no session bus, no terminal and root (as on CI) are all fine for it.
#
# Run as a command, it is that server alone, in the foreground, until it is killed:
#   scripts/sound-server.sh run DIR      (its socket: DIR/pulse/native)
# The sound test starts, kills and starts again servers of its own this way.
#
# Sourced by test.sh: sound_server_start starts one for the whole run, so that the programs the
# tests start play to it and never to a desktop's speakers, and says that the sound test must run
# (VORNHELM_SOUND_SERVER=1). It is stopped when the script ends. On CI it must start; elsewhere,
# without pulseaudio, the sound test is skipped.

sound_server_dir=""
sound_server_pid=""

sound_server_running() {
  if command -v pactl >/dev/null 2>&1; then
    pactl info >/dev/null 2>&1
  else
    [ -n "${PULSE_SERVER:-}" ] || [ -S "${XDG_RUNTIME_DIR:-/nonexistent}/pulse/native" ]
  fi
}

sound_server_stop() {
  if [ -n "$sound_server_pid" ]; then
    kill "$sound_server_pid" 2>/dev/null || true
    wait "$sound_server_pid" 2>/dev/null || true
    sound_server_pid=""
  fi
  if [ -n "$sound_server_dir" ]; then
    rm -rf "$sound_server_dir"
    sound_server_dir=""
  fi
}

sound_server_missing() {
  if [ "${CI:-}" = true ]; then
    echo "error: no sound server for the sound tests: $1" >&2
    [ -n "$sound_server_dir" ] && cat "$sound_server_dir/log" >&2 2>/dev/null
    sound_server_stop
    exit 1
  fi
  echo "warning: no sound server ($1); the tests that play sound are skipped" >&2
  sound_server_stop
}

# Runs a private PulseAudio with a null sink and its socket in DIR/pulse/native, in place of
# the shell (exec): killing the shell's process kills the server.
sound_server_exec() {
  local dir=$1
  mkdir -p "$dir/pulse" "$dir/config"
  chmod 700 "$dir"
  XDG_RUNTIME_DIR="$dir" HOME="$dir" XDG_CONFIG_HOME="$dir/config" DBUS_SESSION_BUS_ADDRESS=disabled: \
    exec pulseaudio -n --daemonize=no --exit-idle-time=-1 --disallow-exit --system=false --use-pid-file=false \
      -L module-null-sink -L "module-native-protocol-unix auth-anonymous=1 socket=$dir/pulse/native"
}

sound_server_start() {
  if ! command -v pulseaudio >/dev/null 2>&1; then
    sound_server_missing "pulseaudio is not installed"
    return
  fi
  sound_server_dir=$(mktemp -d /tmp/vornhelm-sound.XXXXXX)
  trap sound_server_stop EXIT
  local socket="$sound_server_dir/pulse/native"
  sound_server_exec "$sound_server_dir" </dev/null >"$sound_server_dir/log" 2>&1 &
  sound_server_pid=$!
  for _ in $(seq 1 100); do
    [ -S "$socket" ] && break
    kill -0 "$sound_server_pid" 2>/dev/null || break
    sleep 0.1
  done
  if [ ! -S "$socket" ] || ! kill -0 "$sound_server_pid" 2>/dev/null; then
    sound_server_missing "pulseaudio did not start"
    return
  fi
  export PULSE_SERVER="unix:$socket" VORNHELM_SOUND_SERVER=1
  if command -v pactl >/dev/null 2>&1 && ! pactl info >/dev/null 2>&1; then
    unset PULSE_SERVER VORNHELM_SOUND_SERVER
    sound_server_missing "pulseaudio does not answer"
    return
  fi
  echo "Sound server for the tests: $PULSE_SERVER (null sink)"
}

if [ "${BASH_SOURCE[0]}" = "$0" ]; then
  set -eu
  [ "${1:-}" = run ] && [ -n "${2:-}" ] || { echo "usage: $0 run DIR" >&2; exit 2; }
  sound_server_exec "$2"
fi
