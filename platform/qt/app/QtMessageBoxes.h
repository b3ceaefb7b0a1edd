#pragma once

#include <QWidget>
#include <QPointer>

#include "MessageBoxes.h"

namespace tikirama {

// The rules' message boxes as Qt warnings: the exclamation icon and an OK
// button, modal over the main window once it exists.
class QtMessageBoxes : public MessageBoxes {
 public:
  void SetOwner(QWidget* owner) { owner_ = owner; }
  void Warn(const std::string& title, const std::string& text) override;

 private:
  QPointer<QWidget> owner_;
};

}  // namespace tikirama
