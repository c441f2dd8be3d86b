// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <optional>
#include <string>

class BusService;
class RecordLock;

// One copy runs per user and session: the one that owns the program's name on the session
// bus. A later start asks the running copy to show its window and ends; the numbers given to
// it are not applied.
struct OtherCopy {
  enum class Kind {
    None,    // this copy owns the name, or there is no bus to own it on
    Shown,   // another copy runs and has shown its window
    Silent,  // the name's owner does not answer, or refused; `why` says which
  };
  Kind kind = Kind::None;
  std::string why;
};
OtherCopy ClaimOrShowRunningCopy(BusService& bus);

// What a start that ends with nothing on the screen has to tell: on standard error, and also
// in a box when nobody may read that (the program was started from a launcher or a menu,
// which keep standard error from the user). `box` is a sentence for the box.
void TellWhyThisStartEnds(const QString& line, const QString& box);

// Decides whether this start runs, once the bus has been asked: it holds the record's lock,
// or ends with the status returned. A name held by something that does not answer leaves
// the record's lock to decide: when it is free, this copy runs without the bus's name.
std::optional<int> TakeTheRecord(const OtherCopy& other, RecordLock& lock);
