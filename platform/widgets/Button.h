// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPointer>
#include <QPushButton>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

class QKeyEvent;
class QStyleOptionButton;

// A push button whose click operation runs its handler whether or not it is enabled, so
// that code can press a disabled button; a user's click needs it enabled, as usual.
//
// Space and Enter press the focused button, in every window. A button is the default button
// (the one that Enter presses wherever the focus is) only when it is made so: Qt's dialogs
// would otherwise make whichever button last had the focus the default, and draw it so.
//
// A caption may mark its access key with '&', as in "&Work": Alt with that letter presses the
// button, and the letter is drawn underlined. The caption itself, as code and screen readers
// read it (`text()`), stays without the mark. Its text is drawn readable when the button is
// disabled, under any colour scheme.
class TButton : public QPushButton {
 public:
  TButton(const QString& caption, QWidget* parent);

  // A new caption, with its access key marked or none.
  void SetCaption(const QString& caption);

  // At least the size that the design gives it; larger where its caption needs more room.
  void SetDesignSize(QSize size);
  // Room for each of these captions, so that a change between them changes no layout.
  void MakeRoomFor(const QStringList& captions);
  // The buttons of a row or a column, each as wide as the widest of them needs.
  static void ShareWidth(const std::vector<TButton*>& buttons);

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

  std::function<void()> OnClick;

  // Runs the handler directly: an error in it travels on to the caller.
  void Click();

  // Where the keyboard goes when this button is disabled while it has it: the command that
  // its user most likely wants next, once the handler that disabled it has enabled that.
  // Without one, or when that one is disabled too, Qt's choice stands.
  void SetFocusSuccessor(TButton* successor) { focusSuccessor_ = successor; }
  // QWidget's, and then the keyboard to the successor; also while the window is inactive,
  // when Qt moves the window's focus without telling the button.
  void setEnabled(bool enabled);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  // Draws the caption with its access key underlined.
  void initStyleOption(QStyleOptionButton* option) const override;

 private:
  // The size that this button's own captions need.
  QSize OwnSizeHint() const;

  TButton* focusSuccessor_ = nullptr;
  QSize designSize_;
  QStringList captionsToFit_;
  std::shared_ptr<std::vector<QPointer<TButton>>> widthSharers_;
  // The caption as given, with its mark.
  QString markedCaption_;
};
