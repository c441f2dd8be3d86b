#pragma once

#include <QLabel>
#include <QStatusBar>
#include <string>

// A status bar with a size grip and a single panel that reaches its right end.
class TStatusBar : public QStatusBar {
 public:
  TStatusBar(int height, QWidget* parent);

  std::string PanelText() const;
  void SetPanelText(const std::string& text);

 private:
  QLabel* panel_;
};
