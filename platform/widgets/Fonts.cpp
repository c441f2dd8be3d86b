// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/Fonts.h"

#include <QApplication>
#include <QEvent>
#include <QFontDatabase>
#include <QFontInfo>
#include <QWidget>
#include <cmath>

namespace {

constexpr double kDesignFontPixels = 11;

// Keeps one widget's font derived from the application's. The widget is its parent, so it is
// deleted along with the widget and nobody else has to hold it.
class Emphasis : public QObject {
 public:
  Emphasis(QWidget* widget, double scale, bool bold)
      : QObject(widget), widget_(widget), scale_(scale), bold_(bold) {
    Apply();
    widget->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == widget_ && event->type() == QEvent::ApplicationFontChange) {
      Apply();
    }
    return false;
  }

 private:
  void Apply() {
    // Starting from the application's font, not the widget's own, keeps the scale from piling up:
    // 10 points at 1.5 give 15 however often this runs, not 22.5 the second time.
    QFont font = QApplication::font(widget_);
    // A font that was sized in pixels reports a point size of -1.
    if (font.pointSizeF() > 0) {
      font.setPointSizeF(font.pointSizeF() * scale_);
    } else {
      font.setPixelSize(static_cast<int>(std::lround(font.pixelSize() * scale_)));
    }
    font.setBold(bold_);
    widget_->setFont(font);
  }

  QWidget* widget_;
  double scale_;
  bool bold_;
};

}  // namespace

void TakeTheDesignFontWhereTheDesktopNamesNone() {
  const QFont desktop = QApplication::font();
  if (desktop.family() != QLatin1String("Sans Serif") || desktop.pointSizeF() != 9) {
    return;
  }
  // Only the faces that are installed: asking for one that is missing makes the font matcher
  // search for substitutes, the slowest part of opening the first window.
  const QStringList installed = QFontDatabase::families();
  QFont design = desktop;
  // The first installed face wins; with none of them the family stays as it was, but the size
  // below still changes.
  for (const char* face : {"Liberation Sans", "Arimo", "Arial", "DejaVu Sans"}) {
    if (installed.contains(QLatin1String(face), Qt::CaseInsensitive)) {
      design.setFamilies({QLatin1String(face)});
      break;
    }
  }
  design.setPointSizeF(8.25);
  QApplication::setFont(design);
}

void Emphasise(QWidget* widget, double scale, bool bold) {
  new Emphasis(widget, scale, bold);
}

double TextScale() {
  // Never below 1, so a small font does not shrink the layouts: 22 pixels give 2, and 9 give 1.
  return std::max(1.0, QFontInfo(QApplication::font()).pixelSize() / kDesignFontPixels);
}

int ScaledToText(int pixels) {
  return static_cast<int>(std::lround(pixels * TextScale()));
}
