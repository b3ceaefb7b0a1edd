/*
 * Gives the manual's path and words the two failures to show it.
 */
#include "Manual.h"

namespace tikirama {

std::string ManualPath(const GameSession& s) { return AppFile(s, "TIKIRAMA.HLP"); }

// Does not check the disk itself; the caller must know which failure happened.
std::string ManualMissingText(const std::string& path) {
  return "The help file " + path + " could not be found.";
}

std::string ManualUnreadableText(const std::string& path) {
  return "The help file " + path + " could not be read.";
}

}  // namespace tikirama
