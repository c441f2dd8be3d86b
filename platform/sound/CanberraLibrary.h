// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <canberra.h>

// The sound library, loaded the first time a sound is played: a program that spends most of
// its day counting need not carry the library and its decoders from start-up on.
struct CanberraLibrary {
  decltype(&ca_context_create) context_create;
  decltype(&ca_context_destroy) context_destroy;
  decltype(&ca_context_change_props) context_change_props;
  decltype(&ca_context_play_full) context_play_full;
  decltype(&ca_context_cancel) context_cancel;
  decltype(&ca_proplist_create) proplist_create;
  decltype(&ca_proplist_sets) proplist_sets;
  decltype(&ca_proplist_destroy) proplist_destroy;

  // Loads the library once; nullptr when it is not installed or lacks a function.
  static const CanberraLibrary* Load();
};
