/*
 * Reading and replacing both open an existing file through OpenForReading, which turns away what
 * is not a disk file, and a FileHandle then closes it on every way out. ReplaceAll and
 * ReplaceStart share Replace, which makes the player's folder if needed, fills and flushes a
 * temporary file, and moves it over the old name as its last step. Failure texts come from the
 * thread's last error, so they are built before any cleanup call can change it.
 */
#include "WindowsFileStore.h"

#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "FileFailureReasons.h"

#include "Utf16.h"

namespace tikirama::win32 {

namespace {

// The system's words for the last error, without the line break it ends with.
FileFailure LastFailure() {
  // Taken first, because the calls below may set another last error.
  const DWORD error = GetLastError();
  wchar_t* words = nullptr;
  const DWORD length =
      FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                     nullptr, error, 0, reinterpret_cast<wchar_t*>(&words), 0, nullptr);
  // Without a system text the number stands in, as in "Windows error 5".
  std::string reason = length ? Utf8({words, length}) : "Windows error " + std::to_string(error);
  if (words) LocalFree(words);
  // The full stop goes too, so "Access is denied.\r\n" becomes "Access is denied" and fits inside
  // the brackets of a longer reason.
  while (!reason.empty() && (reason.back() == '\n' || reason.back() == '\r' || reason.back() == ' ' ||
                             reason.back() == '.')) {
    reason.pop_back();
  }
  return {reason};
}

// Sole owner of a file handle. It cannot be copied, since two owners would close the same handle
// twice.
class FileHandle {
 public:
  explicit FileHandle(HANDLE handle) : handle_(handle) {}
  ~FileHandle() { Close(); }
  FileHandle(const FileHandle&) = delete;
  FileHandle& operator=(const FileHandle&) = delete;
  bool Valid() const { return handle_ != INVALID_HANDLE_VALUE; }
  HANDLE Get() const { return handle_; }
  // The destructor drops this result, so a writer that must know whether closing worked calls
  // Close itself. A second call does nothing and returns true.
  bool Close() {
    if (!Valid()) return true;
    const bool closed = CloseHandle(handle_);
    handle_ = INVALID_HANDLE_VALUE;
    return closed;
  }

