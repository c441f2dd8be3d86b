// SPDX-License-Identifier: GPL-3.0-or-later
#include "PromptNotice.h"

#include <QEvent>

#include "EventDispatch.h"

// Repeats a prompt as a desktop notice and carries the answer back to the prompt's buttons. The
// event filter sends the notice at the first showing, and sent_ keeps later ones from sending
// another. Finishing the prompt or destroying this object, which is the prompt's child, withdraws
// it.
PromptNotice::PromptNotice(TForm* prompt, QLabel* message, std::vector<TButton*> buttons,
                           NoticeUrgency urgency)
    : QObject(prompt), prompt_(prompt), message_(message), urgency_(urgency) {
  for (TButton* button : buttons) {
    buttons_.emplace_back(button);
  }
  prompt->installEventFilter(this);
  connect(prompt, &QDialog::finished, this, [this] { Withdraw(); });
}

PromptNotice::~PromptNotice() {
  Withdraw();
}

bool PromptNotice::eventFilter(QObject* watched, QEvent* event) {
  if (watched == prompt_ && event->type() == QEvent::Show && !sent_) {
    sent_ = true;
    Send();
  }
  return false;
}

void PromptNotice::Send() {
  notices_ = DesktopNotices::InUse();
  if (notices_ == nullptr) {
    return;
  }
  Notice notice;
  notice.text = message_->text();
  // As text() reads them: without the access keys' marks, and "&&" already one '&'.
  for (const QPointer<TButton>& button : buttons_) {
    notice.answers << button->text();
  }
  notice.urgency = urgency_;
  notice.soundOfItsOwn = true;  // every prompt opens with its sound
  // The answer is an index into the buttons in the order they were listed. The callback holds its
  // own copy of the guarded pointers, so a button deleted meanwhile reads as null and the answer
  // is dropped.
  handle_ = notices_->Send(std::move(notice), [buttons = buttons_](int answer) {
    TButton* button = buttons.at(static_cast<std::size_t>(answer));
    if (button != nullptr) {
      Dispatch([button] { button->Click(); });
    }
  });
}

void PromptNotice::Withdraw() {
  if (notices_ != nullptr && handle_ != 0) {
    notices_->Withdraw(handle_);
  }
  // Zero marks nothing to withdraw, so a second call does nothing.
  handle_ = 0;
}

void OfferAsNotice(TForm* prompt, QLabel* message, std::vector<TButton*> buttons,
                   NoticeUrgency urgency) {
  new PromptNotice(prompt, message, std::move(buttons), urgency);
}
