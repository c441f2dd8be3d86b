// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>
#include <string>
#include <utility>

#include <QPointer>

#include "ClockTexts.h"
#include "HistoryRecord.h"
#include "ModalWindow.h"
#include "SessionPhase.h"
#include "SettingsRecord.h"
#include "StatusWord.h"
#include "Timer.h"
#include "bus/StatusAdaptor.h"
#include "desktop/TrayIcon.h"
#include "desktop/WindowPlacement.h"
#include "widgets/Button.h"
#include "widgets/Edit.h"
#include "widgets/Label.h"
#include "widgets/MainForm.h"
#include "widgets/MenuItem.h"
#include "widgets/StatusBar.h"

// The main window's size on the first start.
inline constexpr int FirstRunWidth = 433;
inline constexpr int FirstRunHeight = 189;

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
  TMenuItem* History1;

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
  void History1Click();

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

  // Shows the session's state (SessionState) on every face: which commands and timers are
  // enabled, the Pause command's caption, the status word, the clock, the status line, the
  // window title, the tray's tooltip and what the bus tells. Only what changed is touched.
  void ShowState();
  // What the bus tells, as last shown.
  SessionStatus CurrentStatus() const;

  // The record of the user's days, which the History window shows.
  HistoryRecord& History() { return *history_; }
  // A signal ends the program: its periods end so in the record.
  void EndsBySignal();
  // Somebody asks for today's figures: from now on they are read and shown on the bus.
  void WantToday();

  // What the prompts and the reset warning do to the session, each shown once done.
  void BeginWorkingLonger();
  void BeginLongerBreak();
  void ResetToDefaults();
  void CarryOnAfterReset();

 signals:
  // What the bus tells of the session has changed.
  void StatusChanged(const SessionStatus& status);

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
  void TakeCommandLine();
  void EndWorkPeriod();
  // Shows the state when the outermost command goes out of scope: at its end, also when it
  // failed part-way. Commands that it gives on its way (Reset's Pause, the boxes' changes)
  // show nothing of their own, so that nobody is told a state half-way through.
  class StateShownAtEnd {
   public:
    explicit StateShownAtEnd(TForm1& form) : form_(form) { ++form_.commandsUnderway_; }
    ~StateShownAtEnd() {
      if (--form_.commandsUnderway_ == 0) {
        form_.ShowState();
      }
    }
    StateShownAtEnd(const StateShownAtEnd&) = delete;
    StateShownAtEnd& operator=(const StateShownAtEnd&) = delete;

   private:
    TForm1& form_;
  };
  // A handler for the layer to run, which shows the state once it has run.
  template <class... Arguments>
  std::function<void(Arguments...)> Showing(void (TForm1::*handler)(Arguments...)) {
    return [this, handler](Arguments... arguments) {
      const StateShownAtEnd shown(*this);
      (this->*handler)(arguments...);
    };
  }
  // The state is shown first: a sound or a modal window holds the program until it ends.
  void PlaySoundShown(const char* fileName);
  // The commands given inside the window's own loop are commands of their own.
  template <class Window>
  void ShowModalShown(Window*& shown) {
    ShowState();
    const int underway = std::exchange(commandsUnderway_, 0);
    ShowModalWindow(shown, this);
    commandsUnderway_ = underway;
  }
  void BringWindowBack();
  // A window hidden in a notification area that has gone could not be brought back: it
  // comes back minimised, on the taskbar.
  void ComeBackFromTheTray();
  // While work is counted the record is saved every few minutes, so that a killed program
  // or a power cut loses little of it.
  void SaveNowAndThen();

  // The period that counts or is held ends so in the record of the user's days.
  void EndInHistory(PeriodEnding ending);
  // The record's troubles, told once each.
  void TellHistoryTrouble(HistoryWriter::Trouble trouble, const std::string& detail);
  // What today holds, on the bus.
  void ShowTodayOnBus(SessionStatus& status);

  // How long the end of the program waits for the record of the user's days to be written;
  // what is left then is kept for the next start.
  static constexpr std::chrono::milliseconds kHistoryFinishLimit{1500};

  WindowPlacement* placement_ = nullptr;
  std::unique_ptr<HistoryRecord> history_;
  // How this run ends, once known.
  std::optional<PeriodEnding> endOfRun_;
  QPointer<QWidget> historyWindow_;
  bool todayWanted_ = false;
  // Today's figures begin again at local midnight, also while nothing counts.
  QTimer* midnight_ = nullptr;
  // What the faces show now, so that ShowState touches only what changed.
  struct Faces {
    bool shownOnce = false;
    AvailableCommands commands;
    Period counting = Period::None;
    PauseState pause = PauseState::None;
    std::optional<StatusWord> word;
    QString wordText;
    ClockReading clock;
    QString clockText;
    std::optional<TitleShown> title;
    std::optional<StatusLineFigures> statusLine;
    SessionStatus status;
  };
  Faces faces_;
  int commandsUnderway_ = 0;
};

extern TForm1* Form1;
