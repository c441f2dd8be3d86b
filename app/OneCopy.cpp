// SPDX-License-Identifier: GPL-3.0-or-later
#include "OneCopy.h"

#include <cstdio>

#include "bus/BusClient.h"
#include "bus/BusService.h"

std::optional<int> ClaimOrShowRunningCopy(BusService& bus) {
  // The running copy may end between our asking for the name and our call: then the name is
  // free for this one.
  constexpr int kAttempts = 3;
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    if (bus.ClaimName() != BusService::Claim::TakenByAnother) {
      return std::nullopt;
    }
    const BusClient::Answer answer = BusClient(bus.Connection()).Activate();
    switch (answer.kind) {
      case BusClient::Answer::Kind::Done:
        std::fprintf(stderr,
                     "pacequill: already running; its window is shown, and the arguments given "
                     "here are not applied\n");
        return 0;
      case BusClient::Answer::Kind::NoCopy:
        continue;
      case BusClient::Answer::Kind::NoAnswer:
        std::fprintf(stderr, "pacequill: already running, but it does not answer\n");
        return 1;
      case BusClient::Answer::Kind::Refused:
        std::fprintf(stderr, "pacequill: already running, but its window cannot be shown: %s\n",
                     answer.reason.c_str());
        return 1;
    }
  }
  std::fprintf(stderr, "pacequill: already running, but it does not answer\n");
  return 1;
}
