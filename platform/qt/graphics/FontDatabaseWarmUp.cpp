#include "FontDatabaseWarmUp.h"

#include <QFontDatabase>
#include <QStringList>

namespace tikirama {

// Qt's font database may be used from any thread; the first call of any of
// its functions reads the fonts.
FontDatabaseWarmUp::FontDatabaseWarmUp() : reading_([] { QFontDatabase::families(); }) {}

}  // namespace tikirama
