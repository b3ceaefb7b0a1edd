#include "BannerFile.h"

#include <QFile>
#include <QSaveFile>
#include <QString>

#include "Blanks.h"
#include "Windows1252.h"

namespace tikirama {

std::string BannerFilePath(const GameSession& s) {
  return AppFile(s, TrimBlanks(s.ThemeInfo.ReelStem) + ".BAN");
}

std::optional<std::string> ReadBannerFile(const std::string& path) {
  QFile file(QString::fromStdString(path));
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  const QByteArray bytes = file.read(static_cast<qint64>(MaxBannerBytes));
  if (file.error() != QFileDevice::NoError) return std::nullopt;
  return Windows1252ToUtf8(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

std::optional<std::string> WriteBannerFile(const std::string& path, std::string_view utf8) {
  const std::string bytes = Utf8ToWindows1252(utf8);
  QSaveFile file(QString::fromStdString(path));
  // Unbuffered, a short write (a full disk) shows in write's result; through
  // a buffer it could go unnoticed and a cut-off file replace the old one.
  if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return file.errorString().toStdString();
  if (file.write(bytes.data(), static_cast<qint64>(bytes.size())) != static_cast<qint64>(bytes.size())) {
    const std::string reason = file.errorString().toStdString();
    file.cancelWriting();
    return reason;
  }
  if (!file.commit()) return file.errorString().toStdString();
  return std::nullopt;
}

}  // namespace tikirama
