#include "WaveOutput.h"

namespace tikirama::win32 {

WaveOutput::WaveOutput(int rate, Render render) : render_(std::move(render)) {
  if (waveOutGetNumDevs() == 0) return;
  WAVEFORMATEX format{};
  format.wFormatTag = WAVE_FORMAT_PCM;
  format.nChannels = 2;
  format.nSamplesPerSec = static_cast<DWORD>(rate);
  format.wBitsPerSample = 16;
  format.nBlockAlign = static_cast<WORD>(format.nChannels * format.wBitsPerSample / 8);
  format.nAvgBytesPerSec = format.nSamplesPerSec * format.nBlockAlign;
  blockDone_ = CreateEventW(nullptr, FALSE, FALSE, nullptr);
  if (!blockDone_) return;
  if (waveOutOpen(&device_, WAVE_MAPPER, &format, reinterpret_cast<DWORD_PTR>(blockDone_), 0, CALLBACK_EVENT) !=
      MMSYSERR_NOERROR) {
    device_ = nullptr;
    return;
  }
  const std::size_t frames = static_cast<std::size_t>(rate) * BlockMs / 1000;
  for (int block = 0; block < Blocks; ++block) {
    samples_[block].assign(frames * 2, 0);
    WAVEHDR& header = headers_[block];
    header.lpData = reinterpret_cast<LPSTR>(samples_[block].data());
    header.dwBufferLength = static_cast<DWORD>(samples_[block].size() * sizeof(std::int16_t));
    waveOutPrepareHeader(device_, &header, sizeof header);
  }
  for (int block = 0; block < Blocks; ++block) Fill(block);
  feeder_ = std::thread([this] { Feed(); });
}

WaveOutput::~WaveOutput() {
  if (feeder_.joinable()) {
    stopping_ = true;
    SetEvent(blockDone_);
    feeder_.join();
  }
  if (device_) {
    waveOutReset(device_);
    for (WAVEHDR& header : headers_) waveOutUnprepareHeader(device_, &header, sizeof header);
    waveOutClose(device_);
  }
  if (blockDone_) CloseHandle(blockDone_);
}

void WaveOutput::Feed() {
  // The event comes whenever the device is done with a block (and once for
  // the opening); every finished block is filled anew and queued again.
  while (WaitForSingleObject(blockDone_, INFINITE) == WAIT_OBJECT_0 && !stopping_) {
    for (int block = 0; block < Blocks; ++block) {
      if (headers_[block].dwFlags & WHDR_DONE) Fill(block);
    }
  }
}

void WaveOutput::Fill(int block) {
  render_(samples_[block]);
  headers_[block].dwFlags &= ~static_cast<DWORD>(WHDR_DONE);
  waveOutWrite(device_, &headers_[block], sizeof headers_[block]);
}

}  // namespace tikirama::win32
