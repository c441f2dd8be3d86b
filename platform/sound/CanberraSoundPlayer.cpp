// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/CanberraSoundPlayer.h"

#include "sound/CanberraLibrary.h"
#include "sound/SoundFiles.h"

namespace {

using std::chrono::milliseconds;

// The theme's bell and any wave file whose header we cannot read are short sounds.
constexpr milliseconds kUnknownLength{3000};
// A sound server starts a sound with some latency and reports its end a little late.
constexpr milliseconds kEndMargin{3000};
// What the caller allows beyond that for connecting and for the bell after a bad file.
constexpr milliseconds kCallerMargin{1500};

// Sorts out the errors for which the bell is worth trying. With any other error, such as a missing
// sound server, the bell would most likely fail the same way.
bool IsProblemOfTheFile(int error) {
  switch (error) {
    case CA_ERROR_NOTFOUND:
    case CA_ERROR_CORRUPT:
    case CA_ERROR_NOTSUPPORTED:
    case CA_ERROR_IO:
    case CA_ERROR_ACCESS:
    case CA_ERROR_TOOBIG:
      return true;
    default:
      return false;
  }
}

// A sound server that was restarted leaves the old connection unusable.
bool IsStaleConnection(int error) {
  return error == CA_ERROR_STATE || error == CA_ERROR_DISCONNECTED;
}

}  // namespace

// The thread starts inside the initialiser list and uses the other members at once, so thread_
// must stay the last member declared.
CanberraSoundPlayer::CanberraSoundPlayer() : thread_([this] { Serve(); }) {}

CanberraSoundPlayer::~CanberraSoundPlayer() {
  // Destroying a std::thread that is still joinable would end the program, and a join could wait
  // for good.
  thread_.detach();
}

void CanberraSoundPlayer::Play(const std::string& fileName) {
  Sound sound{FindSoundFile(fileName), kUnknownLength};
  if (!sound.path.empty()) {
    sound.length = WaveDuration(sound.path).value_or(kUnknownLength);
  }
  // An unknown length gives 3000 + 3000 + 1500 = 7500 ms, longer than the 6000 ms that PlayAndWait
  // allows the same sound.
  const milliseconds patience = sound.length + kEndMargin + kCallerMargin;

  std::unique_lock<std::mutex> lock(requestMutex_);
  // The counters differ while the sound thread still has a request in hand, so at most one is ever
  // outstanding and request_ is not overwritten.
  if (completed_ != requested_) {
    return;
  }
  request_ = std::move(sound);
  const uint64_t ticket = ++requested_;
  requestChanged_.notify_all();
  // The wait releases the lock so that Serve can take the request. When patience runs out, Play
  // returns and completed_ stays behind until the thread comes free.
  requestChanged_.wait_for(lock, patience, [this, ticket] { return completed_ >= ticket; });
}

void CanberraSoundPlayer::Serve() {
  for (;;) {
    Sound sound;
    {
      std::unique_lock<std::mutex> lock(requestMutex_);
      requestChanged_.wait(lock, [this] { return request_.has_value(); });
      sound = std::move(*request_);
      // Emptied under the lock, or the next wait would find the same request again.
      request_.reset();
    }
    // Runs without requestMutex_, so that a caller can meanwhile see that the thread is busy and
    // give up at once.
    Perform(sound);
    {
      std::lock_guard<std::mutex> lock(requestMutex_);
      ++completed_;
    }
    requestChanged_.notify_all();
  }
}

void CanberraSoundPlayer::Perform(const Sound& sound) {
  if (!sound.path.empty()) {
    const int error = PlayAndWait(CA_PROP_MEDIA_FILENAME, sound.path, sound.length);
    // Success is no problem of the file either, so the bell follows only a file that was missing
    // or could not be played.
    if (!IsProblemOfTheFile(error)) {
      return;
    }
  }
  PlayAndWait(CA_PROP_EVENT_ID, "bell", kUnknownLength);
}

int CanberraSoundPlayer::PlayAndWait(const char* property, const std::string& value,
                                     milliseconds length) {
  // The second attempt is reached only after a stale connection was closed; OpenContext then makes
  // a new one.
  for (int attempt = 0; attempt < 2; ++attempt) {
    if (!OpenContext()) {
      return CA_ERROR_NOTAVAILABLE;
    }
    uint32_t id = 0;
    {
      std::lock_guard<std::mutex> lock(playingMutex_);
      // The id is set and the flag cleared before Start, because Finished may run on another
      // thread before Start has returned.
      id = ++lastId_;
      lastFinished_ = false;
    }
    const int error = Start(id, property, value);
    if (IsStaleConnection(error) && attempt == 0) {
      CloseContext();
      continue;
    }
    if (error != CA_SUCCESS) {
      return error;
    }
    bool finished = false;
    {
      std::unique_lock<std::mutex> lock(playingMutex_);
      finished =
          playingFinished_.wait_for(lock, length + kEndMargin, [this] { return lastFinished_; });
    }
    if (!finished) {
      // Cancelling calls back at once in this thread, so the lock must be free here.
      canberra_->context_cancel(context_, id);
    }
    // A sound cut off at the time limit counts as played too, so Perform adds no bell after it.
    return CA_SUCCESS;
  }
  return CA_ERROR_NOTAVAILABLE;
}

int CanberraSoundPlayer::Start(uint32_t id, const char* property, const std::string& value) {
  ca_proplist* properties = nullptr;
  if (canberra_->proplist_create(&properties) != CA_SUCCESS) {
    return CA_ERROR_OOM;
  }
  canberra_->proplist_sets(properties, property, value.c_str());
  canberra_->proplist_sets(properties, CA_PROP_MEDIA_ROLE, "event");
  canberra_->proplist_sets(properties, CA_PROP_CANBERRA_CACHE_CONTROL, "never");
  const int error = canberra_->context_play_full(context_, id, properties, &Finished, this);
  canberra_->proplist_destroy(properties);
  return error;
}

bool CanberraSoundPlayer::OpenContext() {
  if (context_ != nullptr) {
    return true;
  }
  if (canberra_ == nullptr) {
    canberra_ = CanberraLibrary::Load();
    if (canberra_ == nullptr) {
      return false;
    }
  }
  if (canberra_->context_create(&context_) != CA_SUCCESS) {
    // Left null so that the next sound tries to connect again.
    context_ = nullptr;
    return false;
  }
  canberra_->context_change_props(context_, CA_PROP_APPLICATION_NAME, "Pacequill",
                                  CA_PROP_APPLICATION_ID, "pacequill",
                                  CA_PROP_APPLICATION_ICON_NAME, "pacequill", nullptr);
  return true;
}

void CanberraSoundPlayer::CloseContext() {
  if (context_ != nullptr) {
    canberra_->context_destroy(context_);
    context_ = nullptr;
  }
}

void CanberraSoundPlayer::Finished(ca_context*, uint32_t id, int, void* player) {
  auto* self = static_cast<CanberraSoundPlayer*>(player);
  {
    std::lock_guard<std::mutex> lock(self->playingMutex_);
    // A late report about an earlier sound, such as one that was cancelled, must not end the wait
    // for the present one.
    if (id != self->lastId_) {
      return;
    }
    self->lastFinished_ = true;
  }
  self->playingFinished_.notify_all();
}
