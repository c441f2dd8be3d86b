// SPDX-License-Identifier: GPL-3.0-or-later
#include "SettingsRecord.h"

#include <QCoreApplication>
#include <QStringList>
#include <algorithm>
#include <cstdio>
#include <optional>
#include <vector>

#include "Conversion.h"
#include "EnteredNumbers.h"
#include "Exceptions.h"
#include "SessionState.h"
#include "desktop/WindowPlacement.h"
#include "store/RecordLock.h"
#include "store/Registry.h"
#include "widgets/Edit.h"
#include "widgets/MessageBoxes.h"

namespace {

constexpr const char* kKey = "Software\\Fennimark\\Pacequill\\1.0";

// The user's record, knowing the values that every save writes: their size is the program's
// own, and not what the record's size limit is about.
TRegistry UserRecord() {
  TRegistry registry;
  registry.SetOwnValues(
      {"Left", "Top", "Width", "Height", "TotalWork", "Work", "Break", "Repeat", "FirstRun"});
  return registry;
}

// A value that the record does not hold leaves the window where and as large as the system
// makes it.
void ApplyRegInteger(const TRegistry& registry, const char* name, WindowPlacement& window,
                     void (WindowPlacement::*apply)(int)) {
  if (registry.ValueExists(name)) {
    (window.*apply)(registry.ReadInteger(name));
  }
}

std::optional<int32_t> AsNumber(const std::string& text) {
  try {
    return StrToInt(text);
  } catch (const EConvertError&) {
    return std::nullopt;
  }
}

// Start-up takes the stored total in only when every read and conversion before it
// succeeds; until it does, the save still counts from it. A total that is no number is
// replaced at the save, so the file that holds it is kept aside for the user first.
void NoteStoredTotal(TRegistry& registry) {
  std::optional<std::string> text;
  try {
    text = registry.ReadString("TotalWork");
  } catch (const ERegistryException&) {
  }
  if (text && text->empty()) {
    return;
  }
  if (const std::optional<int32_t> total = text ? AsNumber(*text) : std::nullopt) {
    Session.UntakenTotalWork = std::max(*total, 0);
  } else {
    registry.KeepCopyAside();
  }
}

// Set-aside files that a quiet save found, for the next save that may show a box.
std::vector<std::string> untoldSetAsides;

// What follows from a settings file that could not be read.
enum class SetAsideConsequence { StartsAfresh, SavedInANewOne };

std::string SetAsideNotice(const TRegistry& registry, const std::string& aside,
                           SetAsideConsequence consequence) {
  const char* text =
      consequence == SetAsideConsequence::StartsAfresh
          ? QT_TRANSLATE_NOOP("SettingsRecord",
                              "The settings file %1 could not be read. It has been kept as %2, "
                              "and Pacequill starts as on its first run.")
          : QT_TRANSLATE_NOOP("SettingsRecord",
                              "The settings file %1 could not be read. It has been kept as %2, "
                              "and the settings are saved in a new one.");
  return QCoreApplication::translate("SettingsRecord", text)
      .arg(QString::fromStdString(registry.FilePath()), QString::fromStdString(aside))
      .toStdString();
}

void TellOfSetAsideFile(const TRegistry& registry, SetAsideConsequence consequence) {
  if (const auto& aside = registry.SetAsidePath()) {
    ShowErrorBox(SetAsideNotice(registry, *aside, consequence));
  }
}

// A stored number that the box would not apply is left out, so that the start goes on with
// the box's default, and why is noted. The empty text and "0" are loaded, for the box's
// change rule to make them 1.
void LoadNumber(const TRegistry& registry, const char* name, TEdit& box,
                std::vector<std::string>& leftOut) {
  const std::string text = registry.ReadString(name);
  if (!text.empty() && text != "0") {
    try {
      EnteredNumber(text);
    } catch (const EConvertError& error) {
      leftOut.push_back(std::string(name) + ": " + error.what());
      return;
    }
  }
  box.SetText(text);
}

// The file is kept aside before the save replaces the numbers that it held.
void TellOfNumbersLeftOut(const TRegistry& registry, const std::vector<std::string>& reasons) {
  QStringList why;
  for (const std::string& reason : reasons) {
    why << QString::fromStdString(reason);
  }
  const bool one = reasons.size() == 1;
  const std::optional<std::string> aside = registry.KeepCopyAside();
  const char* text = nullptr;
  if (aside) {
    text =
        one ? QT_TRANSLATE_NOOP("SettingsRecord",
                                "The settings file %1 holds a number that Pacequill does not "
                                "take (%2). It has been kept as %3, and the default is used in "
                                "its place.")
            : QT_TRANSLATE_NOOP("SettingsRecord",
                                "The settings file %1 holds numbers that Pacequill does not take "
                                "(%2). It has been kept as %3, and the defaults are used in "
                                "their place.");
  } else {
    text =
        one ? QT_TRANSLATE_NOOP("SettingsRecord",
                                "The settings file %1 holds a number that Pacequill does not "
                                "take (%2). The default is used in its place.")
            : QT_TRANSLATE_NOOP("SettingsRecord",
                                "The settings file %1 holds numbers that Pacequill does not take "
                                "(%2). The defaults are used in their place.");
  }
  //: Between the reasons why numbers of the settings file are not taken.
  const QString separator = QCoreApplication::translate("SettingsRecord", "; ");
  ShowErrorBox(QCoreApplication::translate("SettingsRecord", text)
                   .arg(QString::fromStdString(registry.FilePath()), why.join(separator),
                        QString::fromStdString(aside.value_or("")))
                   .toStdString());
}

// A number of this run that was never applied (none is until start-up applies the boxes)
// leaves the stored one as it is.
void WriteAppliedNumber(TRegistry& registry, const char* name, int32_t applied) {
  if (applied >= kLeastEnteredNumber && applied <= kGreatestEnteredNumber) {
    registry.WriteString(name, std::to_string(applied));
  }
}

// Another copy that has taken the record's lock since this one took it (after its lock file
// or the settings folder was removed or replaced) counts its own total in the record: a save
// from here would put this run's total over it.
bool LockStillHeld(SaveReporting reporting) {
  RecordLock* lock = RecordLock::Current();
  if (lock == nullptr || lock->Confirm()) {
    return true;
  }
  const QString reason = QString::fromStdString(lock->Reason());
  std::fprintf(
      stderr, "pacequill: %s\n",
      qPrintable(QCoreApplication::translate("SettingsRecord", "the settings were not saved: %1")
                     .arg(reason)));
  if (reporting == SaveReporting::InBoxes) {
    throw ERegistryException(
        QCoreApplication::translate("SettingsRecord", "The settings were not saved: %1")
            .arg(reason)
            .toStdString());
  }
  return false;
}

}  // namespace

