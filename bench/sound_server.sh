# A private PulseAudio server with a null sink, for the benchmark scripts
# that source this file.

# start_sound_server FOLDER: starts the server with its socket and log in
# FOLDER and returns once it answers, with PULSE_SERVER exported and
# pulse_pid set; the caller's cleanup ends pulse_pid.
start_sound_server() {
  local folder=$1
  HOME=$folder XDG_RUNTIME_DIR=$folder pulseaudio --daemonize=no -n --exit-idle-time=-1 --disallow-exit \
    --use-pid-file=no --system=false "--load=module-native-protocol-unix auth-anonymous=1 socket=$folder/native" \
    --load="module-null-sink sink_name=nullsink" --load=module-always-sink >"$folder/pulse.log" 2>&1 &
  pulse_pid=$!
  export PULSE_SERVER=unix:$folder/native
  for _ in $(seq 50); do pactl info >/dev/null 2>&1 && break; sleep 0.1; done
}
