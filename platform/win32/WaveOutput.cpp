#include "WaveOutput.h"

#include <windows.h>

#include <mmsystem.h>

#include <array>
#include <atomic>
#include <cstdint>
#include <thread>
#include <vector>

#include "SampleSource.h"
#include "SilentOutput.h"

namespace tikirama::win32 {

struct WaveOutput::Device {
  // Opens the wave device with every block free to be filled; false when
  // there is none.
  bool OpenWave();
  // Lets the wave device go, with every block.
  void CloseWave();
  bool AllBlocksDone() const;
  // Fills and queues every block the device is done with; false once the
  // stream asks to rest.
  bool FillDoneBlocks();
  // Plays on the open device until the stream rests and the device has
  // played its last block, or until the output closes.
  void Play();
  void Feed();

  SoundStream* stream = nullptr;
  HWAVEOUT wave = nullptr;
  HANDLE wake = nullptr;  // a block is done, the device opens or closes, the stream resumes, or the output closes
  std::array<std::vector<std::int16_t>, Blocks> samples;
  std::array<WAVEHDR, Blocks> headers{};
  std::atomic<bool> closing{false};
  SilentOutput silence;  // takes over when the device does not open again after a rest
  std::thread feeder;
};

WaveOutput::WaveOutput() = default;

WaveOutput::~WaveOutput() { Close(); }

bool WaveOutput::Device::OpenWave() {
  WAVEFORMATEX format{};
  format.wFormatTag = WAVE_FORMAT_PCM;
  format.nChannels = MixChannels;
  format.nSamplesPerSec = MixRate;
  format.wBitsPerSample = 16;
  format.nBlockAlign = static_cast<WORD>(format.nChannels * format.wBitsPerSample / 8);
  format.nAvgBytesPerSec = format.nSamplesPerSec * format.nBlockAlign;
  if (waveOutOpen(&wave, WAVE_MAPPER, &format, reinterpret_cast<DWORD_PTR>(wake), 0, CALLBACK_EVENT) !=
      MMSYSERR_NOERROR) {
    wave = nullptr;
    return false;
  }
  const std::size_t frames = static_cast<std::size_t>(MixRate) * BlockMs / 1000;
  for (int block = 0; block < Blocks; ++block) {
    samples[block].assign(frames * MixChannels, 0);
    WAVEHDR& header = headers[block];
    header = WAVEHDR{};
    header.lpData = reinterpret_cast<LPSTR>(samples[block].data());
    header.dwBufferLength = static_cast<DWORD>(samples[block].size() * sizeof(std::int16_t));
    waveOutPrepareHeader(wave, &header, sizeof header);
    header.dwFlags |= WHDR_DONE;  // free to be filled
  }
  return true;
}

void WaveOutput::Device::CloseWave() {
  if (!wave) return;
  waveOutReset(wave);
  for (WAVEHDR& header : headers) waveOutUnprepareHeader(wave, &header, sizeof header);
  waveOutClose(wave);
  wave = nullptr;
}

bool WaveOutput::Device::AllBlocksDone() const {
  for (const WAVEHDR& header : headers) {
    if (!(header.dwFlags & WHDR_DONE)) return false;
  }
  return true;
}

bool WaveOutput::Open(SoundStream& stream) {
  if (device_ || waveOutGetNumDevs() == 0) return false;
  auto device = std::make_unique<Device>();
  device->wake = CreateEventW(nullptr, FALSE, FALSE, nullptr);
  if (!device->wake) return false;
  if (!device->OpenWave()) {
    CloseHandle(device->wake);
    return false;
  }
  device->stream = &stream;
  device->feeder = std::thread([raw = device.get()] { raw->Feed(); });
  device_ = std::move(device);
  return true;
}

void WaveOutput::Resume() {
  if (!device_) return;
  device_->silence.Resume();
  SetEvent(device_->wake);
}

void WaveOutput::Close() {
  if (!device_) return;
  device_->closing = true;
  SetEvent(device_->wake);
  if (device_->feeder.joinable()) device_->feeder.join();
  device_->silence.Close();
  device_->CloseWave();
  CloseHandle(device_->wake);
  device_.reset();
}

void WaveOutput::Device::Play() {
  bool resting = !FillDoneBlocks();
  // While resting, a done block is not filled again: the stream has nothing
  // for it, and the device plays out what it holds.
  while (WaitForSingleObject(wake, INFINITE) == WAIT_OBJECT_0 && !closing) {
    if (resting && stream->Idle()) {
      if (AllBlocksDone()) return;
      continue;
    }
    resting = !FillDoneBlocks();
  }
}

// A resting output lets the device go once it has played its last block:
// an open device, even paused, keeps the system's sound driver waking every
// few milliseconds (under wine, its timer thread and wine's server). The
// stream's next sound opens the device again and is queued in every block
// from its first sample. Should the device not open again, a silent output
// reads the stream from then on, so that its sounds still end in time.
void WaveOutput::Device::Feed() {
  for (;;) {
    Play();
    if (closing) return;
    CloseWave();
    while (WaitForSingleObject(wake, INFINITE) == WAIT_OBJECT_0 && !closing && stream->Idle()) {
    }
    if (closing) return;
    if (!OpenWave()) {
      silence.Open(*stream);
      return;
    }
  }
}

bool WaveOutput::Device::FillDoneBlocks() {
  for (int block = 0; block < Blocks; ++block) {
    WAVEHDR& header = headers[block];
    if (!(header.dwFlags & WHDR_DONE)) continue;
    const Pull pull = stream->Fill(samples[block]);
    header.dwFlags &= ~static_cast<DWORD>(WHDR_DONE);
    waveOutWrite(wave, &header, sizeof header);
    if (pull == Pull::Pause) return false;
  }
  return true;
}

}  // namespace tikirama::win32