std::exception_ptr LoadSettingsRecord(const SettingsControls& controls) {
  Session.UntakenTotalWork = 0;
  TRegistry registry = UserRecord();
  std::exception_ptr readError;
  std::vector<std::string> leftOut;
  if (registry.OpenKey(kKey, false)) {
    WindowPlacement& window = controls.placement;
    try {
      ApplyRegInteger(registry, "Left", window, &WindowPlacement::SetLeft);
      ApplyRegInteger(registry, "Top", window, &WindowPlacement::SetTop);
      ApplyRegInteger(registry, "Width", window, &WindowPlacement::SetWidth);
      ApplyRegInteger(registry, "Height", window, &WindowPlacement::SetHeight);
      Session.FirstRunText = registry.ReadString("FirstRun");
      Session.TotalWorkText = registry.ReadString("TotalWork");
      LoadNumber(registry, "Work", controls.work, leftOut);
      LoadNumber(registry, "Break", controls.breaks, leftOut);
      LoadNumber(registry, "Repeat", controls.repeats, leftOut);
    } catch (const ERegistryException&) {
      readError = std::current_exception();
    }
    window.KeepTitleBarReachable();
    NoteStoredTotal(registry);
    if (!leftOut.empty()) {
      TellOfNumbersLeftOut(registry, leftOut);
    }
    registry.CloseKey();
  }
  TellOfSetAsideFile(registry, SetAsideConsequence::StartsAfresh);
  return readError;
}

void SaveSettingsRecord(WindowPlacement& window, SaveReporting reporting) {
  if (!LockStillHeld(reporting)) {
    return;
  }
  const QRect normal = window.NormalRect();
  Session.TotalWorkText = std::to_string(Session.TotalWorkToSave());
  TRegistry registry = UserRecord();
  const bool opened = registry.OpenKey(kKey, true);
  const SetAsideConsequence consequence = SetAsideConsequence::SavedInANewOne;
  if (reporting == SaveReporting::Quietly) {
    if (const auto& aside = registry.SetAsidePath()) {
      const std::string notice = SetAsideNotice(registry, *aside, consequence);
      std::fprintf(stderr, "pacequill: %s\n", notice.c_str());
      untoldSetAsides.push_back(notice);
    }
  } else {
    std::vector<std::string> untold;
    untold.swap(untoldSetAsides);
    for (const std::string& notice : untold) {
      ShowErrorBox(notice);
    }
    TellOfSetAsideFile(registry, consequence);
  }
  // A window that never showed and was given no place has none to keep: the system places
  // it at the next start. Where the platform cannot tell the window's place, the stored one
  // stays as it was. Without the key, "Left" is still the value that fails.
  if ((window.HasPlace() && WindowPlacement::PositionKnown()) || !opened) {
    registry.WriteInteger("Left", normal.left());
    registry.WriteInteger("Top", normal.top());
  }
  registry.WriteInteger("Width", normal.width());
  registry.WriteInteger("Height", normal.height());
  registry.WriteString("TotalWork", Session.TotalWorkText);
  WriteAppliedNumber(registry, "Work", Session.WorkMinutes);
  WriteAppliedNumber(registry, "Break", Session.BreakMinutes);
  WriteAppliedNumber(registry, "Repeat", Session.RepeatCount);
  registry.WriteString("FirstRun", "no");
  registry.CloseKey();
}
