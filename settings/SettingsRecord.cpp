// SPDX-License-Identifier: GPL-3.0-or-later
#include "SettingsRecord.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <vector>

#include "Conversion.h"
#include "Exceptions.h"
#include "SessionState.h"
#include "desktop/WindowPlacement.h"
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

// The stored number of a text value, if it holds one.
std::optional<int32_t> StoredNumber(const TRegistry& registry, const char* name) {
  try {
    const std::string text = registry.ReadString(name);
    return text.empty() ? std::nullopt : AsNumber(text);
  } catch (const ERegistryException&) {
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

std::string SetAsideNotice(const TRegistry& registry, const std::string& aside,
                           const std::string& consequence) {
  return "The settings file " + registry.FilePath() + " could not be read. It has been kept as " +
         aside + ", " + consequence;
}

void TellOfSetAsideFile(const TRegistry& registry, const std::string& consequence) {
  if (const auto& aside = registry.SetAsidePath()) {
    ShowErrorBox(SetAsideNotice(registry, *aside, consequence));
  }
}

// A box text that is not a number never replaces a stored number: the next start would
// fail on it.
void WriteBoxText(TRegistry& registry, const char* name, const TEdit& box) {
  const std::string text = box.Text();
  if (!AsNumber(text) && StoredNumber(registry, name)) {
    return;
  }
  registry.WriteString(name, text);
}

}  // namespace

std::exception_ptr LoadSettingsRecord(const SettingsControls& controls) {
  Session.UntakenTotalWork = 0;
  TRegistry registry = UserRecord();
  std::exception_ptr readError;
  if (registry.OpenKey(kKey, false)) {
    WindowPlacement& window = controls.placement;
    try {
      ApplyRegInteger(registry, "Left", window, &WindowPlacement::SetLeft);
      ApplyRegInteger(registry, "Top", window, &WindowPlacement::SetTop);
      ApplyRegInteger(registry, "Width", window, &WindowPlacement::SetWidth);
      ApplyRegInteger(registry, "Height", window, &WindowPlacement::SetHeight);
      Session.FirstRunText = registry.ReadString("FirstRun");
      Session.TotalWorkText = registry.ReadString("TotalWork");
      controls.work.SetText(registry.ReadString("Work"));
      controls.breaks.SetText(registry.ReadString("Break"));
      controls.repeats.SetText(registry.ReadString("Repeat"));
    } catch (const ERegistryException&) {
      readError = std::current_exception();
    }
    window.KeepTitleBarReachable();
    NoteStoredTotal(registry);
    registry.CloseKey();
  }
  TellOfSetAsideFile(registry, "and Pacequill starts as on its first run.");
  return readError;
}

void SaveSettingsRecord(const SettingsControls& controls, SaveReporting reporting) {
  WindowPlacement& window = controls.placement;
  const QRect normal = window.NormalRect();
  Session.TotalWorkText = std::to_string(Session.TotalWorkToSave());
  TRegistry registry = UserRecord();
  const bool opened = registry.OpenKey(kKey, true);
  const std::string consequence = "and the settings are saved in a new one.";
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
  WriteBoxText(registry, "Work", controls.work);
  WriteBoxText(registry, "Break", controls.breaks);
  WriteBoxText(registry, "Repeat", controls.repeats);
  registry.WriteString("FirstRun", "no");
  registry.CloseKey();
}
