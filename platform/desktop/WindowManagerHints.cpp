// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/WindowManagerHints.h"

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
  constexpr uint32_t kBorderAndTitle = 2 | 8;
  const std::array<uint32_t, 5> hints{kFunctionsAndDecorations, kMove, kBorderAndTitle, 0, 0};
  xcb_change_property(connection, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window->winId()),
                      motifHints, motifHints, 32, hints.size(), hints.data());
}

void MapNextInNormalState(QWidget* window) {
  xcb_connection_t* connection = X11Connection();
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
    const auto length =
        std::min<size_t>(xcb_get_property_value_length(reply.get()) / 4, hints.size());
    std::memcpy(hints.data(), xcb_get_property_value(reply.get()), length * 4);
  }
  constexpr uint32_t kStateHint = 2;
  constexpr uint32_t kNormalState = 1;
  hints[0] |= kStateHint;
  hints[2] = kNormalState;
  xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, XCB_ATOM_WM_HINTS, XCB_ATOM_WM_HINTS,
                      32, hints.size(), hints.data());
  xcb_flush(connection);
}
