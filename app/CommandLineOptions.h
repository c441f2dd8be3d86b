// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <vector>

// A command line that is one option alone: --help and --version are answered at once, with no
// display needed; --status, --show, --start-work, --start-break, --pause and --exit are given to
// the copy that runs, over the session bus. Returns the exit status when the command line was
// such an option; any other command line is the program's numbers, with or without the
// session manager's restart option.
std::optional<int> AnswerCommandLineOption(int argc, char* argv[]);

// Takes the session manager's restart option and its value out of the arguments, so that
// only the numbers remain, and returns the client id that it gave (the last one), or empty.
std::string TakeClientIdOption(std::vector<std::string>& arguments);
