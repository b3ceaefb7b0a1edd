#include "SessionFolders.h"

#include <QCoreApplication>
#include <QString>

namespace tikirama {

namespace {

// The session puts a "/" between folder and name, so the root folder is "".
std::string SessionFolder(const std::filesystem::path& folder) {
  std::string text = folder.string();
  while (!text.empty() && text.back() == '/') text.pop_back();
  return text;
}

}  // namespace

GameFolders ProgramGameFolders() {
  return FindGameFolders(QCoreApplication::applicationDirPath().toStdString(),
                         qEnvironmentVariable("XDG_DATA_HOME").toStdString(),
                         qEnvironmentVariable("HOME").toStdString());
}

void PlaceGameFiles(GameSession& s, const GameFolders& folders) {
  s.AppDir = SessionFolder(folders.data);
  s.SaveDir = SessionFolder(folders.saves);
  s.AboutText += "\r\n\r\nYour saved games are kept in " + folders.saves.string() + ".";
}

}  // namespace tikirama
