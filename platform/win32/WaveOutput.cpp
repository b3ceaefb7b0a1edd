#include "WaveOutput.h"

#include <windows.h>

#include <mmsystem.h>

#include <array>
#include <atomic>
#include <cstdint>
#include <thread>
#include <vector>

#include "SampleSource.h"

namespace tikirama::win32 {

struct WaveOutput::Device {
  // Fills and queues every block the device is done with; false once the
  // stream asks to rest.
  bool FillDoneBlocks();
  void Feed();

  SoundStream* stream = nullptr;
  HWAVEOUT wave = nullptr;
  HANDLE wake = nullptr;  // a block is done, the stream resumes, or the output closes
  std::array<std::vector<std::int16_t>, Blocks> samples;
  std::array<WAVEHDR, Blocks> headers{};
  std::atomic<bool> closing{false};
  std::thread feeder;
};

WaveOutput::WaveOutput() = default;

WaveOutput::~WaveOutput() { Close(); }

bool WaveOutput::Open(SoundStream& stream) {
  if (device_ || waveOutGetNumDevs() == 0) return false;
  auto device = std::make_unique<Device>();
  WAVEFORMATEX format{};
  format.wFormatTag = WAVE_FORMAT_PCM;
  format.nChannels = MixChannels;
  format.nSamplesPerSec = MixRate;
  format.wBitsPerSample = 16;
  format.nBlockAlign = static_cast<WORD>(format.nChannels * format.wBitsPerSample / 8);
  format.nAvgBytesPerSec = format.nSamplesPerSec * format.nBlockAlign;
  device->wake = CreateEventW(nullptr, FALSE, FALSE, nullptr);
  if (!device->wake) return false;
  if (waveOutOpen(&device->wave, WAVE_MAPPER, &format, reinterpret_cast<DWORD_PTR>(device->wake), 0,
                  CALLBACK_EVENT) != MMSYSERR_NOERROR) {
    CloseHandle(device->wake);
    return false;
  }
  device->stream = &stream;
  const std::size_t frames = static_cast<std::size_t>(MixRate) * BlockMs / 1000;
  for (int block = 0; block < Blocks; ++block) {
    device->samples[block].assign(frames * MixChannels, 0);
    WAVEHDR& header = device->headers[block];
    header.lpData = reinterpret_cast<LPSTR>(device->samples[block].data());
    header.dwBufferLength = static_cast<DWORD>(device->samples[block].size() * sizeof(std::int16_t));
    waveOutPrepareHeader(device->wave, &header, sizeof header);
    header.dwFlags |= WHDR_DONE;  // free to be filled
  }
  device->feeder = std::thread([raw = device.get()] { raw->Feed(); });
  device_ = std::move(device);
  return true;
}

void WaveOutput::Resume() {
  if (device_) SetEvent(device_->wake);
}

void WaveOutput::Close() {
  if (!device_) return;
  device_->closing = true;
  SetEvent(device_->wake);
  if (device_->feeder.joinable()) device_->feeder.join();
  waveOutReset(device_->wave);
  for (WAVEHDR& header : device_->headers) waveOutUnprepareHeader(device_->wave, &header, sizeof header);
  waveOutClose(device_->wave);
  CloseHandle(device_->wake);
  device_.reset();
}

void WaveOutput::Device::Feed() {
  bool resting = !FillDoneBlocks();
  // The event comes when the device is done with a block, when the stream
  // resumes and when the output closes; while resting only the last two
  // count.
  while (WaitForSingleObject(wake, INFINITE) == WAIT_OBJECT_0 && !closing) {
    if (resting && stream->Idle()) continue;
    resting = !FillDoneBlocks();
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
