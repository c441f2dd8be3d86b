// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/ReadableColours.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr double kMovedContrast = 5.0;

double Linear(double channel) {
  return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double RelativeLuminance(const QColor& colour) {
  const QColor rgb = colour.toRgb();
  return 0.2126 * Linear(rgb.redF()) + 0.7152 * Linear(rgb.greenF()) + 0.0722 * Linear(rgb.blueF());
}

// The colour as it is painted: eight bits a channel.
QColor Painted(const QColor& colour) {
  return QColor::fromRgb(colour.rgb());
}

bool LightInkReads(const QColor& ground) {
  return ContrastRatio(Qt::white, ground) >= ContrastRatio(Qt::black, ground);
}

// The shade of a shaded ground that is hardest to read on: the lightest under light ink, the
// darkest under dark ink. Styles shade a button by some tens of percent at most.
QColor HardestShadeOf(const QColor& ground) {
  return LightInkReads(ground) ? ground.lighter(145) : ground.darker(115);
}

// Applies its rule again whenever the colour scheme or the widget's palette changes. The
// scheme is the application's palette for the widget: no window of the program sets a
// palette of its own that its children would inherit instead.
class ReadableText : public QObject {
 public:
  ReadableText(QWidget* widget, QPalette::ColorGroup group, QPalette::ColorRole text,
               QPalette::ColorRole source, QPalette::ColorRole ground, Ground shading)
      : QObject(widget),
        widget_(widget),
        text_(text),
        source_(source),
        ground_(ground),
        shading_(shading) {
    if (group == QPalette::All) {
      groups_ = {QPalette::Active, QPalette::Inactive, QPalette::Disabled};
    } else {
      groups_ = {group};
    }
    widget->installEventFilter(this);
    Apply();
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    const QEvent::Type type = event->type();
    if (type == QEvent::PaletteChange || type == QEvent::ApplicationPaletteChange ||
        type == QEvent::StyleChange) {
      Apply();
    }
    return false;
  }

 private:
  // Sets the palette only when a colour differs, so the change it makes comes back here once
  // and stops.
  void Apply() {
    const QPalette scheme = QApplication::palette(widget_);
    QPalette own = widget_->palette();
    bool changed = false;
    for (const QPalette::ColorGroup group : groups_) {
      QColor ground = scheme.color(group, ground_);
      if (shading_ == Ground::Shaded) {
        ground = HardestShadeOf(ground);
      }
      const QColor wanted = ReadableOn(scheme.color(group, source_), ground);
      if (own.color(group, text_) != wanted) {
        own.setColor(group, text_, wanted);
        changed = true;
      }
    }
    if (changed) {
      widget_->setPalette(own);
    }
  }

  QWidget* widget_;
  std::vector<QPalette::ColorGroup> groups_;
  QPalette::ColorRole text_;
  QPalette::ColorRole source_;
  QPalette::ColorRole ground_;
  Ground shading_;
};

}  // namespace

double ContrastRatio(const QColor& first, const QColor& second) {
  const double a = RelativeLuminance(first);
  const double b = RelativeLuminance(second);
  return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

QColor ReadableOn(const QColor& ink, const QColor& ground) {
  if (ContrastRatio(ink, ground) >= kMovedContrast) {
    return ink;
  }
  const bool lighten = LightInkReads(ground);
  float hue = 0;
  float saturation = 0;
  float lightness = 0;
  float alpha = 0;
  ink.toHsl().getHslF(&hue, &saturation, &lightness, &alpha);
  hue = std::max(hue, 0.0f);  // an achromatic colour has none
  auto withLightness = [&](double value) {
    return Painted(QColor::fromHslF(hue, saturation, static_cast<float>(value), alpha));
  };
  // Between the ink's own lightness, which does not read, and white or black, which read
  // best: the least move that reads.
  double fails = lightness;
  double reads = lighten ? 1.0 : 0.0;
  if (ContrastRatio(withLightness(reads), ground) < kMovedContrast) {
    return withLightness(reads);
  }
  for (int step = 0; step < 24; ++step) {
    const double middle = (fails + reads) / 2;
    if (ContrastRatio(withLightness(middle), ground) >= kMovedContrast) {
      reads = middle;
    } else {
      fails = middle;
    }
  }
  return withLightness(reads);
}

void KeepTextReadable(QWidget* widget, QPalette::ColorGroup group, QPalette::ColorRole text,
                      QPalette::ColorRole source, QPalette::ColorRole ground, Ground shading) {
  new ReadableText(widget, group, text, source, ground, shading);
}
