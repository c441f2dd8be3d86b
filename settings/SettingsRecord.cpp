#include "SettingsRecord.h"

#include "Edit.h"
#include "Exceptions.h"
#include "MessageBoxes.h"
#include "Registry.h"
#include "SessionState.h"
#include "WindowPlacement.h"

namespace {

constexpr const char* kKey = "Software\\Fennimark\\Pacequill\\1.0";

int32_t ReadRegInteger(const TRegistry& registry, const char* name, int32_t fallback) {
  return registry.ValueExists(name) ? registry.ReadInteger(name) : fallback;
}

void TellOfSetAsideFile(const TRegistry& registry) {
  if (const auto& aside = registry.SetAsidePath()) {
    ShowErrorBox("The settings file " + registry.FilePath() +
                 " could not be read. It has been kept as " + *aside +
                 ", and Pacequill starts as on its first run.");
  }
}

}  // namespace

std::exception_ptr LoadSettingsRecord(const SettingsControls& controls) {
  TRegistry registry;
  std::exception_ptr readError;
  if (registry.OpenKey(kKey, false)) {
    try {
      WindowPlacement& window = controls.placement;
      window.SetLeft(ReadRegInteger(registry, "Left", window.Left()));
      window.SetTop(ReadRegInteger(registry, "Top", window.Top()));
      window.SetWidth(ReadRegInteger(registry, "Width", window.Width()));
      window.SetHeight(ReadRegInteger(registry, "Height", window.Height()));
      Session.FirstRunText = registry.ReadString("FirstRun");
      Session.TotalWorkText = registry.ReadString("TotalWork");
      controls.work.SetText(registry.ReadString("Work"));
      controls.breaks.SetText(registry.ReadString("Break"));
      controls.repeats.SetText(registry.ReadString("Repeat"));
    } catch (const ERegistryException&) {
      readError = std::current_exception();
    }
    registry.CloseKey();
  }
  TellOfSetAsideFile(registry);
  return readError;
}

void SaveSettingsRecord(const SettingsControls& controls) {
  const QRect normal = controls.placement.NormalRect();
  Session.TotalWorkText = std::to_string(Session.TotalWorkSeconds);
  TRegistry registry;
  registry.OpenKey(kKey, true);
  registry.WriteInteger("Left", normal.left());
  registry.WriteInteger("Top", normal.top());
  registry.WriteInteger("Width", normal.width());
  registry.WriteInteger("Height", normal.height());
  registry.WriteString("TotalWork", Session.TotalWorkText);
  registry.WriteString("Work", controls.work.Text());
  registry.WriteString("Break", controls.breaks.Text());
  registry.WriteString("Repeat", controls.repeats.Text());
  registry.WriteString("FirstRun", "no");
  registry.CloseKey();
}
