#pragma once

#include <thread>

// Reads the desktop's font configuration (its rule files and font cache, some ten
// milliseconds) on a second thread while the toolkit connects to the display, so that the
// first window's texts find it ready. Whichever thread finishes first installs its copy;
// the library discards the other. Made before the application object, ended after it.
class FontConfigurationWarmUp {
 public:
  FontConfigurationWarmUp();
  ~FontConfigurationWarmUp();
  FontConfigurationWarmUp(const FontConfigurationWarmUp&) = delete;
  FontConfigurationWarmUp& operator=(const FontConfigurationWarmUp&) = delete;

 private:
  std::thread reader_;
};
