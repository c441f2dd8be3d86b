// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// Keeps a second running copy of the program away from the settings record, which it would
// read and then save with its own total of work over this one's: an exclusive lock on the
// settings folder and on a file beside the record ("user.reg.lock"), taken before the record
// is read and held until the program ends. The folder's lock holds when the lock file is
// removed or replaced by a link; the file's lock is what older copies of the program take.
// Whatever another copy tries first (the one-copy check, a bus name), the record itself is
// guarded by this.
class RecordLock {
 public:
  explicit RecordLock(const std::string& recordPath);
  ~RecordLock();
  RecordLock(const RecordLock&) = delete;
  RecordLock& operator=(const RecordLock&) = delete;

  // True when this program may go on to read and save the record: it now holds the lock, or
  // none can be had where the settings folder takes no new file (read-only, or missing and
  // not to be made), so that no copy can save the record either. False when another copy
  // holds the lock, or when the lock's path holds something that cannot be locked (a folder,
  // a pipe, a link that leads nowhere, a file this user may not open); Refusal() then tells
  // why, and nothing has been changed.
  bool Take();

  // Before each save: true when the lock still holds the record, that is when the settings
  // folder and the lock file are still the ones locked, or when either was removed or
  // replaced and the lock could be taken again where they now are. False when another copy
  // holds it now; Reason() tells so. A lock that held nothing has nothing to keep: true.
  bool Confirm();

  // The first lock that this process took, while it lives: the one its saves confirm.
  static RecordLock* Current();

  bool Holds() const { return fileDescriptor_ >= 0 || folderDescriptor_ >= 0; }
  // Why this copy may not use the record, and what it does then; Reason() without the
  // latter.
  std::string Refusal() const;
  const std::string& Reason() const { return reason_; }

 private:
  // The lock file: locked; or no lock file can be made where the folder takes no new file,
  // or none can be locked on its file system, and the program goes on; or refused, and
  // Reason() tells why.
  enum class FileLocking { Locked, NoneCanBeMade, Unsupported, Refused };
  bool LockFolder();
  FileLocking LockFile();
  void Release();
  bool Refuse(const std::string& why);
  bool RefuseAsInUse();

  std::string recordPath_;
  std::string lockPath_;
  std::string folderPath_;
  std::string reason_;
  int fileDescriptor_ = -1;
  int folderDescriptor_ = -1;
  bool heldOnce_ = false;
};
