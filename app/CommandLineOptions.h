// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

// A command line that is one option alone: --help and --version are answered at once, with no
// display needed; --status, --show, --start-work, --start-break, --pause and --exit are given to
// the copy that runs, over the session bus. Returns the exit status when the command line was
// such an option; any other command line is the program's numbers.
std::optional<int> AnswerCommandLineOption(int argc, char* argv[]);
