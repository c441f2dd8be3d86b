// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/CanberraLibrary.h"

#include <dlfcn.h>

#include <optional>

namespace {

// Opens the sound library at run time and fills a table with the functions the player calls, each
// looked up by name and cast to the type of the field that receives it. A single failed lookup
// discards the whole table, so a caller has one pointer to test and then may call any field.
template <class Function>
bool Resolve(void* library, const char* name, Function& function) {
  function = reinterpret_cast<Function>(dlsym(library, name));
  return function != nullptr;
}

std::optional<CanberraLibrary> Open() {
  // The library stays loaded until the process ends: its threads may still run.
  void* library = dlopen("libcanberra.so.0", RTLD_NOW | RTLD_LOCAL);
  if (library == nullptr) {
    return std::nullopt;
  }
  CanberraLibrary functions{};
  if (!Resolve(library, "ca_context_create", functions.context_create) ||
      !Resolve(library, "ca_context_destroy", functions.context_destroy) ||
      !Resolve(library, "ca_context_change_props", functions.context_change_props) ||
      !Resolve(library, "ca_context_play_full", functions.context_play_full) ||
      !Resolve(library, "ca_context_cancel", functions.context_cancel) ||
      !Resolve(library, "ca_proplist_create", functions.proplist_create) ||
      !Resolve(library, "ca_proplist_sets", functions.proplist_sets) ||
      !Resolve(library, "ca_proplist_destroy", functions.proplist_destroy)) {
    return std::nullopt;
  }
  return functions;
}

}  // namespace

const CanberraLibrary* CanberraLibrary::Load() {
  // Initialised by the first caller, with any others waiting, so a failed load is remembered as
  // well and is not tried again.
  static const std::optional<CanberraLibrary> loaded = Open();
  return loaded ? &*loaded : nullptr;
}
