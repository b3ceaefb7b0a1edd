/*
 * Feeds the folder search from Qt and the environment; an unset variable arrives as an empty
 * string, hence not absolute.
 */
#include "SessionFolders.h"

#include <QCoreApplication>
#include <QString>

namespace tikirama {

GameFolders ProgramGameFolders() {
  return FindGameFolders(QCoreApplication::applicationDirPath().toStdString(),
                         qEnvironmentVariable("XDG_DATA_HOME").toStdString(),
                         qEnvironmentVariable("HOME").toStdString());
}

}  // namespace tikirama
