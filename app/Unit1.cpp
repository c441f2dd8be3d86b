// SPDX-License-Identifier: GPL-3.0-or-later
#include "Unit1.h"

#include <cstdio>

#include "Application.h"
#include "Conversion.h"
#include "EnteredNumbers.h"
#include "HistoryDatabase.h"
#include "SessionState.h"
#include "SettingsRecord.h"
#include "StandardError.h"
#include "widgets/MessageBoxes.h"

// Drives the main window's work-and-break session from its creation to its last save. The
// constructor builds the components and binds their handlers; FormCreate then loads the settings,
// applies them and lets the command line override them. Edits in the number boxes only mark the
// session as changed, and Apply copies them into it. At the end the counting period is closed in
// the history before the settings are saved.
TForm1* Form1 = nullptr;

TForm1::TForm1()
    : history_(std::make_unique<HistoryRecord>(
          HistoryDatabase::DefaultPath(),
          [this](HistoryWriter::Trouble trouble, const std::string& detail) {
            TellHistoryTrouble(trouble, detail);
          })) {
  // The components must exist before BindHandlers sets callbacks through their pointers.
  CreateComponents();
  midnight_ = new QTimer(this);
  midnight_->setSingleShot(true);
  connect(midnight_, &QTimer::timeout, this, [this] { ShowState(); });
  BindHandlers();
}

// The handlers that change the session show its state once they have run.
void TForm1::BindHandlers() {
  btnApply->OnClick = Showing(&TForm1::btnApplyClick);
  Edit1->OnChange = Showing(&TForm1::Edit1Change);
  Edit2->OnChange = Showing(&TForm1::Edit2Change);
  Edit3->OnChange = Showing(&TForm1::Edit3Change);
  Edit1->OnKeyPress = [this](char& key) { Edit1KeyPress(key); };
  Edit2->OnKeyPress = [this](char& key) { Edit2KeyPress(key); };
  Edit3->OnKeyPress = [this](char& key) { Edit3KeyPress(key); };
  // A button and its menu item share one handler, so both commands act the same.
  btnWork->OnClick = Work1->OnClick = Showing(&TForm1::btnWorkClick);
  btnBreak->OnClick = Takeabreak1->OnClick = Showing(&TForm1::btnBreakClick);
  btnPause->OnClick = Pause1->OnClick = Showing(&TForm1::btnPauseClick);
  btnReset->OnClick = Reset1->OnClick = Showing(&TForm1::btnResetClick);
  About1->OnClick = [this] { About1Click(); };
  History1->OnClick = [this] { History1Click(); };
  TimerWork->OnTimer = Showing(&TForm1::TimerWorkTimer);
  TimerBreak->OnTimer = Showing(&TForm1::TimerBreakTimer);
  TimerWorkLonger->OnTimer = Showing(&TForm1::TimerWorkLongerTimer);
  Exit1->OnClick = [this] { Exit1Click(); };
  ShowWindow1->OnClick = [this] { ShowWindow1Click(); };
  Harrowin1->OnClick = [this] { Harrowin1Click(); };
  CoolTrayIcon1->OnDblClick = [this] { CoolTrayIcon1DblClick(); };
  CoolTrayIcon1->OnMouseEnter = [this] { CoolTrayIcon1BalloonHintShow(); };
  CoolTrayIcon1->OnAreaGone = [this] { ComeBackFromTheTray(); };
}

void TForm1::FormCreate() {
  const StateShownAtEnd shown(*this);
  // A record that could not be read in full is reported once the window is ready,
  // unless a later step fails and is reported instead.
  const std::exception_ptr loadError = LoadSettingsRecord(SettingsRecordControls());

  if (Session.FirstRunText.empty()) {
    Session.FirstRunText = "yes";
  }
  // A record without a total counts as zero, which gives the conversion below a number to read.
  if (Session.TotalWorkText.empty()) {
    Session.TotalWorkText = "0";
  }
  Session.SessionsDone = 0;
  Session.EnterPhase(Phase::Ready);
  Session.NumbersChanged = false;
  ApplyEnteredNumbers();
  Session.Word = StatusWord::Ready;
  Session.Clock = {};
  const int32_t storedTotal = StrToInt(Session.TotalWorkText);
  // A total of zero or less is not taken in, and the status line is not rebuilt for it here.
  if (storedTotal > 0) {
    Session.TakeInStoredTotal(storedTotal);
    Session.RebuildStatusLine();
  }
  btnApply->Click();
  if (Session.FirstRunText == "yes") {
    Placement().SetHeight(FirstRunHeight);
    Placement().SetWidth(FirstRunWidth);
  }
  // This follows the loaded settings, so that numbers given at the start replace the stored ones.
  TakeCommandLine();

  if (loadError) {
    std::rethrow_exception(loadError);
  }
}

