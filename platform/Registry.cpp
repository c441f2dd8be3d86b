/*
 * Keeps the whole registry file in memory and works on one open key at a time. OpenKey reads the
 * file afresh; later reads and writes use that copy, and each write saves all of it through
 * Persist. OpenKey must therefore succeed before a value can be found or written. A file that
 * cannot be parsed is moved aside, and the registry then starts empty.
 */
#include "Registry.h"

#include <sys/stat.h>

#include <QDateTime>
#include <QDir>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "AtomicFile.h"
#include "Exceptions.h"

namespace {

constexpr const char* kRoot = "HKEY_CURRENT_USER";

// Outer backslashes are dropped, so "\Software\Pacequill\" and "Software\Pacequill" both give
// "HKEY_CURRENT_USER\Software\Pacequill". An empty key means the root itself.
std::string FullPath(const std::string& key) {
  std::string path = key;
  while (!path.empty() && path.front() == '\\') {
    path.erase(path.begin());
  }
  while (!path.empty() && path.back() == '\\') {
    path.pop_back();
  }
  return path.empty() ? kRoot : std::string(kRoot) + "\\" + path;
}

// The format must hold exactly one %s. A message longer than 511 bytes is cut.
[[noreturn]] void Fail(const char* format, const std::string& name) {
  char text[512];
  std::snprintf(text, sizeof text, format, name.c_str());
  throw ERegistryException(text);
}

}  // namespace

TRegistry::TRegistry() : TRegistry(UserFilePath()) {}

TRegistry::TRegistry(std::string filePath) : filePath_(std::move(filePath)) {}

std::string TRegistry::UserFilePath() {
  const char* configHome = std::getenv("XDG_CONFIG_HOME");
  std::string folder;
  // A relative path in the variable is ignored, as if it were unset.
  if (configHome != nullptr && configHome[0] == '/') {
    folder = configHome;
  } else {
    folder = QDir::homePath().toStdString() + "/.config";
  }
  return folder + "/pacequill/user.reg";
}

TRegistry::FileState TRegistry::ReadFile() {
  // Emptied first, so that no keys from an earlier read remain when this one fails.
  file_ = RegistryFile();
  struct stat status {};
  if (::stat(filePath_.c_str(), &status) != 0) {
    // Only a file that does not exist counts as missing. Any other error must not, or OpenKey
    // would create a new file in place of one that is there.
    return errno == ENOENT ? FileState::Missing : FileState::Unreadable;
  }
  std::ifstream in(filePath_, std::ios::binary);
  if (!in || !S_ISREG(status.st_mode)) {
    return FileState::Unreadable;
  }
  std::ostringstream bytes;
  bytes << in.rdbuf();
  if (in.bad()) {
    return FileState::Unreadable;
  }
  if (std::optional<RegistryFile> parsed = RegistryFile::Parse(bytes.str())) {
    file_ = std::move(*parsed);
    return FileState::Read;
  }
  // Never overwrite what cannot be read: keep it under another name for the user.
  const std::string aside =
      filePath_ + ".bad-" + QDateTime::currentDateTime().toString("yyyyMMdd-HHmmss").toStdString();
  // If the file cannot be moved it stays where it is, and Unreadable keeps OpenKey from writing
  // over it.
  if (std::rename(filePath_.c_str(), aside.c_str()) != 0) {
    return FileState::Unreadable;
  }
  setAsidePath_ = aside;
  return FileState::Missing;
}

bool TRegistry::OpenKey(const std::string& key, bool canCreate) {
  // A failed open leaves no key open, not the one opened before.
  openKey_.reset();
  const FileState state = ReadFile();
  if (state == FileState::Unreadable) {
    return false;
  }
  const std::string path = FullPath(key);
  if (file_.KeyExists(path)) {
    openKey_ = path;
    return true;
  }
  if (!canCreate) {
    return false;
  }
  // The new key is saved at once, and counts as open only when that has succeeded.
  file_.CreateKey(path);
  if (!Persist()) {
    return false;
  }
  openKey_ = path;
  return true;
}

void TRegistry::CloseKey() {
  openKey_.reset();
}

const RegistryValue* TRegistry::Find(const std::string& name) const {
  if (!openKey_) {
    return nullptr;
  }
  const RegistryKey* key = file_.FindKey(*openKey_);
  // An open key may have no section of its own, when only keys below it are listed; it then has no
  // values.
  return key == nullptr ? nullptr : RegistryFile::FindValue(*key, name);
}

bool TRegistry::ValueExists(const std::string& name) const {
  return Find(name) != nullptr;
}

int32_t TRegistry::ReadInteger(const std::string& name) const {
  const RegistryValue* value = Find(name);
  // The size is tested before the type, so a long text gives the first message, not the one about
  // types. Data shorter than four bytes passes, its missing high bytes read as zero.
  if (value == nullptr || value->data.size() > 4) {
    Fail("Failed to get data for '%s'", name);
  }
  if (value->type != RegDword) {
    Fail("Invalid data type for '%s'", name);
  }
  return static_cast<int32_t>(DwordValue(value->data));
}

std::string TRegistry::ReadString(const std::string& name) const {
  const RegistryValue* value = Find(name);
  // Empty data returns before the type is looked at, so it never throws.
  if (value == nullptr || value->data.empty()) {
    return {};
  }
  if (value->type != RegSz && value->type != RegExpandSz) {
    Fail("Invalid data type for '%s'", name);
  }
  return TextUpToNull(value->data);
}

void TRegistry::WriteInteger(const std::string& name, int32_t value) {
  // The cast keeps the bits: -1 is stored as FF FF FF FF and ReadInteger turns it back into -1.
  WriteValue({name, RegDword, DwordData(static_cast<uint32_t>(value))});
}

void TRegistry::WriteString(const std::string& name, const std::string& value) {
  WriteValue({name, RegSz, TextData(value)});
}

void TRegistry::WriteValue(RegistryValue value) {
  // Copied because the value is moved away before the last failure message needs its name.
  const std::string name = value.name;
  if (!openKey_) {
    Fail("Failed to set data for '%s'", name);
  }
  // This copy is put back if saving fails, so that memory never holds a value the disk lacks.
  RegistryFile before = file_;
  RegistryFile::SetValue(file_.CreateKey(*openKey_), std::move(value));
  if (!Persist()) {
    file_ = std::move(before);
    Fail("Failed to set data for '%s'", name);
  }
}

// Writes the complete file, whatever changed. The folder is limited to its owner on each save,
// even if it existed with wider permissions; a failure of that step alone does not stop the save.
bool TRegistry::Persist() {
  const std::string folder = FolderOf(filePath_);
  if (!MakeOwnerOnlyFolder(folder)) {
    return false;
  }
  ::chmod(folder.c_str(), S_IRWXU);
  return ReplaceFileContents(filePath_, file_.Serialise());
}
