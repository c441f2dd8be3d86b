// SPDX-License-Identifier: GPL-3.0-or-later
// What the main window shows of the session: the status word, the clock, the window
// title, the status line, and which commands are available.

#include "Application.h"
#include "SessionState.h"
#include "Unit1.h"

void TForm1::SetStatusWord(StatusWord word) {
  const Rgb colour = StatusWordColour(word);
  Label4->SetFontColour(QColor(colour.red, colour.green, colour.blue));
  Label4->SetCaption(StatusWordText(word));
  CoolTrayIcon1->HintSourceChanged();
  emit StatusChanged();
}

void TForm1::SetClockText(const std::string& text) {
  Session.ClockText = text;
  Label5->SetCaption(text);
  CoolTrayIcon1->HintSourceChanged();
  emit StatusChanged();
}

void TForm1::SetWindowTitle(TitlePhase phase) {
  Application->SetTitle(WindowTitle(Session.ClockText, phase));
}

void TForm1::ShowStatusLine() {
  StatusBar1->SetPanelText(Session.CurrentStatusLine());
  emit StatusChanged();
}

void TForm1::SetWorkCommand(bool enabled) {
  btnWork->setEnabled(enabled);
  Work1->setEnabled(enabled);
}

void TForm1::SetBreakCommand(bool enabled) {
  btnBreak->setEnabled(enabled);
  Takeabreak1->setEnabled(enabled);
}

void TForm1::SetPauseCommand(bool enabled) {
  btnPause->setEnabled(enabled);
  Pause1->setEnabled(enabled);
}

// The button's access key follows its caption: Alt+P pauses, Alt+U resumes.
void TForm1::SetPauseCaption(const char* caption) {
  const QString shown(caption);
  btnPause->SetCaption(shown == "Resume" ? "Res&ume" : "&" + shown);
  Pause1->setText(caption);
}

void TForm1::SetEditBoxes(bool enabled) {
  Edit1->setEnabled(enabled);
  Edit2->setEnabled(enabled);
  Edit3->setEnabled(enabled);
}
