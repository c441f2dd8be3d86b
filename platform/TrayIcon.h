#pragma once

#include <QIcon>
#include <QObject>
#include <QSystemTrayIcon>

class QMenu;

// The program's icon in the notification area, with its popup menu on the right button.
// It is there from the main window's creation to its destruction.
class TCoolTrayIcon : public QObject {
 public:
  explicit TCoolTrayIcon(QObject* owner);

  void SetIcon(const QIcon& icon) { icon_.setIcon(icon); }
  void SetPopupMenu(QMenu* menu) { icon_.setContextMenu(menu); }
  void SetIconVisible(bool visible) { icon_.setVisible(visible); }
  QMenu* PopupMenu() const { return icon_.contextMenu(); }

 private:
  QSystemTrayIcon icon_;
};
