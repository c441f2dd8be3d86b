// SPDX-License-Identifier: GPL-3.0-or-later
// The least that a Qt 6 tray timer can cost: a main window with a start button and a clock
// label, an icon in the notification area, and a one-second timer that counts minutes down
// into the label and the window title. The benchmark measures it beside the program,
// driving both the same way (the button sits where the program's Work button is).

#include <QApplication>
#include <QIcon>
#include <QLabel>
#include <QMainWindow>
#include <QPixmap>
#include <QPushButton>
#include <QSystemTrayIcon>
#include <QTimer>

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);

  QMainWindow window;
  window.setWindowTitle("Floor");
  auto* client = new QWidget(&window);
  window.setCentralWidget(client);
  auto* start = new QPushButton("Start", client);
  start->setGeometry(5, 5, 89, 25);
  auto* clock = new QLabel("00:01:00", client);
  clock->setGeometry(107, 100, 310, 33);
  window.resize(433, 189);

  QPixmap picture(22, 22);
  picture.fill(Qt::darkGreen);
  QSystemTrayIcon tray{QIcon(picture)};
  tray.show();

  QTimer timer;
  timer.setTimerType(Qt::PreciseTimer);
  timer.setInterval(1000);
  int secondsLeft = 60;
  QObject::connect(&timer, &QTimer::timeout, [&] {
    // Counts on after zero from the top, so that it counts for as long as it is measured.
    secondsLeft = secondsLeft == 0 ? 59 : secondsLeft - 1;
    const QString text = QString::asprintf("00:00:%02d", secondsLeft);
    clock->setText(text);
    window.setWindowTitle(text + " - Floor");
  });
  QObject::connect(start, &QPushButton::clicked, [&] {
    start->setEnabled(false);
    timer.start();
  });

  window.show();
  return QApplication::exec();
}
