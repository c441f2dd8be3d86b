// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/SqliteLibrary.h"

#include <dlfcn.h>

#include <optional>

namespace {

// Loads the SQLite library at run time and collects the addresses of the functions the program
// calls in one table. Open() finds the library and has Resolve() look up each function by name,
// typed by the table's own field. Load() keeps the outcome, so later callers share the same table.
template <class Function>
bool Resolve(void* library, const char* name, Function& function) {
  // A name that the library does not export leaves a null pointer, which is reported as failure.
  function = reinterpret_cast<Function>(dlsym(library, name));
  return function != nullptr;
}

std::optional<SqliteLibrary> Open() {
  void* library = dlopen("libsqlite3.so.0", RTLD_NOW | RTLD_LOCAL);
  if (library == nullptr) {
    return std::nullopt;
  }
  SqliteLibrary functions{};
  if (!Resolve(library, "sqlite3_open_v2", functions.open_v2) ||
      !Resolve(library, "sqlite3_close_v2", functions.close_v2) ||
      !Resolve(library, "sqlite3_exec", functions.exec) ||
      !Resolve(library, "sqlite3_prepare_v2", functions.prepare_v2) ||
      !Resolve(library, "sqlite3_step", functions.step) ||
      !Resolve(library, "sqlite3_reset", functions.reset) ||
      !Resolve(library, "sqlite3_finalize", functions.finalize) ||
      !Resolve(library, "sqlite3_bind_int64", functions.bind_int64) ||
      !Resolve(library, "sqlite3_bind_text", functions.bind_text) ||
      !Resolve(library, "sqlite3_column_int64", functions.column_int64) ||
      !Resolve(library, "sqlite3_column_text", functions.column_text) ||
      !Resolve(library, "sqlite3_busy_timeout", functions.busy_timeout) ||
      !Resolve(library, "sqlite3_errmsg", functions.errmsg) ||
      !Resolve(library, "sqlite3_extended_errcode", functions.extended_errcode)) {
    // One missing function makes the whole load fail, so a returned table has no null entries.
    return std::nullopt;
  }
  return functions;
}

}  // namespace

const SqliteLibrary* SqliteLibrary::Load() {
  // Initialised on the first call, even with several threads calling; a failure is kept too, and
  // not tried again.
  static const std::optional<SqliteLibrary> loaded = Open();
  return loaded ? &*loaded : nullptr;
}
