// SPDX-License-Identifier: GPL-3.0-or-later
// Watches for the next window that a program shows, from the X server's side:
//
//   startup-timer
//
// prints "ready" once it watches, and then, when a new window has been shown, "LISTED PAINTED":
// the times (seconds since the epoch, as bash's EPOCHREALTIME gives them) when the window
// manager took the window into _NET_CLIENT_LIST (the window is about to be mapped) and when the
// window first had content drawn into it (what a user first sees). The caller starts the
// program between the two lines and keeps it as its own child.
//
// Every top-level window created meanwhile gets a damage object at once, so the first drawing
// into it is reported however soon it comes. Qt creates its windows with no background, so
// the server itself draws nothing into them: the first damage is the program's first paint.
// Waiting happens in the X connection, so no polling competes with the program for the
// processor. Gives up after 20 seconds with exit status 1.

#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <poll.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <map>
#include <memory>
#include <set>
#include <vector>

namespace {

double secondsNow() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  return now.tv_sec + now.tv_nsec / 1e9;
}

xcb_atom_t atom(xcb_connection_t* connection, const char* name) {
  std::unique_ptr<xcb_intern_atom_reply_t, decltype(&free)> reply(
      xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, std::strlen(name), name),
                            nullptr),
      &free);
  return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

std::vector<xcb_window_t> clientList(xcb_connection_t* connection, xcb_window_t root,
                                     xcb_atom_t list) {
  std::unique_ptr<xcb_get_property_reply_t, decltype(&free)> reply(
      xcb_get_property_reply(connection,
                             xcb_get_property(connection, 0, root, list, XCB_ATOM_WINDOW, 0, 4096),
                             nullptr),
      &free);
  if (!reply || reply->format != 32) {
    return {};
  }
  const auto* windows = static_cast<const xcb_window_t*>(xcb_get_property_value(reply.get()));
  return {windows, windows + xcb_get_property_value_length(reply.get()) / 4};
}

}  // namespace

int main() {
  xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(connection)) {
    std::fprintf(stderr, "startup-timer: cannot open the display\n");
    return 2;
  }
  const xcb_query_extension_reply_t* damage = xcb_get_extension_data(connection, &xcb_damage_id);
  if (!damage || !damage->present) {
    std::fprintf(stderr, "startup-timer: the display has no DAMAGE extension\n");
    return 2;
  }
  free(xcb_damage_query_version_reply(
      connection,
      xcb_damage_query_version(connection, XCB_DAMAGE_MAJOR_VERSION, XCB_DAMAGE_MINOR_VERSION),
      nullptr));

  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
  const xcb_atom_t listAtom = atom(connection, "_NET_CLIENT_LIST");
  const uint32_t rootEvents = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_PROPERTY_CHANGE;
  xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &rootEvents);
  const auto before = clientList(connection, root, listAtom);
  const std::set<xcb_window_t> known(before.begin(), before.end());

  xcb_flush(connection);
  std::printf("ready\n");
  std::fflush(stdout);
  const double started = secondsNow();

  std::map<xcb_window_t, double> firstDrawn;
  xcb_window_t window = XCB_WINDOW_NONE;
  double listed = -1;
  const int connectionFd = xcb_get_file_descriptor(connection);
  while (window == XCB_WINDOW_NONE || !firstDrawn.contains(window)) {
    xcb_generic_event_t* event = xcb_poll_for_event(connection);
    if (!event) {
      if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "startup-timer: lost the display\n");
        return 1;
      }
      pollfd waiting{connectionFd, POLLIN, 0};
      const int remaining = 20000 - static_cast<int>((secondsNow() - started) * 1e3);
      if (remaining <= 0 || poll(&waiting, 1, remaining) == 0) {
        std::fprintf(stderr, "startup-timer: no window shown within 20 s\n");
        return 1;
      }
      continue;
    }
    const uint8_t type = event->response_type & 0x7f;
    if (type == XCB_CREATE_NOTIFY) {
      const auto* created = reinterpret_cast<xcb_create_notify_event_t*>(event);
      if (created->parent == root) {
        // A window that cannot be drawn into (input only) answers with an error, which is
        // passed over like every other event not asked about here.
        xcb_damage_create(connection, xcb_generate_id(connection), created->window,
                          XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
        xcb_flush(connection);
      }
    } else if (type == damage->first_event + XCB_DAMAGE_NOTIFY) {
      const auto* drawn = reinterpret_cast<xcb_damage_notify_event_t*>(event);
      firstDrawn.try_emplace(drawn->drawable, secondsNow());
    } else if (type == XCB_PROPERTY_NOTIFY && window == XCB_WINDOW_NONE) {
      const auto* changed = reinterpret_cast<xcb_property_notify_event_t*>(event);
      if (changed->window == root && changed->atom == listAtom) {
        const double now = secondsNow();
        for (const xcb_window_t client : clientList(connection, root, listAtom)) {
          if (!known.contains(client)) {
            window = client;
            listed = now;
            break;
          }
        }
      }
    }
    free(event);
  }
  std::printf("%.6f %.6f\n", listed, firstDrawn.at(window));
  xcb_disconnect(connection);
  return 0;
}
