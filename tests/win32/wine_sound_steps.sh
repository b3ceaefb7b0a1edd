# The sound steps of the wine plays that check the game's sound output,
# sourced after wine_steps.sh: whether the output has let the device go, and
# whether a sound heard with listen_to arrived whole.

# sounding_seconds WAVE_FILE: from the first to the last sample louder than
# 0.5 % of full scale.
sounding_seconds() {
  sox "$1" -n silence 1 1 0.5% reverse silence 1 1 0.5% reverse stat 2>&1 | sed -n 's/^Length (seconds): *//p'
}

# heard_whole SOUND_FILE: after listen_to, fails unless what was heard
# sounds as long as the game's sound file, within 10 ms: a sound that lost
# its start or its end is shorter. Passes when there is no server.
heard_whole() {
  [[ -n $pulse ]] || return 0
  local heard expected
  heard=$(sounding_seconds "$work/heard.wav")
  expected=$(sounding_seconds "$1")
  echo "heard ${heard:-nothing} s of the ${expected} s of ${1##*/}"
  awk -v heard="${heard:-0}" -v expected="$expected" 'BEGIN { exit !(heard >= expected - 0.01) }' ||
    { echo "the sound did not arrive whole"; return 1; }
}

# output_rests: waits up to 5 s for the game to have no stream left in the
# sound server, as its sound output lets the device go while nothing plays.
# Passes when there is no server.
output_rests() {
  [[ -n $pulse ]] || return 0
  for _ in $(seq 50); do
    [[ -z $(pactl list short sink-inputs) ]] && return 0
    sleep 0.1
  done
  echo "the game's sound output kept the device while nothing played:"
  pactl list short sink-inputs
  return 1
}
