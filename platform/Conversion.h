// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>

// The whole text must be one signed 32-bit number: leading blanks, an optional sign, then
// decimal digits, or hexadecimal digits after "$", "x" or "0x". Anything else throws
// EConvertError "'<text>' is not a valid integer value".
int32_t StrToInt(const std::string& text);
