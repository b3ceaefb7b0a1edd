#pragma once

#include <QProxyStyle>

namespace tikirama {

// The application's style with the menu bar's overflow arrow read only when
// it is first drawn. The menu bar asks for that arrow as it is made, and the
// style reads it from a picture file by its content, which loads every image
// format plugin (and the SVG library) before the first frame; the arrow shows
// only when the window is too narrow for its menus. Set by main on the
// application before the main window is made.
class DeferredStyleIcons : public QProxyStyle {
 public:
  QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
                     const QWidget* widget = nullptr) const override;
};

}  // namespace tikirama
