#pragma once

#include <QObject>
#include <functional>
#include <string>

class QSocketNotifier;

// One running program per user and display: two copies would each save their own total of
// work, and the one that ended last would overwrite the other's. The first start holds a
// lock and listens on a socket that only the user can reach; a later start finds the lock
// taken, asks the running program to bring its window back, and ends.
class SingleInstance : public QObject {
 public:
  enum class Outcome {
    First,           // this is the one running program
    OtherShown,      // another one runs and has brought its window back
    OtherUnreached,  // another one runs but did not answer
  };

  explicit SingleInstance(QObject* parent);
  ~SingleInstance() override;
  SingleInstance(const SingleInstance&) = delete;
  SingleInstance& operator=(const SingleInstance&) = delete;

  // Claims the display for this program. A folder that cannot be made safe leaves the
  // program running unguarded, as a program that cannot start is worse.
  Outcome Claim();

  // Raised in the first program when a later start asks for its window.
  std::function<void()> OnShowRequested;

  // $XDG_RUNTIME_DIR when it is the user's own private folder, else a private folder in /tmp.
  static std::string RuntimeFolder();
  // The display that the program shows on, as part of a file name.
  static std::string DisplayName();

 private:
  bool Listen(const std::string& socketPath);
  void Accept();
  void Answer(int connection);
  static bool AskToShow(const std::string& socketPath);

  int lock_ = -1;
  int listener_ = -1;
  std::string socketPath_;
  QSocketNotifier* listening_ = nullptr;
};
