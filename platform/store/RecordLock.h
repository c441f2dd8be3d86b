// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// Keeps a second running copy of the program away from the settings record, which it would
// read and then save with its own total of work over this one's: an exclusive lock on a file
// beside the record ("user.reg.lock"), taken before the record is read and held until the
// program ends. Whatever another copy tries first (the one-copy check, a bus name), the
// record itself is guarded by this.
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

  bool Holds() const { return descriptor_ >= 0; }
  const std::string& Refusal() const { return refusal_; }

 private:
  bool Refuse(const std::string& why);

  std::string recordPath_;
  std::string lockPath_;
  std::string refusal_;
  int descriptor_ = -1;
};
