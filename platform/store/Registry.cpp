// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/Registry.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <cstdio>

#include "Exceptions.h"
#include "UserFolders.h"
#include "store/AsideName.h"
#include "store/AtomicFile.h"
#include "store/RegularFile.h"

namespace {

// Keeps settings values in one text file and edits them through a record held in memory. OpenKey
// first checks that a save could succeed, then loads the whole file and remembers one key's full
// path. Reads and writes work on that record, and CloseKey writes it back in a single replacement
// if anything changed. A file that is too large or cannot be parsed is renamed out of the way and
// then counts as missing. While no key is open, reads find no value and writes throw.
constexpr const char* kRoot = "HKEY_CURRENT_USER";

// Backslashes at either end do not count: "\Software\App\" becomes
// "HKEY_CURRENT_USER\Software\App", and a key of nothing but backslashes gives the root alone.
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

// The errors of the registry, each naming the value that failed.
enum class Failure { SetData, GetData, DataType };

// The texts are marked for translation here and looked up when thrown. A new Failure needs its own
// case, or text is still null at the lookup.
[[noreturn]] void Fail(Failure failure, const std::string& name) {
  const char* text = nullptr;
  switch (failure) {
    case Failure::SetData:
      text = QT_TRANSLATE_NOOP("Registry", "Failed to set data for '%1'");
      break;
    case Failure::GetData:
      text = QT_TRANSLATE_NOOP("Registry", "Failed to get data for '%1'");
      break;
    case Failure::DataType:
      text = QT_TRANSLATE_NOOP("Registry", "Invalid data type for '%1'");
      break;
  }
  throw ERegistryException(QCoreApplication::translate("Registry", text)
                               .arg(QString::fromStdString(name))
                               .toStdString());
}

bool MayWrite(const std::string& path, int how) {
  return ::faccessat(AT_FDCWD, path.c_str(), how, AT_EACCESS) == 0;
}

}  // namespace

TRegistry::TRegistry() : TRegistry(UserFilePath()) {}

TRegistry::TRegistry(std::string filePath) : filePath_(std::move(filePath)) {}

std::string TRegistry::UserFilePath() {
  const std::string folder = ConfigHome();
  return folder.empty() ? std::string() : folder + "/pacequill/user.reg";
}

bool TRegistry::CanWrite(bool canCreateFolder) const {
  if (filePath_.empty()) {
    return false;
  }
  // A file that is a link is written where the link leads, in that folder; a folder
  // elsewhere that is missing is not made.
  const std::optional<std::string> target = FinalTarget(filePath_);
  if (!target) {
    return false;
  }
  const std::string folder = FolderOf(*target);
  const bool makeFolder = canCreateFolder && *target == filePath_;
  // Without leave to create, the folder is merely looked for, so opening a key just to read leaves
  // no new folder behind.
  if (makeFolder ? !MakeOwnerOnlyFolder(folder) : ::access(folder.c_str(), F_OK) != 0) {
    return false;
  }
  // The file is replaced through a new file in its folder, but a file that its owner made
  // read-only stays as it is.
  return MayWrite(folder, W_OK | X_OK) &&
         (::access(target->c_str(), F_OK) != 0 || MayWrite(*target, W_OK));
}

// Missing covers a file that was set aside too, so the caller goes on with an empty record;
// Unreadable stops the opening.
TRegistry::FileState TRegistry::ReadFile(const std::string& keyPath) {
  file_ = RegistryFile();
  std::string bytes;
  switch (ReadRegularFile(filePath_, kFileSizeLimit, bytes)) {
    case RegularFileRead::Missing:
      return FileState::Missing;
    case RegularFileRead::NotReadable:
      return FileState::Unreadable;
    case RegularFileRead::TooLarge:
      return SetAside();
    case RegularFileRead::Read:
      break;
  }
  if (std::optional<RegistryFile> parsed = RegistryFile::Parse(bytes)) {
    file_ = std::move(*parsed);
    // WithinLimits measures file_, so the parsed record must be stored first and is dropped again
    // when it is too large.
    if (WithinLimits(keyPath)) {
      return FileState::Read;
    }
    file_ = RegistryFile();
  }
  return SetAside();
}

// The names in ownValues_ must be set before OpenKey, which already measures the loaded record
// with them.
bool TRegistry::WithinLimits(const std::string& keyPath) const {
  return file_.SerialisedSizeBesides(keyPath, ownValues_) <= kRecordSizeLimit;
}

std::string TRegistry::RecordFile() const {
  return FinalTarget(filePath_).value_or(filePath_);
}

std::string TRegistry::AsideName() const {
  return FreeAsideName(RecordFile());
}