 private:
  HANDLE handle_;
};

// A path that does not exist is no folder either.
bool IsFolder(const std::wstring& path) {
  const DWORD attributes = GetFileAttributesW(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// Why an open handle is no file on a disk, if it is not.
std::optional<FileFailure> NotADiskFile(HANDLE file) {
  switch (GetFileType(file)) {
    case FILE_TYPE_DISK: return std::nullopt;
    case FILE_TYPE_PIPE: return FileFailure{NotAFileReason(NotAFile::Pipe)};
    case FILE_TYPE_CHAR: return FileFailure{NotAFileReason(NotAFile::Device)};
    default: return FileFailure{NotAFileReason(NotAFile::Other)};
  }
}

// Opens an existing file for reading. Opening a pipe's name does not wait
// for its other end (it fails when the pipe is busy), and what opened as a
// pipe or a device is closed again at once.
std::variant<HANDLE, FileFailure> OpenForReading(const std::wstring& name) {
  // Asked before opening, because CreateFileW refuses a folder with a plain "access denied", which
  // would mislead the player.
  if (IsFolder(name)) return FileFailure{NotAFileReason(NotAFile::Folder)};
  // Others may read and write the file meanwhile, but without FILE_SHARE_DELETE nobody can delete
  // or rename it while this handle is open.
  const HANDLE file = CreateFileW(name.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                  OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return LastFailure();
  if (auto why = NotADiskFile(file)) {
    CloseHandle(file);
    return *why;
  }
  // The caller now owns the handle and has to close it.
  return file;
}

// Why the temporary file cannot be made, naming the folder when the folder
// is the reason.
FileFailure FolderFailure(const std::wstring& name) {
  // Kept for the tests below, since LastFailure makes system calls of its own.
  const DWORD error = GetLastError();
  FileFailure failure = LastFailure();
  if (error == ERROR_ACCESS_DENIED || error == ERROR_WRITE_PROTECT) {
    // For "C:\Saves\a.sav" this is "C:\Saves".
    const std::wstring folder = name.substr(0, name.find_last_of(L"\\/"));
    failure.Reason = FolderTakesNoFilesReason(Utf8(folder), error == ERROR_WRITE_PROTECT, failure.Reason);
  }
  return failure;
}

constexpr DWORD Chunk = 1 << 20;

// WriteFile may take fewer bytes than asked, so the loop goes on from what was really written.
// Zero bytes succeed without a call.
bool WriteAll(HANDLE file, const char* data, std::size_t size) {
  std::size_t done = 0;
  while (done < size) {
    const DWORD wanted = static_cast<DWORD>(std::min<std::size_t>(Chunk, size - done));
    DWORD written = 0;
    if (!WriteFile(file, data + done, wanted, &written, nullptr) || written == 0) return false;
    done += written;
  }
  return true;
}

// Reads until the end of the file or `limit` bytes.
std::variant<std::string, FileFailure> ReadUpTo(HANDLE file, std::uint64_t limit) {
  std::string bytes;
  std::vector<char> chunk(Chunk);
  while (bytes.size() < limit) {
    // With a limit of 1.5 MiB the first round asks for 1 MiB and the second for the remaining 512
    // KiB.
    const DWORD wanted = static_cast<DWORD>(std::min<std::uint64_t>(Chunk, limit - bytes.size()));
    DWORD got = 0;
    if (!ReadFile(file, chunk.data(), wanted, &got, nullptr)) return LastFailure();
    if (got == 0) break;
    bytes.append(chunk.data(), got);
  }
  return bytes;
}

}  // namespace

// True for a folder as well as for a file.
bool WindowsFileStore::Exists(const std::string& path) const {
  return GetFileAttributesW(Utf16(path).c_str()) != INVALID_FILE_ATTRIBUTES;
}

std::variant<std::string, FileFailure> WindowsFileStore::ReadAll(const std::string& path,
                                                                 std::uint64_t maxBytes) const {
  auto opened = OpenForReading(Utf16(path));
  if (auto* failure = std::get_if<FileFailure>(&opened)) return *failure;
  FileHandle file(std::get<HANDLE>(opened));
  LARGE_INTEGER size;
  if (!GetFileSizeEx(file.Get(), &size)) return LastFailure();
  const auto length = static_cast<std::uint64_t>(size.QuadPart);
  // Refused by its size alone, before any of it is read into memory.
  if (length > maxBytes) return FileFailure{TooLargeReason(length, maxBytes)};
  // One byte more than allowed tells a file that grew since its size was taken.
  auto bytes = ReadUpTo(file.Get(), maxBytes == UINT64_MAX ? maxBytes : maxBytes + 1);
  // With a maxBytes of 100 up to 101 bytes are read, so finding 101 means the file is over its
  // limit after all. UINT64_MAX is not raised by one, as it would wrap to 0 and nothing would be
  // read.
  if (auto* text = std::get_if<std::string>(&bytes); text && text->size() > maxBytes) {
    return FileFailure{TooLargeReason(text->size(), maxBytes)};
  }
  return bytes;
}

// A longer file is no failure here: the rest is left unread, and a shorter file comes back whole.
std::variant<std::string, FileFailure> WindowsFileStore::ReadStart(const std::string& path,
                                                                   std::size_t maxBytes) const {
  auto opened = OpenForReading(Utf16(path));
  if (auto* failure = std::get_if<FileFailure>(&opened)) return *failure;
  FileHandle file(std::get<HANDLE>(opened));
  return ReadUpTo(file.Get(), maxBytes);
}

std::optional<FileFailure> WindowsFileStore::ReplaceAll(const std::string& path, std::string_view bytes) {
  return Replace(path, bytes, false);
}

std::optional<FileFailure> WindowsFileStore::ReplaceStart(const std::string& path, std::string_view bytes) {
  return Replace(path, bytes, true);
}

std::optional<FileFailure> WindowsFileStore::MakeFolderFor(const std::wstring& name) const {
  if (madeOnFirstWrite_.empty()) return std::nullopt;
  // With "C:\Saves" as the folder, "C:\Saves\a.sav" makes it, while "C:\Saves2\a.sav" and
  // "C:\Saves\old\a.sav" do not.
  const std::wstring folder = Utf16(madeOnFirstWrite_);
  // Only a file right in the folder makes it.
  if (name.size() <= folder.size() + 1 || name.compare(0, folder.size(), folder) != 0 ||
      (name[folder.size()] != L'\\' && name[folder.size()] != L'/') ||
      name.find_first_of(L"\\/", folder.size() + 1) != std::wstring::npos || IsFolder(folder)) {
    return std::nullopt;
  }
  // A folder that appeared since the IsFolder check is as good as one made here.
  if (!CreateDirectoryW(folder.c_str(), nullptr) && GetLastError() != ERROR_ALREADY_EXISTS) {
    FileFailure failure = LastFailure();
    failure.Reason = "the folder \"" + madeOnFirstWrite_ + "\" cannot be made (" + failure.Reason + ")";
    return failure;
  }
  return std::nullopt;
}

std::optional<FileFailure> WindowsFileStore::Replace(const std::string& path, std::string_view bytes,
                                                     bool keepTail) {
  const std::wstring name = Utf16(path);
  if (auto failure = MakeFolderFor(name)) return failure;
  const bool existed = GetFileAttributesW(name.c_str()) != INVALID_FILE_ATTRIBUTES;
  std::optional<FileHandle> source;
  if (existed) {
    // Opened even when no tail is kept, so that a folder, pipe or device under the name is refused
    // before anything is written.
    auto opened = OpenForReading(name);
    if (auto* failure = std::get_if<FileFailure>(&opened)) return *failure;
    source.emplace(std::get<HANDLE>(opened));
  }
  // Beside the file, so the move stays on one volume and is one step.
  const std::wstring temporary = name + L".new";
  {
    FileHandle file(CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.Valid()) return FolderFailure(name);
    bool written = WriteAll(file.Get(), bytes.data(), bytes.size());
    // The new bytes replace as many at the start of the old file. With 100 new bytes over a file
    // of 250, the last 150 are copied behind them; an old file of 100 or fewer adds nothing.
    if (written && keepTail && source) {
      LARGE_INTEGER skip;
      skip.QuadPart = static_cast<LONGLONG>(bytes.size());
      written = SetFilePointerEx(source->Get(), skip, nullptr, FILE_BEGIN);
      std::vector<char> chunk(Chunk);
      // The 1 only lets the loop begin. At the end of the file ReadFile succeeds with 0 bytes,
      // which ends the loop with `written` still true.
      for (DWORD got = 1; written && got > 0;) {
        written = ReadFile(source->Get(), chunk.data(), Chunk, &got, nullptr) &&
                  WriteAll(file.Get(), chunk.data(), got);
      }
    }
    // The bytes must be on the disk and the handle closed before the move, or a crash could leave
    // the file's name on incomplete contents.
    if (!written || !FlushFileBuffers(file.Get()) || !file.Close()) {
      FileFailure failure = LastFailure();
      file.Close();
      DeleteFileW(temporary.c_str());
      return failure;
    }
  }
  // The old file cannot be replaced while this handle is open, as it does not share deletion.
  source.reset();
  if (!MoveFileExW(temporary.c_str(), name.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    // The old file is still in place here; only the temporary one is removed.
    FileFailure failure = LastFailure();
    DeleteFileW(temporary.c_str());
    return failure;
  }
  return std::nullopt;
}

}  // namespace tikirama::win32
