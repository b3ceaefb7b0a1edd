#include "SessionFolders.h"

#include <QCoreApplication>
#include <QString>

#include "StartUp.h"

namespace tikirama {

GameFolders ProgramGameFolders() {
  const std::string programDir = ProgramFolder(QCoreApplication::applicationDirPath().toStdString());
  return FindGameFolders(programDir.empty() ? "/" : programDir,
                         qEnvironmentVariable("XDG_DATA_HOME").toStdString(),
                         qEnvironmentVariable("HOME").toStdString());
}

void PlaceGameFiles(GameSession& s, const GameFolders& folders) {
  s.AppDir = ProgramFolder(folders.data.string());
  s.SaveDir = ProgramFolder(folders.saves.string());
  s.AboutText += "\r\n\r\nYour saved games are kept in " + folders.saves.string() + ".";
}

}  // namespace tikirama
