// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/Edit.h"

#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <algorithm>

#include "widgets/ReadableColours.h"

TEdit::TEdit(const QString& text, QWidget* parent) : QLineEdit(text, parent) {
  // QLineEdit accepts drops by default, so this turns them off; the drag and drop handlers below
  // refuse whatever still arrives.
  setAcceptDrops(false);
  setAttribute(Qt::WA_InputMethodEnabled, false);
  // A locked box still shows the number in use: dimmed, but readable.
  KeepTextReadable(this, QPalette::Disabled, QPalette::Text, QPalette::Text, QPalette::Base);
  // This signal comes for typing and for setText() alike. A change made inside SetText goes
  // through nestedChange_, whose pending error SetText rethrows once setText() has returned; any
  // other change goes straight to Dispatch.
  connect(this, &QLineEdit::textChanged, this, [this] {
    if (!OnChange) {
      return;
    }
    if (settingText_ > 0) {
      nestedChange_.Run(OnChange);
    } else {
      Dispatch(OnChange);
    }
  });
}

void TEdit::SetDesignSize(QSize size, const QString& widest) {
  designSize_ = size;
  widest_ = widest;
  updateGeometry();
}

QSize TEdit::sizeHint() const {
  // Qt's own hint is wide enough for some seventeen characters; this box holds a number.
  QSize hint = QLineEdit::minimumSizeHint();
  hint.setHeight(QLineEdit::sizeHint().height());
  // Qt's hint is seventeen x widths plus frame and margins, so taking the letters away leaves the
  // surround. With an x of 6 pixels and a hint of 110 it is 110 - 102 = 8, and a widest text of 40
  // then needs 48.
  const int frame = QLineEdit::sizeHint().width() - fontMetrics().horizontalAdvance(u'x') * 17;
  hint.setWidth(std::max(hint.width(), fontMetrics().horizontalAdvance(widest_) + frame));
  return hint.expandedTo(designSize_);
}

QSize TEdit::minimumSizeHint() const {
  return sizeHint();
}

std::string TEdit::Text() const {
  return text().toStdString();
}

void TEdit::SetText(const std::string& text) {
  // A count and not a flag, because OnChange may call SetText again: the inner call takes it from
  // 1 to 2 and back, and the outer one still counts as running.
  ++settingText_;
  setText(QString::fromStdString(text));
  --settingText_;
  nestedChange_.RethrowPending();
}

std::optional<char> TEdit::TypedCharacter(const QKeyEvent& event) {
  const Qt::KeyboardModifiers modifiers = event.modifiers();
  const int key = event.key();
  // Ctrl together with Alt is left to the event's text below, since AltGr can arrive as both.
  // Ctrl+A gives 1 and Ctrl+V gives 22.
  if ((modifiers & Qt::ControlModifier) && !(modifiers & Qt::AltModifier)) {
    if (key >= Qt::Key_A && key <= Qt::Key_Z) {
      return static_cast<char>(key - Qt::Key_A + 1);
    }
    if (key == Qt::Key_Backspace) {
      return '\x7f';
    }
    return std::nullopt;
  }
  switch (key) {
    case Qt::Key_Backspace:
      return '\b';
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return '\r';
    case Qt::Key_Escape:
      return '\x1b';
    case Qt::Key_Delete:
      return std::nullopt;
    default:
      break;
  }
  const QString text = event.text();
  if (text.isEmpty() || text.at(0).unicode() < 0x20 || text.at(0).unicode() == 0x7f) {
    return std::nullopt;
  }
  // Texts are 8-bit; a character beyond Latin-1 cannot be a digit anyway.
  return text.size() == 1 && text.at(0).unicode() < 0x100 ? static_cast<char>(text.at(0).unicode())
                                                          : '?';
}

void TEdit::keyPressEvent(QKeyEvent* event) {
  if (OnKeyPress) {
    if (const std::optional<char> typed = TypedCharacter(*event)) {
      char key = *typed;
      // The handler changes a local copy, of which only 0 has an effect: with any other value the
      // original event goes on to QLineEdit, so swapping one character for another does not alter
      // what is typed.
      Dispatch([this, &key] { OnKeyPress(key); });
      if (key == 0) {
        event->accept();
        return;
      }
    } else if (event->matches(QKeySequence::Paste)) {
      // Shift+Insert and the Paste key type no character, but would paste all the same.
      event->accept();
      return;
    }
  }
  QLineEdit::keyPressEvent(event);
}

void TEdit::inputMethodEvent(QInputMethodEvent* event) {
  event->ignore();
}

void TEdit::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::MiddleButton) {
    event->accept();
    return;
  }
  QLineEdit::mousePressEvent(event);
}

void TEdit::mouseReleaseEvent(QMouseEvent* event) {
  // Qt pastes the selection when the middle button is released, so refusing the press alone would
  // not stop it.
  if (event->button() == Qt::MiddleButton) {
    event->accept();
    return;
  }
  QLineEdit::mouseReleaseEvent(event);
}

void TEdit::dragEnterEvent(QDragEnterEvent* event) {
  event->ignore();
}

void TEdit::dragMoveEvent(QDragMoveEvent* event) {
  event->ignore();
}

void TEdit::dropEvent(QDropEvent* event) {
  event->ignore();
}
