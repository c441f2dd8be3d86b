// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/Panel.h"

#include <qdrawutil.h>
#include <QPainter>

// Draws the outer bevel at the widget's edge, then the inner one a pixel further in, filling
// neither.
TPanel::TPanel(QWidget* parent) : QWidget(parent) {}

void TPanel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  qDrawShadePanel(&painter, rect(), palette(), true, 1);
  qDrawShadePanel(&painter, rect().adjusted(1, 1, -1, -1), palette(), false, 1);
}
