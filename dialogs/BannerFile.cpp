#include "BannerFile.h"

#include <QFile>
#include <QString>

#include "Blanks.h"
#include "DiskFileStore.h"
#include "Windows1252.h"

namespace tikirama {

std::string BannerFilePath(const GameSession& s) {
  return SaveFile(s, TrimBlanks(s.ThemeInfo.ReelStem) + ".BAN");
}

std::optional<std::string> ReadBannerFile(const std::string& path) {
  QFile file(QString::fromStdString(path));
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  const QByteArray bytes = file.read(static_cast<qint64>(MaxBannerBytes));
  if (file.error() != QFileDevice::NoError) return std::nullopt;
  return Windows1252ToUtf8(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

std::optional<std::string> WriteBannerFile(const std::string& path, std::string_view utf8) {
  // The same one-step replacement that keeps the saved games whole.
  if (auto failure = DiskFileStore().ReplaceAll(path, Utf8ToWindows1252(utf8))) return failure->Reason;
  return std::nullopt;
}

}  // namespace tikirama
