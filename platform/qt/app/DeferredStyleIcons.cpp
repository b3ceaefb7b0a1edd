/*
 * Gives the two toolbar extension buttons an icon whose picture is fetched on first use, and
 * passes every other request straight to the proxied style. The engine's drawing and measuring
 * calls all go through Icon(), which fetches the picture once and keeps it.
 */
#include "DeferredStyleIcons.h"

#include <QIconEngine>
#include <QPainter>
#include <QPointer>
#include <optional>

namespace tikirama {

namespace {

// An icon of a style that asks the style for its picture the first time it
// is drawn or measured.
class DeferredIconEngine : public QIconEngine {
 public:
  DeferredIconEngine(const QStyle* style, QStyle::StandardPixmap which) : style_(style), which_(which) {}

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    Icon().paint(painter, rect, Qt::AlignCenter, mode, state);
  }
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return Icon().pixmap(size, mode, state);
  }
  QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override {
    return Icon().pixmap(size, scale, mode, state);
  }
  QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return Icon().actualSize(size, mode, state);
  }
  QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
    return Icon().availableSizes(mode, state);
  }
  // Even this question loads the picture, because only the real icon knows the answer.
  bool isNull() override { return Icon().isNull(); }
  // The copy takes the request but not the loaded picture, so it asks the style again for itself.
  QIconEngine* clone() const override { return new DeferredIconEngine(style_, which_); }
  QString key() const override { return QStringLiteral("DeferredIconEngine"); }

 private:
  const QIcon& Icon() {
    // The QPointer turns null if the style is destroyed first; an empty icon is then kept instead
    // of calling a dead style.
    if (!icon_) icon_ = style_ ? style_->standardIcon(which_) : QIcon();
    return *icon_;
  }

  QPointer<const QStyle> style_;
  QStyle::StandardPixmap which_;
  std::optional<QIcon> icon_;
};

}  // namespace

QIcon DeferredStyleIcons::standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const {
  if (icon == SP_ToolBarHorizontalExtensionButton || icon == SP_ToolBarVerticalExtensionButton) {
    // The engine asks the base style, not this one, which would answer with another deferred icon
    // and recurse without end. The QIcon takes ownership of the engine.
    return QIcon(new DeferredIconEngine(baseStyle(), icon));
  }
  return QProxyStyle::standardIcon(icon, option, widget);
}

}  // namespace tikirama
