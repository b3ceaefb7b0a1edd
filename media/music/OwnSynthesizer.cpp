/*
 * Turns MIDI channel messages into 16-bit stereo samples with a fixed pool of wavetable voices.
 * The constructor fills the instrument tables. Send() then either changes a channel's settings or
 * starts and releases voices, and Render() mixes the sounding voices and moves each one on in
 * time. Both work on the same channel and voice arrays without a lock, so calls to them must not
 * overlap. A voice points into the instrument tables, which therefore have to stay unchanged while
 * it sounds.
 */
#include "OwnSynthesizer.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "sound/SampleSource.h"

namespace tikirama {

namespace {

constexpr double Pi = 3.14159265358979323846;
// Channels are counted from 0 here, so General MIDI's channel 10 is 9.
constexpr int DrumChannel = 9;
constexpr double SecondsPerFrame = 1.0 / MixRate;

// One period of a tone of these harmonics' amplitudes, scaled to a peak of 1.
std::vector<float> Wave(std::initializer_list<double> harmonics) {
  std::vector<double> wave(OwnSynthesizer::TableSize);
  for (int i = 0; i < OwnSynthesizer::TableSize; ++i) {
    int partial = 1;
    for (const double amplitude : harmonics) {
      wave[static_cast<std::size_t>(i)] += amplitude * std::sin(2 * Pi * partial * i / OwnSynthesizer::TableSize);
      ++partial;
    }
  }
  double peak = 0;
  for (const double sample : wave) peak = std::max(peak, std::abs(sample));
  std::vector<float> scaled(wave.size());
  // A table with no amplitude at all has a peak of 0 and is divided by 1 instead, leaving silence.
  for (std::size_t i = 0; i < wave.size(); ++i) scaled[i] = static_cast<float>(wave[i] / (peak > 0 ? peak : 1));
  return scaled;
}

// The rise of a raised-cosine ramp over x from 0 to 1.
double RaisedCosine(double x) {
  if (x <= 0) return 0;
  if (x >= 1) return 1;
  return 0.5 - 0.5 * std::cos(Pi * x);
}

// Equal temperament from note 69 at 440 Hz: note 33 is three octaves lower, 440 / 8 = 55 Hz.
double NoteFrequency(double note) { return 440.0 * std::pow(2.0, (note - 69.0) / 12.0); }

}  // namespace

OwnSynthesizer::OwnSynthesizer() {
  // The melodic families, by General MIDI program / 16: keys and mallets,
  // organs and guitars, basses and strings, brass and reeds, pipes and
  // leads, pads, effects, and the ethnic and percussive rest.
  melodic_[0] = {Wave({1, 0.5, 0.25, 0.12, 0.06}), 0.004, 0.9, 0.0, 0.25};        // piano and mallets
  melodic_[1] = {Wave({1, 0.6, 0.4, 0.3, 0.1, 0.1}), 0.006, 0.4, 0.2, 0.15};      // organ and guitar
  // The three zeros are the noise, low-pass and pitch-drop fields, written out only to reach the
  // gain of 1.3.
  melodic_[2] = {Wave({1, 0.45, 0.15}), 0.006, 0.6, 0.3, 0.12, 0, 0, 0, 1.3};     // bass and strings
  melodic_[3] = {Wave({1, 0.7, 0.5, 0.35, 0.25, 0.15}), 0.03, 0.3, 0.7, 0.12};    // brass and reeds
  melodic_[4] = {Wave({1, 0.2, 0.1}), 0.02, 0.2, 0.8, 0.1};                       // pipes and leads
  melodic_[5] = {Wave({1, 0.35, 0.2, 0.1}), 0.2, 0.5, 0.8, 0.4};                  // pads
  melodic_[6] = {Wave({1, 0.3, 0.3, 0.1}), 0.05, 0.5, 0.5, 0.3};                  // effects
  // A sustain of 0, as here, makes Render() free the voice once attack and decay are over, even if
  // no note-off comes.
  melodic_[7] = {Wave({1, 0.3, 0.6, 0.2}), 0.002, 0.35, 0.0, 0.15};               // plucked and struck
  // The drums: a falling low tone for the bass drums, tone and noise for the
  // snares and toms, bright noise for the cymbals and hi-hats.
  drums_[0] = {Wave({1}), 0.002, 0.25, 0, 0.05, 0.05, 0, 1.5, 1.6};             // bass drum
  drums_[1] = {Wave({1, 0.4}), 0.001, 0.18, 0, 0.05, 0.7, 6000, 0.5, 1.0};      // snare and claps
  drums_[2] = {Wave({1}), 0.002, 0.35, 0, 0.08, 0.2, 2500, 0.8, 1.2};           // toms
  // A noise share of 1.0 leaves nothing of the tone, and a corner of 0 passes the noise
  // unfiltered.
  drums_[3] = {Wave({1}), 0.001, 0.12, 0, 0.1, 1.0, 0, 0, 0.45};                // cymbals and hi-hats
  Reset();
}

// The start counter and the noise state carry on, so voice ages keep growing from song to song.
void OwnSynthesizer::Reset() {
  channels_.fill(Channel{});
  for (Voice& voice : voices_) voice = Voice{};
}

void OwnSynthesizer::Send(const MidiMessage& message) {
  if (message.size < 1) return;
  const int status = message.bytes[0] & 0xF0;
  const int channel = message.bytes[0] & 0x0F;
  // Missing data bytes count as 0, and the 7-bit mask keeps values within 0 to 127, which the
  // table lookup by program relies on.
  const int first = message.size > 1 ? message.bytes[1] & 0x7F : 0;
  const int second = message.size > 2 ? message.bytes[2] & 0x7F : 0;
  switch (status) {
    case 0x90:
      // In MIDI a note-on with velocity 0 means note-off.
      if (second > 0) {
        NoteOn(channel, first, second);
      } else {
        NoteOff(channel, first);
      }
      break;
    case 0x80: NoteOff(channel, first); break;
    case 0xB0: ControlChange(channel, first, second); break;
    // Notes already sounding keep their instrument; only later ones use the new program.
    case 0xC0: channels_[static_cast<std::size_t>(channel)].program = first; break;
    // The low seven bits come first. The centre 8192 gives 0, and the range is two semitones
    // either way: data bytes 0 and 96 make 12288, so (12288 - 8192) / 8192 * 2 = 1 semitone up.
    case 0xE0: channels_[static_cast<std::size_t>(channel)].bend = ((second << 7 | first) - 8192) / 8192.0 * 2.0; break;
    default: break;
  }
}

const OwnSynthesizer::Instrument& OwnSynthesizer::InstrumentFor(int channel, int note) const {
  if (channel == DrumChannel) {
    if (note == 35 || note == 36) return drums_[0];
    if (note == 38 || note == 39 || note == 40 || note == 37) return drums_[1];
    if (note == 41 || note == 43 || note == 45 || note == 47 || note == 48 || note == 50) return drums_[2];
    return drums_[3];
  }
  return melodic_[static_cast<std::size_t>(channels_[static_cast<std::size_t>(channel)].program / 16)];
}

void OwnSynthesizer::NoteOn(int channel, int note, int velocity) {
  // A note already sounding on its channel starts again; otherwise the
  // first silent voice takes it, or the oldest one.
  Voice* chosen = nullptr;
  for (Voice& voice : voices_) {
    if (voice.sounding && voice.channel == channel && voice.note == note) chosen = &voice;
  }
  if (!chosen) {
    for (Voice& voice : voices_) {
      if (!voice.sounding) {
        chosen = &voice;
        break;
      }
    }
  }
  if (!chosen) {
    // Reached only when every voice is sounding; the lowest age is the note that started first.
    chosen = &*std::min_element(voices_.begin(), voices_.end(),
                                [](const Voice& a, const Voice& b) { return a.age < b.age; });
  }
  const Instrument& instrument = InstrumentFor(channel, note);
  // The pitch a drum's tone starts from, used on the drum channel alone: bass drums at note 33 (55
  // Hz), snares at 55 (about 196 Hz), others two semitones under their key.
  const double drumNote = note == 35 || note == 36 ? 33 : note == 38 || note == 40 ? 55 : note - 2;
  *chosen = Voice{.on = true,
                  .sounding = true,
                  .channel = channel,
                  .note = note,
                  .instrument = &instrument,
                  .frequency = NoteFrequency(channel == DrumChannel ? drumNote : note),
                  .gain = velocity / 127.0 * instrument.gain,
                  .age = ++started_};
}

void OwnSynthesizer::NoteOff(int channel, int note) {
  for (Voice& voice : voices_) {
    if (!voice.on || voice.channel != channel || voice.note != note) continue;
    voice.on = false;
    // With the pedal down the voice stays in its normal envelope, and the release waits for the
    // pedal to come up.
    if (channels_[static_cast<std::size_t>(channel)].sustainPedal) {
      voice.pedalHeld = true;
    } else {
      // The level must be read before releaseTime is set, because from 0 on Envelope() takes its
      // release branch, which itself depends on releaseFrom.
      voice.releaseFrom = Envelope(voice);
      voice.releaseTime = 0;
    }
  }
}

void OwnSynthesizer::ControlChange(int channel, int controller, int value) {
  Channel& c = channels_[static_cast<std::size_t>(channel)];
  switch (controller) {
    case 7: c.volume = value / 127.0; break;
    case 10: c.pan = value / 127.0; break;
    case 11: c.expression = value / 127.0; break;
    case 64:
      c.sustainPedal = value >= 64;
      if (!c.sustainPedal) {
        for (Voice& voice : voices_) {
          if (voice.channel != channel || !voice.pedalHeld) continue;
          voice.pedalHeld = false;
          voice.releaseFrom = Envelope(voice);
          voice.releaseTime = 0;
        }
      }
      break;
    case 120:  // all sound off
    case 123:  // all notes off
      for (Voice& voice : voices_) {
        // Voices already in release are passed over; otherwise their fade would start again.
        if (voice.channel == channel && voice.sounding && voice.releaseTime < 0) {
          voice.on = false;
          voice.pedalHeld = false;
          voice.releaseFrom = Envelope(voice);
          voice.releaseTime = 0;
        }
      }
      break;
    case 121:  // reset all controllers
      c = Channel{.program = c.program};
      break;
    default: break;
  }
}

double OwnSynthesizer::Envelope(const Voice& voice) const {
  const Instrument& in = *voice.instrument;
  // The release falls from the level reached, so a note let go in mid-attack fades without a jump.
  if (voice.releaseTime >= 0) return voice.releaseFrom * (1 - RaisedCosine(voice.releaseTime / in.release));
  if (voice.time < in.attack) return RaisedCosine(voice.time / in.attack);
  const double fall = RaisedCosine((voice.time - in.attack) / in.decay);
  // With a sustain of 0.2, halfway through the decay the level is 1 - 0.8 * 0.5 = 0.6.
  return 1 - (1 - in.sustain) * fall;
}

// A xorshift generator: its state must never be 0, or it would stay there. Reading the bits as
// signed and dividing by 2^31 gives noise between -1 and 1.
float OwnSynthesizer::NextNoise() {
  noise_ ^= noise_ << 13;
  noise_ ^= noise_ >> 17;
  noise_ ^= noise_ << 5;
  return static_cast<float>(static_cast<std::int32_t>(noise_) / 2147483648.0);
}

void OwnSynthesizer::Render(std::span<std::int16_t> frames) {
  const std::size_t count = frames.size() / MixChannels;
  std::vector<float> left(count);
  std::vector<float> right(count);
  for (Voice& voice : voices_) {
    if (!voice.sounding) continue;
    const Instrument& in = *voice.instrument;
    // Volume, pan and bend are read once per call, so a change is heard from the next Render() on.
    const Channel& channel = channels_[static_cast<std::size_t>(voice.channel)];
    const double level = voice.gain * channel.volume * channel.expression * 0.25;
    // Cosine and sine keep the power constant across the pan: in the middle both sides get about
    // 0.71, whose squares add up to 1.
    const double leftGain = level * std::cos(channel.pan * Pi / 2);
    const double rightGain = level * std::sin(channel.pan * Pi / 2);
    const double lowCoeff = in.noiseLowpass > 0 ? 1 - std::exp(-2 * Pi * in.noiseLowpass / MixRate) : 1;
    // Table positions per output frame, with the channel's bend applied as a frequency ratio.
    const double step = voice.frequency * std::pow(2.0, channel.bend / 12.0) * TableSize / MixRate;
    for (std::size_t i = 0; i < count; ++i) {
      const double envelope = Envelope(voice);
      if (voice.releaseTime >= in.release || (in.sustain == 0 && voice.time > in.attack + in.decay)) {
        voice.sounding = false;
        break;
      }
      // The bass drum's 1.5 octaves bring its tone to 2^-1.5, about 0.35 of its starting pitch, by
      // the end of the decay.
      const double drop = in.pitchDrop > 0 ? std::exp2(-in.pitchDrop * std::min(1.0, voice.time / in.decay)) : 1;
      const auto index = static_cast<std::size_t>(voice.phase) % TableSize;
      double sample = in.wave[index] * (1 - in.noise);
      if (in.noise > 0) {
        voice.low += lowCoeff * (NextNoise() - voice.low);
        sample += voice.low * in.noise;
      }
      sample *= envelope;
      left[i] += static_cast<float>(sample * leftGain);
      right[i] += static_cast<float>(sample * rightGain);
      voice.phase += step * drop;
      // One subtraction is enough while a step is shorter than the table; the remainder keeps the
      // phase continuous.
      if (voice.phase >= TableSize) voice.phase -= TableSize;
      voice.time += SecondsPerFrame;
      if (voice.releaseTime >= 0) voice.releaseTime += SecondsPerFrame;
    }
  }
  for (std::size_t i = 0; i < count; ++i) {
    // Many loud voices can add up beyond full scale, so the sum is limited before the cast, which
    // could not hold it.
    frames[i * 2] = static_cast<std::int16_t>(std::clamp(left[i] * 32767.0f, -32768.0f, 32767.0f));
    frames[i * 2 + 1] = static_cast<std::int16_t>(std::clamp(right[i] * 32767.0f, -32768.0f, 32767.0f));
  }
  // The loop writes whole frames only, so an odd last sample would keep whatever the buffer held.
  if (frames.size() % MixChannels != 0) frames.back() = 0;
}

// Includes voices that are still fading out or held by the pedal.
int OwnSynthesizer::SoundingVoices() const {
  return static_cast<int>(std::count_if(voices_.begin(), voices_.end(), [](const Voice& v) { return v.sounding; }));
}

}  // namespace tikirama
