// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include "EventDispatch.h"
#include "widgets/MainForm.h"

// The application object: its title is what the desktop shows for the program, so it is
// the visible title of the main window and the caption of the message boxes. It knows
// nothing of the boxes themselves: an error that a handler lets escape is shown by Dispatch.
class TApplication {
 public:
  // argv as the process got it; the first is the program itself.
  void Initialize(std::vector<std::string> arguments);

  const std::string& Title() const { return title_; }
  void SetTitle(const std::string& title);

  // Creates the main window, runs its creation handler and shows it, unless the program
  // was told to end during its creation.
  template <class Form>
  void CreateForm(Form*& reference) {
    auto* form = new Form();
    reference = form;
    SetMainForm(form);
    Dispatch([form] { form->FormCreate(); });
    if (!terminated_) {
      form->show();
    }
  }

  TMainForm* MainForm() const { return mainForm_; }

  // Runs the message loop until Terminate, then destroys the main window.
  void Run();
  // Stops what still runs in the main window, then runs its destruction handler (the last
  // save) and deletes it.
  void DestroyMainForm();

  // Ends the message loop once the running handler returns; open modal windows end first,
  // as cancelled. Told before the loop runs, the loop ends as soon as it starts.
  void Terminate();
  bool Terminated() const { return terminated_; }

  // The desktop session's question whether it may end, handed to the main window; returns
  // its answer (true: the session may end).
  bool QueryEndSession();
  // The notice whether the session ends, handed to the main window. A session that ends
  // also ends the message loop, as Terminate does. SIGTERM, SIGHUP and SIGINT end the
  // session too.
  void EndSession(bool ends);
  // True once the program ends with nobody left to answer a box: the session has ended, or
  // the display has gone. What it still has to tell then goes to standard error.
  bool EndsUnattended() const { return endsUnattended_; }

  int ParamCount() const;
  std::string ParamStr(int index) const;

 private:
  void SetMainForm(TMainForm* form);
  // The process ends without the message loop having ended.
  void ProcessEnds();

  std::string title_;
  std::vector<std::string> arguments_;
  TMainForm* mainForm_ = nullptr;
  bool terminated_ = false;
  bool loopRunning_ = false;
  bool endsUnattended_ = false;
};

extern TApplication* Application;
