#include "DiskFileStore.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <utility>

#include "FileFailureReasons.h"

namespace tikirama {

namespace {

std::string ErrorText(int error) { return std::strerror(error); }

// Why the thing under a name cannot be read or replaced as a file, if it
// cannot.
std::optional<std::string> WhyNotAFile(mode_t mode) {
  if (S_ISREG(mode)) return std::nullopt;
  if (S_ISDIR(mode)) return NotAFileReason(NotAFile::Folder);
  if (S_ISFIFO(mode)) return NotAFileReason(NotAFile::Pipe);
  if (S_ISSOCK(mode)) return NotAFileReason(NotAFile::Socket);
  if (S_ISCHR(mode) || S_ISBLK(mode)) return NotAFileReason(NotAFile::Device);
  return NotAFileReason(NotAFile::Other);
}

// A file descriptor, closed when it goes.
class Descriptor {
 public:
  explicit Descriptor(int fd = -1) : fd_(fd) {}
  Descriptor(Descriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
  Descriptor& operator=(Descriptor&& other) noexcept {
    std::swap(fd_, other.fd_);
    return *this;
  }
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  int Get() const { return fd_; }
  bool Open() const { return fd_ >= 0; }
  // Closes now, for the error a full disk may report only here.
  int Close() { return ::close(std::exchange(fd_, -1)); }

 private:
  int fd_;
};

struct OpenedFile {
  Descriptor fd;
  std::uint64_t size = 0;
};

// Opens a regular file for reading. The name is looked at before it is
// opened, so that a device is never opened at all, and opened without
// blocking, so that a pipe put in its place meanwhile is refused at once.
std::variant<OpenedFile, FileFailure> OpenRegularFile(const std::string& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) return FileFailure{ErrorText(errno)};
  if (auto why = WhyNotAFile(info.st_mode)) return FileFailure{*why};
  OpenedFile file{Descriptor(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY)), 0};
  if (!file.fd.Open()) return FileFailure{ErrorText(errno)};
  if (::fstat(file.fd.Get(), &info) != 0) return FileFailure{ErrorText(errno)};
  if (auto why = WhyNotAFile(info.st_mode)) return FileFailure{*why};
  file.size = static_cast<std::uint64_t>(info.st_size);
  return file;
}

// Reads until the end of the file or `limit` bytes.
std::variant<std::string, FileFailure> ReadUpTo(int fd, std::uint64_t limit, std::uint64_t expected) {
  std::string bytes;
  bytes.reserve(static_cast<std::size_t>(std::min(limit, expected)));
  char chunk[64 * 1024];
  while (bytes.size() < limit) {
    const auto wanted = static_cast<std::size_t>(std::min<std::uint64_t>(sizeof chunk, limit - bytes.size()));
    const ssize_t got = ::read(fd, chunk, wanted);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return FileFailure{ErrorText(errno)};
    if (got == 0) break;
    bytes.append(chunk, static_cast<std::size_t>(got));
  }
  return bytes;
}

bool WriteAllOf(int fd, const char* data, std::size_t size) {
  while (size > 0) {
    const ssize_t put = ::write(fd, data, size);
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) return false;
    data += put;
    size -= static_cast<std::size_t>(put);
  }
  return true;
}

// Copies the rest of `from`, after its first `skip` bytes, to `to`.
bool CopyTail(int from, std::uint64_t skip, int to) {
  if (::lseek(from, static_cast<off_t>(skip), SEEK_SET) < 0) return false;
  char chunk[64 * 1024];
  for (;;) {
    const ssize_t got = ::read(from, chunk, sizeof chunk);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return false;
    if (got == 0) return true;
    if (!WriteAllOf(to, chunk, static_cast<std::size_t>(got))) return false;
  }
}

// Why a new file cannot be made in the folder, naming the folder when the
// folder itself is the reason.
std::string FolderReason(const std::string& folder, int error) {
  if (error == EACCES || error == EPERM || error == EROFS) {
    return FolderTakesNoFilesReason(folder, error == EROFS, ErrorText(error));
  }
  return ErrorText(error);
}

// Whether `entry` is a temporary file of ours for the file called `name`:
// the name, the marker and the six letters or digits mkstemp chose.
bool IsOurTemporary(std::string_view entry, std::string_view name) {
  const std::size_t prefix = name.size() + DiskFileStore::TemporaryMarker.size();
  if (entry.size() != prefix + 6 || !entry.starts_with(name) ||
      entry.substr(name.size(), DiskFileStore::TemporaryMarker.size()) != DiskFileStore::TemporaryMarker) {
    return false;
  }
  return std::all_of(entry.begin() + static_cast<std::ptrdiff_t>(prefix), entry.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
  });
}

