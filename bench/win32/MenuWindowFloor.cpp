// The floor the Windows game's start is measured against: the least a
// program with the game's window can do, a 558 x 524 client area under a
// menu bar, painted in two colours on its first WM_PAINT. Built and run by
// wine_costs.sh.
//
// Started with "rest" it opens no window and waits until it is ended: it
// keeps wine's desktop process up between the measured starts, as Windows
// keeps its desktop, so that no start pays for a new desktop.
//
// Started with "stream [BLOCKS BLOCK_MS]" it opens no window and plays a
// quiet tone on the wave device until it is ended, in the game's format
// and, by default, in the game's blocks (WaveOutput), fed as the game feeds
// its device: a thread woken by the device's event refills each block the
// device is done with. What it costs per second is the floor of what the
// system's sound stack costs the game while a play sounds.
#include <windows.h>

#include <mmsystem.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cwchar>
#include <numbers>
#include <vector>

#include "SampleSource.h"
#include "WaveOutput.h"

namespace {

constexpr int ClientWidth = 558;
constexpr int ClientHeight = 524;

LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PAINT: {
      PAINTSTRUCT paint;
      HDC dc = BeginPaint(window, &paint);
      RECT top{0, 0, ClientWidth, ClientHeight / 2};
      RECT bottom{0, ClientHeight / 2, ClientWidth, ClientHeight};
      FillRect(dc, &top, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
      FillRect(dc, &bottom, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
      EndPaint(window, &paint);
      return 0;
    }
    case WM_DESTROY: PostQuitMessage(0); return 0;
    default: return DefWindowProcW(window, message, wParam, lParam);
  }
}

// Plays until the process is ended; returns only when the device does not
// open.
int Stream(int blocks, int blockMs) {
  HANDLE wake = CreateEventW(nullptr, FALSE, FALSE, nullptr);
  WAVEFORMATEX format{};
  format.wFormatTag = WAVE_FORMAT_PCM;
  format.nChannels = tikirama::MixChannels;
  format.nSamplesPerSec = tikirama::MixRate;
  format.wBitsPerSample = 16;
  format.nBlockAlign = static_cast<WORD>(format.nChannels * format.wBitsPerSample / 8);
  format.nAvgBytesPerSec = format.nSamplesPerSec * format.nBlockAlign;
  HWAVEOUT wave = nullptr;
  if (!wake || waveOutOpen(&wave, WAVE_MAPPER, &format, reinterpret_cast<DWORD_PTR>(wake), 0, CALLBACK_EVENT) !=
                   MMSYSERR_NOERROR) {
    return 1;
  }
  const std::size_t frames = static_cast<std::size_t>(tikirama::MixRate) * blockMs / 1000;
  std::vector<std::vector<std::int16_t>> samples(blocks, std::vector<std::int16_t>(frames * tikirama::MixChannels));
  std::vector<WAVEHDR> headers(blocks);
  for (int block = 0; block < blocks; ++block) {
    headers[block].lpData = reinterpret_cast<LPSTR>(samples[block].data());
    headers[block].dwBufferLength = static_cast<DWORD>(samples[block].size() * sizeof(std::int16_t));
    waveOutPrepareHeader(wave, &headers[block], sizeof headers[block]);
    headers[block].dwFlags |= WHDR_DONE;
  }
  // A 440 Hz tone at a twentieth of full scale, continuous across blocks.
  const double step = 2 * std::numbers::pi * 440 / tikirama::MixRate;
  std::uint64_t frame = 0;
  for (;;) {
    for (int block = 0; block < blocks; ++block) {
      WAVEHDR& header = headers[block];
      if (!(header.dwFlags & WHDR_DONE)) continue;
      for (std::size_t i = 0; i < frames; ++i, ++frame) {
        const auto value = static_cast<std::int16_t>(1600 * std::sin(step * static_cast<double>(frame % 44100)));
        for (int channel = 0; channel < tikirama::MixChannels; ++channel) {
          samples[block][i * tikirama::MixChannels + channel] = value;
        }
      }
      header.dwFlags &= ~static_cast<DWORD>(WHDR_DONE);
      waveOutWrite(wave, &header, sizeof header);
    }
    WaitForSingleObject(wake, INFINITE);
  }
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR commandLine, int showCommand) {
  if (std::wcscmp(commandLine, L"rest") == 0) {
    Sleep(INFINITE);
    return 0;
  }
  if (std::wcsncmp(commandLine, L"stream", 6) == 0) {
    int blocks = tikirama::win32::WaveOutput::Blocks;
    int blockMs = tikirama::win32::WaveOutput::BlockMs;
    std::swscanf(commandLine + 6, L"%d %d", &blocks, &blockMs);
    return Stream(std::max(blocks, 2), std::max(blockMs, 5));
  }
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof windowClass;
  windowClass.lpfnWndProc = &Procedure;
  windowClass.hInstance = instance;
  windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  windowClass.lpszClassName = L"MenuWindowFloor";
  RegisterClassExW(&windowClass);

  HMENU bar = CreateMenu();
  HMENU file = CreatePopupMenu();
  AppendMenuW(file, MF_STRING, 1, L"Quit");
  AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(file), L"&File");
  const DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
  RECT frame{0, 0, ClientWidth, ClientHeight};
  AdjustWindowRect(&frame, style, TRUE);
  HWND window = CreateWindowExW(0, windowClass.lpszClassName, L"Menu Window Floor", style, CW_USEDEFAULT,
                                CW_USEDEFAULT, frame.right - frame.left, frame.bottom - frame.top, nullptr, bar,
                                instance, nullptr);
  ShowWindow(window, showCommand);
  UpdateWindow(window);
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return 0;
}
