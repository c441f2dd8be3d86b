// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>
#include <string>

#include "ClockTexts.h"
#include "SettingsRecord.h"
#include "StatusWord.h"
#include "Timer.h"
#include "desktop/TrayIcon.h"
#include "desktop/WindowPlacement.h"
#include "widgets/Button.h"
#include "widgets/Edit.h"
#include "widgets/Label.h"
#include "widgets/MainForm.h"
#include "widgets/MenuItem.h"
#include "widgets/StatusBar.h"

// The main window: the three numbers, the four session commands, the status word, the
// clock and the status line, the tray icon with its menu, and the three period timers.
class TForm1 : public TMainForm {
  Q_OBJECT

 public:
  TForm1();

  TPopupMenu* PopupMenu1;
  TCoolTrayIcon* CoolTrayIcon1;
  TTimer* TimerWork;
  TTimer* TimerBreak;
  TMenuItem* Exit1;
  TMenuItem* About1;
  TMenuItem* Work1;
  TMenuItem* Takeabreak1;
  TMenuItem* N1;
  TMenuItem* N2;
  TMenuItem* N3;
  TMenuItem* Harrowin1;
  TMenuItem* Reset1;
  TMenuItem* N4;
  TButton* btnApply;
  TButton* btnWork;
  TButton* btnBreak;
  TButton* btnReset;
  TEdit* Edit1;
  TEdit* Edit2;
  TEdit* Edit3;
  TLabel* Label1;
  TLabel* Label2;
  TLabel* Label3;
  TMenuItem* N5;
  TMenuItem* ShowWindow1;
  TLabel* Label4;
  TLabel* Label5;
  TButton* btnPause;
  TMenuItem* Pause1;
  TStatusBar* StatusBar1;
  TTimer* TimerWorkLonger;

  void FormCreate() override;
  void FormDestroy() override;
  void FormProcessEnds() override;

  void btnApplyClick();
  void Edit1Change();
  void Edit2Change();
  void Edit3Change();
  void Edit1KeyPress(char& key);
  void Edit2KeyPress(char& key);
  void Edit3KeyPress(char& key);

  void btnWorkClick();
  void btnBreakClick();
  void TimerWorkTimer();
  void TimerBreakTimer();
  void TimerWorkLongerTimer();
  void btnPauseClick();
  void btnResetClick();
  void About1Click();

  void FormCloseQuery(bool& canClose) override;
  void WMQuerySessionEnd(TWMQueryEndSession& message) override;
  void WMSessionEnd(TWMEndSession& message) override;
  void Exit1Click();
  void CoolTrayIcon1DblClick();
  void ShowWindow1Click();
  void Harrowin1Click();
  void CoolTrayIcon1BalloonHintShow();

  // The outer rectangle of the window, as the settings keep it.
  WindowPlacement& Placement() { return *placement_; }
  // A save that nobody is there to answer (the periodic one, the session manager's
  // checkpoint) reports its failure on standard error, never in a box.
  void SaveQuietly();

  // Each command is a button and its tray item, enabled and disabled together.
  void SetWorkCommand(bool enabled);
  void SetBreakCommand(bool enabled);
  void SetPauseCommand(bool enabled);
  void SetPauseCaption(const char* caption);
  // The three numbers can be changed only while no period runs.
  void SetEditBoxes(bool enabled);

  void SetStatusWord(StatusWord word);
  void SetClockText(const std::string& text);
  void SetWindowTitle(TitlePhase phase);

  // Starting a period ends any other period and a pause that holds one, so that one period
  // timer at most runs and a later Resume never starts a second one. A pause given while
  // nothing ran holds nothing and stays.
  void EndOtherPeriodsThan(TTimer* starting);

 signals:
  // What the status word, the clock or the status line shows may have changed.
  void StatusChanged();

 protected:
  // The tray menu, with its enabled commands, also as the main window's context menu (the
  // right button, the Menu key, Shift+F10), so that every command is within the keyboard's
  // reach where no tray is, or where no keyboard reaches it.
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  void CreateComponents();
  SettingsControls SettingsRecordControls();
  void BindHandlers();
  void ApplyEnteredNumbers();
  void EditChange(TEdit* box);
  static void FilterDigits(char& key);
  void ShowStatusLine();
  void TakeCommandLine();
  void EndWorkPeriod();
  void BringWindowBack();
  // A window hidden in a notification area that has gone could not be brought back: it
  // comes back minimised, on the taskbar.
  void ComeBackFromTheTray();
  // While work is counted the record is saved every few minutes, so that a killed program
  // or a power cut loses little of it.
  void SaveNowAndThen();

  WindowPlacement* placement_ = nullptr;
};

extern TForm1* Form1;
