/*
 * Runs FcInit on a thread that the destructor waits for.
 */
#include "FontConfigurationWarmUp.h"

#include <fontconfig/fontconfig.h>

FontConfigurationWarmUp::FontConfigurationWarmUp() : reader_([] { FcInit(); }) {}

FontConfigurationWarmUp::~FontConfigurationWarmUp() {
  // Destroying a thread that is still joinable would end the program.
  reader_.join();
}
