#pragma once

#include <QByteArray>
#include <QImage>
#include <string>
#include <variant>

namespace tikirama {

// Reads a Windows bitmap held in memory: the picture, or a sentence saying
// what is wrong with the file. The file's structure is checked first, so a
// file cut short is refused rather than read past its end; the common forms
// are then decoded by Qt, and 16-bit pictures, whose colour channels Qt
// widens by a plain shift (full red becoming 248), by this reader, so that
// every channel spans 0 to 255.
std::variant<QImage, std::string> ReadBmp(const QByteArray& file);

}  // namespace tikirama
