#include "DiskFileStore.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>
#include <limits>

namespace tikirama {

namespace {
QString ToQPath(const std::string& path) { return QString::fromStdString(path); }
}  // namespace

bool DiskFileStore::Exists(const std::string& path) const { return QFileInfo::exists(ToQPath(path)); }

std::variant<std::string, FileFailure> DiskFileStore::ReadAll(const std::string& path) const {
  return ReadStart(path, std::numeric_limits<std::size_t>::max());
}

std::variant<std::string, FileFailure> DiskFileStore::ReadStart(const std::string& path,
                                                                std::size_t maxBytes) const {
  // Qt would open a folder for reading and find it empty; a folder in the
  // file's place is a fault the player must hear about.
  if (QFileInfo(ToQPath(path)).isDir()) return FileFailure{"it is a folder, not a file"};
  QFile file(ToQPath(path));
  if (!file.open(QIODevice::ReadOnly)) return FileFailure{file.errorString().toStdString()};
  const auto limit = static_cast<qint64>(std::min<std::size_t>(maxBytes, std::numeric_limits<qint64>::max()));
  const QByteArray bytes = limit == std::numeric_limits<qint64>::max() ? file.readAll() : file.read(limit);
  if (file.error() != QFileDevice::NoError) return FileFailure{file.errorString().toStdString()};
  return bytes.toStdString();
}

std::optional<FileFailure> DiskFileStore::ReplaceAll(const std::string& path, std::string_view bytes) {
  if (QFileInfo(ToQPath(path)).isDir()) return FileFailure{"it is a folder, not a file"};
  QSaveFile file(ToQPath(path));
  // Unbuffered, a short write on a full disk shows in write's result at once;
  // through Qt's write buffer it could go unnoticed and a cut-off file would
  // replace the whole one.
  if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
    return FileFailure{file.errorString().toStdString()};
  }
  const auto size = static_cast<qint64>(bytes.size());
  if (file.write(bytes.data(), size) != size) {
    const auto reason = file.errorString().toStdString();
    file.cancelWriting();
    return FileFailure{reason};
  }
  if (!file.commit()) return FileFailure{file.errorString().toStdString()};
  return std::nullopt;
}

}  // namespace tikirama
