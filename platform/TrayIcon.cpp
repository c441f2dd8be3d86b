/*
 * Builds the tray icon, which its owner deletes as a QObject child.
 */
#include "TrayIcon.h"

TCoolTrayIcon::TCoolTrayIcon(QObject* owner) : QObject(owner), icon_(this) {}
