/*
 * Plays a sound and blocks the caller until it ends or a time limit passes. Play tries the file
 * first and falls back on the theme's bell; PlayAndWait opens the context when needed, numbers the
 * sound, hands it to Start and sleeps on finished_. The library reports the end through Finished,
 * possibly on another thread, so lastId_ and lastFinished_ are touched only under mutex_. The
 * context stays open from one sound to the next and is replaced once when its connection has gone
 * stale.
 */
#include "CanberraSoundPlayer.h"

#include "SoundFiles.h"

namespace {

using std::chrono::milliseconds;

// The theme's bell and any wave file whose header we cannot read are short sounds.
constexpr milliseconds kUnknownLength{3000};
// A sound server starts a sound with some latency and reports its end a little late.
constexpr milliseconds kEndMargin{3000};

// Separates errors that the bell may escape from those it would meet as well. A missing or damaged
// file sends Play on to the bell; CA_ERROR_NOTAVAILABLE ends it in silence.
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

CanberraSoundPlayer::~CanberraSoundPlayer() {
  // The library holds this object as callback data, so the context must go before the mutex and
  // the condition variable do.
  CloseContext();
}

void CanberraSoundPlayer::Play(const std::string& fileName) {
  const std::string path = FindSoundFile(fileName);
  if (!path.empty()) {
    const int error =
        PlayAndWait(CA_PROP_MEDIA_FILENAME, path, WaveDuration(path).value_or(kUnknownLength));
    if (!IsProblemOfTheFile(error)) {
      return;
    }
  }
  PlayAndWait(CA_PROP_EVENT_ID, "bell", kUnknownLength);
}

int CanberraSoundPlayer::PlayAndWait(const char* property, const std::string& value,
                                     milliseconds length) {
  // The second round is for a stale connection alone: the first closes the context, and the next
  // OpenContext makes a new one.
  for (int attempt = 0; attempt < 2; ++attempt) {
    if (!OpenContext()) {
      return CA_ERROR_NOTAVAILABLE;
    }
    uint32_t id = 0;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      // Number and flag are set before Start, because the end may be reported before Start
      // returns. A late report for sound 4 that arrives once sound 5 has its number is ignored by
      // Finished.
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
      std::unique_lock<std::mutex> lock(mutex_);
      // The predicate catches an end reported before the wait began and sleeps on after a spurious
      // wake-up. A wave of 2000 ms is waited for at most 5000 ms.
      finished = finished_.wait_for(lock, length + kEndMargin, [this] { return lastFinished_; });
    }
    if (!finished) {
      // Cancelling calls back at once in this thread, so the lock must be free here.
      ca_context_cancel(context_, id);
    }
    return CA_SUCCESS;
  }
  return CA_ERROR_NOTAVAILABLE;
}

int CanberraSoundPlayer::Start(uint32_t id, const char* property, const std::string& value) {
  ca_proplist* properties = nullptr;
  if (ca_proplist_create(&properties) != CA_SUCCESS) {
    return CA_ERROR_OOM;
  }
  ca_proplist_sets(properties, property, value.c_str());
  ca_proplist_sets(properties, CA_PROP_MEDIA_ROLE, "event");
  ca_proplist_sets(properties, CA_PROP_CANBERRA_CACHE_CONTROL, "never");
  const int error = ca_context_play_full(context_, id, properties, &Finished, this);
  ca_proplist_destroy(properties);
  return error;
}

bool CanberraSoundPlayer::OpenContext() {
  if (context_ != nullptr) {
    return true;
  }
  if (ca_context_create(&context_) != CA_SUCCESS) {
    // Null lets the next sound try again to create a context.
    context_ = nullptr;
    return false;
  }
  ca_context_change_props(context_, CA_PROP_APPLICATION_NAME, "Pacequill", CA_PROP_APPLICATION_ID,
                          "pacequill", CA_PROP_APPLICATION_ICON_NAME, "pacequill", nullptr);
  return true;
}

void CanberraSoundPlayer::CloseContext() {
  if (context_ != nullptr) {
    ca_context_destroy(context_);
    context_ = nullptr;
  }
}

void CanberraSoundPlayer::Finished(ca_context*, uint32_t id, int, void* player) {
  auto* self = static_cast<CanberraSoundPlayer*>(player);
  {
    std::lock_guard<std::mutex> lock(self->mutex_);
    if (id != self->lastId_) {
      return;
    }
    self->lastFinished_ = true;
  }
  // Notifying after the lock is released lets the woken thread take it at once.
  self->finished_.notify_all();
}
