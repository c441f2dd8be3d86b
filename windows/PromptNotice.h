// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>
#include <QPointer>
#include <vector>

#include "bus/DesktopNotices.h"
#include "widgets/Button.h"
#include "widgets/Form.h"

// A prompt that also appears as a notice on the desktop, for someone who is not looking at
// the screen's corner where it opened, or who hears notices through a screen reader. The
// notice goes out when the prompt shows, with its message as the text and its buttons as the
// answers; an answer chosen there presses the button as a click does, and a prompt answered in
// its window takes its notice back. A notice closed without an answer leaves the prompt waiting.
class PromptNotice : public QObject {
 public:
  PromptNotice(TForm* prompt, QLabel* message, std::vector<TButton*> buttons,
               NoticeUrgency urgency);
  ~PromptNotice() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Send();
  void Withdraw();

  TForm* prompt_;
  QLabel* message_;
  std::vector<QPointer<TButton>> buttons_;
  NoticeUrgency urgency_;
  bool sent_ = false;
  QPointer<DesktopNotices> notices_;
  DesktopNotices::Handle handle_ = 0;
};

// The prompt's notice lives and goes with it.
void OfferAsNotice(TForm* prompt, QLabel* message, std::vector<TButton*> buttons,
                   NoticeUrgency urgency);
