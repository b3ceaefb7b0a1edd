#include "WindowsFileStore.h"

#include <windows.h>

#include <algorithm>
#include <string>

#include "Utf16.h"

namespace tikirama::win32 {

namespace {

// The system's words for the last error, without the line break it ends with.
FileFailure LastFailure() {
  const DWORD error = GetLastError();
  wchar_t* words = nullptr;
  const DWORD length =
      FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                     nullptr, error, 0, reinterpret_cast<wchar_t*>(&words), 0, nullptr);
  std::string reason = length ? Utf8({words, length}) : "Windows error " + std::to_string(error);
  if (words) LocalFree(words);
  while (!reason.empty() && (reason.back() == '\n' || reason.back() == '\r' || reason.back() == ' ' ||
                             reason.back() == '.')) {
    reason.pop_back();
  }
  return {reason};
}

class FileHandle {
 public:
  explicit FileHandle(HANDLE handle) : handle_(handle) {}
  ~FileHandle() { Close(); }
  FileHandle(const FileHandle&) = delete;
  FileHandle& operator=(const FileHandle&) = delete;
  bool Valid() const { return handle_ != INVALID_HANDLE_VALUE; }
  HANDLE Get() const { return handle_; }
  bool Close() {
    if (!Valid()) return true;
    const bool closed = CloseHandle(handle_);
    handle_ = INVALID_HANDLE_VALUE;
    return closed;
  }

 private:
  HANDLE handle_;
};

bool IsFolder(const std::wstring& path) {
  const DWORD attributes = GetFileAttributesW(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

constexpr DWORD Chunk = 1 << 20;

}  // namespace

bool WindowsFileStore::Exists(const std::string& path) const {
  return GetFileAttributesW(Utf16(path).c_str()) != INVALID_FILE_ATTRIBUTES;
}

std::variant<std::string, FileFailure> WindowsFileStore::ReadAll(const std::string& path) const {
  return ReadStart(path, static_cast<std::size_t>(-1));
}

std::variant<std::string, FileFailure> WindowsFileStore::ReadStart(const std::string& path,
                                                                   std::size_t maxBytes) const {
  const std::wstring name = Utf16(path);
  if (IsFolder(name)) return FileFailure{"it is a folder, not a file"};
  FileHandle file(CreateFileW(name.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file.Valid()) return LastFailure();
  LARGE_INTEGER size;
  if (!GetFileSizeEx(file.Get(), &size)) return LastFailure();
  std::string bytes(std::min(static_cast<std::size_t>(size.QuadPart), maxBytes), '\0');
  std::size_t done = 0;
  while (done < bytes.size()) {
    const DWORD wanted = static_cast<DWORD>(std::min<std::size_t>(Chunk, bytes.size() - done));
    DWORD got = 0;
    if (!ReadFile(file.Get(), bytes.data() + done, wanted, &got, nullptr)) return LastFailure();
    if (got == 0) break;  // the file shrank meanwhile
    done += got;
  }
  bytes.resize(done);
  return bytes;
}

std::optional<FileFailure> WindowsFileStore::ReplaceAll(const std::string& path, std::string_view bytes) {
  const std::wstring name = Utf16(path);
  if (IsFolder(name)) return FileFailure{"it is a folder, not a file"};
  // Beside the file, so the move stays on one volume and is one step.
  const std::wstring temporary = name + L".new";
  {
    FileHandle file(CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.Valid()) return LastFailure();
    std::size_t done = 0;
    while (done < bytes.size()) {
      const DWORD wanted = static_cast<DWORD>(std::min<std::size_t>(Chunk, bytes.size() - done));
      DWORD written = 0;
      if (!WriteFile(file.Get(), bytes.data() + done, wanted, &written, nullptr) || written == 0) {
        FileFailure failure = LastFailure();
        file.Close();
        DeleteFileW(temporary.c_str());
        return failure;
      }
      done += written;
    }
    if (!FlushFileBuffers(file.Get()) || !file.Close()) {
      FileFailure failure = LastFailure();
      DeleteFileW(temporary.c_str());
      return failure;
    }
  }
  if (!MoveFileExW(temporary.c_str(), name.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    FileFailure failure = LastFailure();
    DeleteFileW(temporary.c_str());
    return failure;
  }
  return std::nullopt;
}

}  // namespace tikirama::win32