TRegistry::FileState TRegistry::SetAside() {
  // Never overwrite what cannot be read: keep it under another name for the user.
  // A link stays: the file it leads to is what is kept aside, beside itself.
  const std::string aside = AsideName();
  // rename() would move a link itself, so it gets the resolved path. If it fails, Unreadable keeps
  // a later save from replacing the file.
  if (std::rename(RecordFile().c_str(), aside.c_str()) != 0) {
    return FileState::Unreadable;
  }
  setAsidePath_ = aside;
  return FileState::Missing;
}

// Copies the file on disk, not the record in memory, so values written since OpenKey are not in
// the copy.
std::optional<std::string> TRegistry::KeepCopyAside() const {
  std::string bytes;
  const std::string aside = AsideName();
  if (ReadRegularFile(filePath_, kFileSizeLimit, bytes) != RegularFileRead::Read ||
      !ReplaceFileContents(aside, bytes, S_IRUSR | S_IWUSR)) {
    return std::nullopt;
  }
  return aside;
}

// Starts afresh: changes made under a key opened earlier are dropped unless CloseKey came first.
bool TRegistry::OpenKey(const std::string& key, bool canCreate) {
  openKey_.reset();
  changed_ = false;
  firstUnsavedValue_.reset();
  file_ = RegistryFile();
  const std::string path = FullPath(key);
  if (!CanWrite(canCreate) || ReadFile(path) == FileState::Unreadable) {
    return false;
  }
  if (!file_.KeyExists(path)) {
    if (!canCreate) {
      return false;
    }
    file_.CreateKey(path);
    // A created key counts as a change, so CloseKey saves it even when no value follows.
    changed_ = true;
  }
  openKey_ = path;
  return true;
}

void TRegistry::CloseKey() {
  const std::optional<std::string> key = std::move(openKey_);
  // Moving from an optional leaves it engaged; this reset is what closes the key. It comes before
  // the save, so the key is closed even if the save throws.
  openKey_.reset();
  if (!changed_ || !key) {
    return;
  }
  changed_ = false;
  const std::optional<std::string> first = std::move(firstUnsavedValue_);
  firstUnsavedValue_.reset();
  RemoveLeftTemporaries(filePath_);
  // A record that the next start would not read is not written: the old file stays.
  const std::string contents = file_.Serialise();
  const bool saved = contents.size() <= kFileSizeLimit && WithinLimits(*key) &&
                     MakeOwnerOnlyFolder(FolderOf(filePath_)) &&
                     ReplaceFileContents(filePath_, contents, S_IRUSR | S_IWUSR);
  if (!saved && first) {
    Fail(Failure::SetData, *first);
  }
}

// The pointer leads into file_, so use it before the next write or OpenKey.
const RegistryValue* TRegistry::Find(const std::string& name) const {
  if (!openKey_) {
    return nullptr;
  }
  const RegistryKey* key = file_.FindKey(*openKey_);
  return key == nullptr ? nullptr : key->Find(name);
}

bool TRegistry::ValueExists(const std::string& name) const {
  return Find(name) != nullptr;
}

// Length is checked before type, so a long text fails as "get data", not as "data type". Data
// shorter than four bytes has its missing high bytes taken as zero.
int32_t TRegistry::ReadInteger(const std::string& name) const {
  const RegistryValue* value = Find(name);
  if (value == nullptr || value->data.size() > 4) {
    Fail(Failure::GetData, name);
  }
  if (value->type != RegDword) {
    Fail(Failure::DataType, name);
  }
  return static_cast<int32_t>(DwordValue(value->data));
}

std::string TRegistry::ReadString(const std::string& name) const {
  const RegistryValue* value = Find(name);
  if (value == nullptr || value->data.empty()) {
    return {};
  }
  if (value->type != RegSz && value->type != RegExpandSz) {
    Fail(Failure::DataType, name);
  }
  return TextUpToNull(value->data);
}

void TRegistry::WriteInteger(const std::string& name, int32_t value) {
  WriteValue({name, RegDword, DwordData(static_cast<uint32_t>(value))});
}

void TRegistry::WriteString(const std::string& name, const std::string& value) {
  WriteValue({name, RegSz, TextData(value)});
}

void TRegistry::WriteValue(RegistryValue value) {
  if (!openKey_) {
    Fail(Failure::SetData, value.name);
  }
  changed_ = true;
  if (!firstUnsavedValue_) {
    firstUnsavedValue_ = value.name;
  }
  // OpenKey accepts a key that exists through a deeper one alone. CreateKey gives it a section of
  // its own here, and otherwise just finds it.
  file_.CreateKey(*openKey_).Set(std::move(value));
}
