// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/Button.h"

#include <QKeyEvent>
#include <QKeySequence>
#include <QPointer>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTimer>
#include <algorithm>

#include "EventDispatch.h"
#include "widgets/ReadableColours.h"

namespace {

// The caption without its access key's mark; "&&" stands for an '&' of the caption.
QString Unmarked(const QString& caption) {
  QString unmarked;
  for (qsizetype i = 0; i < caption.size(); ++i) {
    if (caption[i] == u'&' && i + 1 < caption.size()) {
      ++i;
    }
    unmarked += caption[i];
  }
  return unmarked;
}

}  // namespace

TButton::TButton(const QString& caption, QWidget* parent) : QPushButton(parent) {
  SetCaption(caption);
  setAutoDefault(false);
  KeepTextReadable(this, QPalette::Disabled, QPalette::ButtonText, QPalette::ButtonText,
                   QPalette::Button, Ground::Shaded);
  connect(this, &QPushButton::clicked, this, [this] { Dispatch([this] { Click(); }); });
}

void TButton::SetCaption(const QString& caption) {
  markedCaption_ = caption;
  setText(Unmarked(caption));
  // Set after the text, which would take its own mark, and so none, as the access key.
  setShortcut(QKeySequence::mnemonic(caption));
  if (widthSharers_) {
    for (const QPointer<TButton>& sharer : *widthSharers_) {
      if (sharer && sharer != this) {
        sharer->updateGeometry();
      }
    }
  }
}

void TButton::SetDesignSize(QSize size) {
  designSize_ = size;
  updateGeometry();
}

void TButton::MakeRoomFor(const QStringList& captions) {
  captionsToFit_.clear();
  for (const QString& caption : captions) {
    captionsToFit_ << Unmarked(caption);
  }
  updateGeometry();
}

void TButton::ShareWidth(const std::vector<TButton*>& buttons) {
  auto sharers = std::make_shared<std::vector<QPointer<TButton>>>();
  for (TButton* button : buttons) {
    sharers->emplace_back(button);
    button->widthSharers_ = sharers;
  }
}

// What the caption and the style's frame around it need. The style's own hint makes every
// button at least 80 pixels wide, wider than some that the design draws: its width is the
// design's, or what the longest caption needs.
QSize TButton::OwnSizeHint() const {
  QStringList captions = captionsToFit_;
  captions << text();
  int widest = 0;
  for (const QString& caption : captions) {
    widest = std::max(widest, fontMetrics().horizontalAdvance(caption));
  }
  QStyleOptionButton option;
  initStyleOption(&option);
  option.text.clear();
  const QSize content(widest, fontMetrics().height());
  QSize hint = style()->sizeFromContents(QStyle::CT_PushButton, &option, content, this);
  hint.setHeight(std::max(hint.height(), QPushButton::sizeHint().height()));
  return hint.expandedTo(designSize_);
}

QSize TButton::sizeHint() const {
  QSize hint = OwnSizeHint();
  if (widthSharers_) {
    for (const QPointer<TButton>& sharer : *widthSharers_) {
      if (sharer && sharer != this) {
        hint.setWidth(std::max(hint.width(), sharer->OwnSizeHint().width()));
      }
    }
  }
  return hint;
}

QSize TButton::minimumSizeHint() const {
  return sizeHint();
}

void TButton::initStyleOption(QStyleOptionButton* option) const {
  QPushButton::initStyleOption(option);
  if (Unmarked(markedCaption_) == option->text) {
    option->text = markedCaption_;
  }
}

void TButton::Click() {
  if (OnClick) {
    OnClick();
  }
}

void TButton::keyPressEvent(QKeyEvent* event) {
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
  if (enter && modifiers == Qt::NoModifier) {
    // A held key presses once: the window that the press opens or shows next must not take
    // the repeats for answers.
    if (!event->isAutoRepeat()) {
      click();
    }
    event->accept();
    return;
  }
  QPushButton::keyPressEvent(event);
}

void TButton::setEnabled(bool enabled) {
  const bool hadKeyboard = !enabled && isEnabled() && window()->focusWidget() == this;
  QPushButton::setEnabled(enabled);
  if (!hadKeyboard || focusSuccessor_ == nullptr) {
    return;
  }
  // Qt has handed the keyboard to the next control in the chain (after Work, that is Reset,
  // where a second Enter would ask to reset). The handler that disabled this button enables
  // its successor later, so the keyboard moves on once it has run.
  QTimer::singleShot(0, focusSuccessor_, [successor = QPointer<TButton>(focusSuccessor_)] {
    if (successor && successor->isEnabled() && successor->isVisible()) {
      successor->setFocus(Qt::OtherFocusReason);
    }
  });
}
