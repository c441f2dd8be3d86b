// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/WindowManagerHints.h"

#include <unistd.h>
#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QWidget>
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

// Reads and writes window properties over Qt's own xcb connection, to set hints for the window
// manager and to find, recognise and activate windows. Each public function first asks
// X11Connection and does nothing, or returns 0 or false, when Qt does not run on xcb. Reads wait
// for the server's answer, and FreeReply releases it with free, as xcb replies need. Property
// changes and the activation message are only queued until the connection is flushed.
struct FreeReply {
  void operator()(void* reply) const { std::free(reply); }
};

xcb_connection_t* X11Connection() {
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  if (QGuiApplication::platformName() != "xcb" || x11 == nullptr) {
    return nullptr;
  }
  return x11->connection();
}

// Passing 0 for only_if_exists makes the server create an unknown name, so NONE means that the
// request itself failed. Each call costs a round trip.
xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
  std::unique_ptr<xcb_intern_atom_reply_t, FreeReply> atom(xcb_intern_atom_reply(
      connection, xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name),
      nullptr));
  return atom != nullptr ? atom->atom : xcb_atom_t{XCB_ATOM_NONE};
}

}  // namespace

void ShowNoFrameButtons(QWidget* window) {
  xcb_connection_t* connection = X11Connection();
  if (connection == nullptr) {
    return;
  }
  const xcb_atom_t motifHints = Atom(connection, "_MOTIF_WM_HINTS");
  if (motifHints == XCB_ATOM_NONE) {
    return;
  }
  // Flags, functions, decorations, input mode, status: the window may be moved, and has a
  // border and a caption bar.
  constexpr uint32_t kFunctionsAndDecorations = 1 | 2;
  constexpr uint32_t kMove = 4;
  // The sum is 10: the bits for the menu, minimise and maximise buttons stay clear. So does bit 1,
  // which stands for all decorations and would turn the others into exclusions.
  constexpr uint32_t kBorderAndTitle = 2 | 8;
  const std::array<uint32_t, 5> hints{kFunctionsAndDecorations, kMove, kBorderAndTitle, 0, 0};
  // winId() creates the native window if there is none yet, so the hints can be in place before
  // the first show.
  xcb_change_property(connection, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window->winId()),
                      motifHints, motifHints, 32, hints.size(), hints.data());
}

// Reads the hints already on the window, changes the initial state alone and writes them all back,
// so that the input and icon hints survive.
void MapNextInNormalState(QWidget* window) {
  xcb_connection_t* connection = X11Connection();
  // Without the test for a created window, winId() would create one here as a side effect.
  if (connection == nullptr || !window->testAttribute(Qt::WA_WState_Created)) {
    return;
  }
  const auto id = static_cast<xcb_window_t>(window->winId());
  // WM_HINTS: flags, input, initial state, and six more fields.
  std::array<uint32_t, 9> hints{};
  std::unique_ptr<xcb_get_property_reply_t, FreeReply> reply(xcb_get_property_reply(
      connection,
      xcb_get_property(connection, 0, id, XCB_ATOM_WM_HINTS, XCB_ATOM_WM_HINTS, 0, hints.size()),
      nullptr));
  if (reply != nullptr && reply->format == 32) {
    // The reply's length is in bytes: 32 of them make 8 words, and the ninth stays zero. The
    // minimum keeps the copy inside the array.
    const auto length =
        std::min<size_t>(xcb_get_property_value_length(reply.get()) / 4, hints.size());
    std::memcpy(hints.data(), xcb_get_property_value(reply.get()), length * 4);
  }
  constexpr uint32_t kStateHint = 2;
  constexpr uint32_t kNormalState = 1;
  // The state field counts only with its flag set; flags of 1 become 3, keeping the input hint.
  hints[0] |= kStateHint;
  hints[2] = kNormalState;
  xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, XCB_ATOM_WM_HINTS, XCB_ATOM_WM_HINTS,
                      32, hints.size(), hints.data());
  // The server handles one connection's requests in order, so a map request that Qt sends later
  // finds the new state.
  xcb_flush(connection);
}

bool OfThisProcess(unsigned long window) {
  xcb_connection_t* connection = X11Connection();
  if (connection == nullptr || window == 0) {
    return false;
  }
  const xcb_atom_t pid = Atom(connection, "_NET_WM_PID");
  std::unique_ptr<xcb_get_property_reply_t, FreeReply> reply(
      xcb_get_property_reply(connection,
                             xcb_get_property(connection, 0, static_cast<xcb_window_t>(window), pid,
                                              XCB_ATOM_CARDINAL, 0, 1),
                             nullptr));
  // A window without the property gives a reply with format 0 and no value, so format and length
  // are checked before the value is read.
  return reply != nullptr && reply->format == 32 &&
         xcb_get_property_value_length(reply.get()) == sizeof(uint32_t) &&
         *static_cast<const uint32_t*>(xcb_get_property_value(reply.get())) ==
             static_cast<uint32_t>(::getpid());
}

// Returns 0 on failure, and also when the property itself holds 0 because no window is active.
unsigned long ActiveWindowOfDesktop() {
  xcb_connection_t* connection = X11Connection();
  if (connection == nullptr) {
    return 0;
  }
  const xcb_atom_t active = Atom(connection, "_NET_ACTIVE_WINDOW");
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
  std::unique_ptr<xcb_get_property_reply_t, FreeReply> reply(xcb_get_property_reply(
      connection, xcb_get_property(connection, 0, root, active, XCB_ATOM_WINDOW, 0, 1), nullptr));
  if (reply == nullptr || reply->type != XCB_ATOM_WINDOW || reply->format != 32 ||
      xcb_get_property_value_length(reply.get()) != sizeof(xcb_window_t)) {
    return 0;
  }
  return *static_cast<const xcb_window_t*>(xcb_get_property_value(reply.get()));
}

void GiveTheKeyboardBackTo(unsigned long window) {
  xcb_connection_t* connection = X11Connection();
  if (connection == nullptr || window == 0) {
    return;
  }
  const auto target = static_cast<xcb_window_t>(window);
  std::unique_ptr<xcb_get_window_attributes_reply_t, FreeReply> exists(
      xcb_get_window_attributes_reply(connection, xcb_get_window_attributes(connection, target),
                                      nullptr));
  // A window destroyed in the meantime gives an error and thus no reply; one that is unmapped, or
  // has an unmapped ancestor, is left alone.
  if (exists == nullptr || exists->map_state != XCB_MAP_STATE_VIEWABLE) {
    return;
  }
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
  xcb_client_message_event_t message{};
  message.response_type = XCB_CLIENT_MESSAGE;
  message.format = 32;
  message.window = target;
  message.type = Atom(connection, "_NET_ACTIVE_WINDOW");
  constexpr uint32_t kFromPager = 2;  // the user's own choice, as a task bar passes it on
  message.data.data32[0] = kFromPager;
  message.data.data32[1] = XCB_CURRENT_TIME;
  // The message names the target but goes to the root window, with the masks under which a window
  // manager listens there; it is a request that the manager may decline.
  xcb_send_event(connection, 0, root,
                 XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                 reinterpret_cast<const char*>(&message));
  xcb_flush(connection);
}