void TForm1::FormDestroy() {
  // The period that counted ends with the program; its row is written first, since a box of
  // the last save may wait long for an answer.
  EndInHistory(endOfRun_.value_or(PeriodEnding::Exit));
  history_->Finish(kHistoryFinishLimit);
  if (Application->EndsUnattended()) {
    SaveQuietly();
  } else {
    SaveSettingsRecord(Placement());
  }
}

void TForm1::SaveNowAndThen() {
  constexpr int32_t kSecondsBetweenSaves = 120;
  // Saves when this run's work seconds are a multiple of 120: at 240 it saves, at 241 it does not.
  if (Session.RunWorkSeconds % kSecondsBetweenSaves == 0) {
    SaveQuietly();
  }
}

// Ends like FormDestroy, but always saves quietly, as a lost display leaves no place for a box.
void TForm1::FormProcessEnds() {
  EndInHistory(PeriodEnding::LostDisplay);
  history_->Finish(kHistoryFinishLimit);
  SaveQuietly();
}

void TForm1::SaveQuietly() {
  history_->Keep();
  // A standard exception from the settings save becomes a line on standard error, so the caller
  // carries on.
  try {
    SaveSettingsRecord(Placement(), SaveReporting::Quietly);
  } catch (const std::exception& error) {
    TellOnStandardError(
        tr("the settings could not be saved: %1").arg(QString::fromStdString(error.what())));
  }
}

SettingsControls TForm1::SettingsRecordControls() {
  return {Placement(), *Edit1, *Edit2, *Edit3};
}

void TForm1::TakeCommandLine() {
  const int count = Application->ParamCount();
  if (count == 0) {
    return;
  }
  // With 25 as the only argument the numbers become 25, 1 and 1: EditChange turns an empty text
  // into 1. The Apply click below is what carries them into the session.
  Edit1->SetText(Application->ParamStr(1));
  Edit2->SetText(Application->ParamStr(2));
  Edit3->SetText(Application->ParamStr(3));
  switch (count) {
    case 1:
      Edit1->SetText(Application->ParamStr(1));
      btnApply->Click();
      break;
    case 2:
      Edit2->SetText(Application->ParamStr(2));
      btnApply->Click();
      break;
    case 3:
      Edit3->SetText(Application->ParamStr(3));
      btnApply->Click();
      break;
    // More than three arguments end the program after a message, without a click on Apply.
    default:
      ShowMessage(tr("Invalid Parameters").toStdString());
      Application->Terminate();
      break;
  }
}

void TForm1::ApplyEnteredNumbers() {
  Session.WorkMinutes = EnteredNumber(Edit1->Text());
  Session.BreakMinutes = EnteredNumber(Edit2->Text());
  Session.RepeatCount = EnteredNumber(Edit3->Text());
}

void TForm1::btnApplyClick() {
  ApplyEnteredNumbers();
  Session.NumbersChanged = false;
  Session.Word = StatusWord::Ready;
  Session.Clock = {};
}

void TForm1::Edit1Change() {
  EditChange(Edit1);
}
void TForm1::Edit2Change() {
  EditChange(Edit2);
}
void TForm1::Edit3Change() {
  EditChange(Edit3);
}

void TForm1::EditChange(TEdit* box) {
  Session.NumbersChanged = true;
  Session.Word = StatusWord::ClickApply;
  Session.Clock = {};
  // SetText may lead back into this handler; "1" passes both tests, so that stops after one round.
  if (box->Text().empty()) {
    box->SetText("1");
  }
  if (box->Text() == "0") {
    box->SetText("1");
  }
}

void TForm1::Edit1KeyPress(char& key) {
  FilterDigits(key);
}
void TForm1::Edit2KeyPress(char& key) {
  FilterDigits(key);
}
void TForm1::Edit3KeyPress(char& key) {
  FilterDigits(key);
}

// Works through the reference: digits and backspace pass unchanged, while a letter or a minus sign
// becomes 0.
void TForm1::FilterDigits(char& key) {
  if (key != '\b' && (key < '0' || key > '9')) {
    key = 0;
  }
}
