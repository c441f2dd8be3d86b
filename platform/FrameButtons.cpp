/*
 * Writes the window's Motif hints directly over Qt's own X11 connection, and does nothing on other
 * platforms.
 */
#include "FrameButtons.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QWidget>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>

void ShowNoFrameButtons(QWidget* window) {
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  if (QGuiApplication::platformName() != "xcb" || x11 == nullptr || x11->connection() == nullptr) {
    return;
  }
  xcb_connection_t* connection = x11->connection();
  const char* name = "_MOTIF_WM_HINTS";
  // The zero has the server create the atom if it does not exist yet. Waiting for the reply costs
  // a round trip to the server, and the reply is ours to free.
  xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(
      connection, xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name),
      nullptr);
  if (atom == nullptr) {
    return;
  }
  // Flags, functions, decorations, input mode, status: the window may be moved, and has a
  // border and a caption bar.
  constexpr uint32_t kFunctionsAndDecorations = 1 | 2;
  constexpr uint32_t kMove = 4;
  constexpr uint32_t kBorderAndTitle = 2 | 8;
  const std::array<uint32_t, 5> hints{kFunctionsAndDecorations, kMove, kBorderAndTitle, 0, 0};
  // winId creates the native window if there is none yet, so the property can be set before the
  // first show. The request is queued on Qt's connection and so reaches the server ahead of
  // requests queued later.
  xcb_change_property(connection, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window->winId()),
                      atom->atom, atom->atom, 32, hints.size(), hints.data());
  std::free(atom);
}
