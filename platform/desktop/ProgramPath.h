// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// The absolute path of the running program, to start it again by: what the kernel's link to
// the process's executable names. A program that an upgrade replaced on disk while it ran
// is named there with " (deleted)" after its path; the new program stands at that path
// without the mark, and that is the one to start. Without the link, Qt's answer, which
// searches PATH for a name typed without a folder.
std::string ProgramPath(const std::string& executableLink = "/proc/self/exe");
