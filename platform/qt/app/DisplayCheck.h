#pragma once

#include <ostream>

namespace tikirama {

// Whether the window system Qt will open the window on answers. Called by
// main before the application object is made: without a display Qt itself
// would abort with advice about reinstalling. Says in one line on `errors`
// why there is none and returns false; true when a display answers, or when
// QT_QPA_PLATFORM names a platform that needs none (offscreen, vnc, ...).
bool GraphicalDisplayAnswers(std::ostream& errors);

}  // namespace tikirama