// Removes what replacements of the file that were killed half-way left: our
// temporary files for this file name, when they are plain files.
void RemoveLeftovers(const std::string& folder, const std::string& name) {
  DIR* dir = ::opendir(folder.c_str());
  if (!dir) return;
  while (const dirent* entry = ::readdir(dir)) {
    if (!IsOurTemporary(entry->d_name, name)) continue;
    const std::string path = folder + "/" + entry->d_name;
    struct stat info {};
    if (::lstat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode)) ::unlink(path.c_str());
  }
  ::closedir(dir);
}

mode_t NewFileMode() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

// The file a link leads to, so that a replacement keeps the link; the path
// itself when it is no link or leads nowhere yet.
std::string LinkTarget(const std::string& path) {
  std::error_code error;
  const auto target = std::filesystem::canonical(path, error);
  return error ? path : target.string();
}

// Writes `bytes`, then (when `keepTail`) the old file's bytes after as many
// as `bytes` has, to a temporary file and renames it over the file.
std::optional<FileFailure> Replace(const std::string& linkPath, std::string_view bytes, bool keepTail) {
  const std::string path = LinkTarget(linkPath);
  struct stat old {};
  const bool existed = ::stat(path.c_str(), &old) == 0;
  if (!existed && errno != ENOENT) return FileFailure{ErrorText(errno)};
  if (existed) {
    if (auto why = WhyNotAFile(old.st_mode)) return FileFailure{*why};
  }
  Descriptor source;
  if (keepTail && existed) {
    auto opened = OpenRegularFile(path);
    if (auto* failure = std::get_if<FileFailure>(&opened)) return *failure;
    source = std::move(std::get<OpenedFile>(opened).fd);
  }

  const std::filesystem::path where(path);
  std::string folder = where.parent_path().string();
  if (folder.empty()) folder = ".";
  const std::string name = where.filename().string();
  std::string temporary = path + std::string(DiskFileStore::TemporaryMarker) + "XXXXXX";
  Descriptor out(::mkostemp(temporary.data(), O_CLOEXEC));
  if (!out.Open()) return FileFailure{FolderReason(folder, errno)};

  const auto fail = [&temporary](int error) {
    ::unlink(temporary.c_str());
    return FileFailure{ErrorText(error)};
  };
  ::fchmod(out.Get(), existed ? (old.st_mode & 07777) : NewFileMode());
  if (!WriteAllOf(out.Get(), bytes.data(), bytes.size())) return fail(errno);
  if (source.Open() && !CopyTail(source.Get(), bytes.size(), out.Get())) return fail(errno);
  if (::fsync(out.Get()) != 0) return fail(errno);
  if (out.Close() != 0) return fail(errno);
  if (::rename(temporary.c_str(), path.c_str()) != 0) return fail(errno);

  // The rename itself reaches the disk with the folder.
  if (Descriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)); dir.Open()) ::fsync(dir.Get());
  RemoveLeftovers(folder, name);
  return std::nullopt;
}

}  // namespace

bool DiskFileStore::Exists(const std::string& path) const {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0;
}

std::variant<std::string, FileFailure> DiskFileStore::ReadAll(const std::string& path,
                                                              std::uint64_t maxBytes) const {
  auto opened = OpenRegularFile(path);
  if (auto* failure = std::get_if<FileFailure>(&opened)) return *failure;
  const auto& file = std::get<OpenedFile>(opened);
  if (file.size > maxBytes) return FileFailure{TooLargeReason(file.size, maxBytes)};
  // One byte more than allowed tells a file that grew since it was looked at.
  auto bytes = ReadUpTo(file.fd.Get(), maxBytes == UINT64_MAX ? maxBytes : maxBytes + 1, file.size);
  if (auto* text = std::get_if<std::string>(&bytes); text && text->size() > maxBytes) {
    return FileFailure{TooLargeReason(text->size(), maxBytes)};
  }
  return bytes;
}

std::variant<std::string, FileFailure> DiskFileStore::ReadStart(const std::string& path,
                                                                std::size_t maxBytes) const {
  auto opened = OpenRegularFile(path);
  if (auto* failure = std::get_if<FileFailure>(&opened)) return *failure;
  const auto& file = std::get<OpenedFile>(opened);
  return ReadUpTo(file.fd.Get(), maxBytes, file.size);
}

std::optional<FileFailure> DiskFileStore::ReplaceAll(const std::string& path, std::string_view bytes) {
  return Replace(path, bytes, false);
}

std::optional<FileFailure> DiskFileStore::ReplaceStart(const std::string& path, std::string_view bytes) {
  return Replace(path, bytes, true);
}

}  // namespace tikirama
