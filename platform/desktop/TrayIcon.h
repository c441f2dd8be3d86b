// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>
#include <QObject>
#include <QSystemTrayIcon>
#include <functional>
#include <string>

class QMenu;

// The program's icon in the notification area, from the main window's creation to its
// destruction: its popup menu on the right button, a double click, the pointer's entry,
// and a tooltip (the hint) that the program sets.
//
// Notification areas come in two kinds. An XEmbed area (trayer, Xfce, MATE, LXQt) holds a
// small window of ours, so the pointer's entry is seen and raises OnMouseEnter. A
// StatusNotifierItem host (KDE Plasma, GNOME's AppIndicator extension) draws the icon itself
// and says nothing of the pointer; it reads the tooltip whenever it likes, so there the
// program is asked to build its hint (OnMouseEnter) each time what the hint shows changes.
class TCoolTrayIcon : public QObject {
 public:
  explicit TCoolTrayIcon(QObject* owner);
  ~TCoolTrayIcon() override;
  TCoolTrayIcon(const TCoolTrayIcon&) = delete;
  TCoolTrayIcon& operator=(const TCoolTrayIcon&) = delete;

  std::function<void()> OnDblClick;
  std::function<void()> OnMouseEnter;
  // The notification area that held the icon has gone (its panel ended or crashed).
  std::function<void()> OnAreaGone;

  void SetIcon(const QIcon& icon) { icon_.setIcon(icon); }
  void SetPopupMenu(QMenu* menu) { icon_.setContextMenu(menu); }
  void SetIconVisible(bool visible) { icon_.setVisible(visible); }
  QMenu* PopupMenu() const { return icon_.contextMenu(); }

  std::string Hint() const;
  void SetHint(const std::string& hint);

  // Whether the desktop shows the icon now: false when it has no notification area.
  bool InNotificationArea() const;

  // Tells the icon that something its hint shows has changed.
  void HintSourceChanged();

  // Raises OnMouseEnter as the pointer's entry does.
  void MouseEnter();

  // Tests on a display without a notification area may pretend that it has one.
  static void PretendNotificationArea(bool present);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Activated(QSystemTrayIcon::ActivationReason reason);

  QSystemTrayIcon icon_;
  bool hostDrawsIcon_ = false;
};
