#pragma once

#include <QFrame>
#include <QStatusBar>
#include <string>

// A status bar with a size grip and a single panel that reaches its right end.
class TStatusBar : public QStatusBar {
 public:
  TStatusBar(int height, QWidget* parent);

  std::string PanelText() const;
  void SetPanelText(const std::string& text);

 private:
  // A sunken panel of one line of text. Its size comes from the status bar alone, so a new
  // text repaints the panel and lays out nothing; a text wider than the panel is cut off at
  // its right edge.
  class Panel : public QFrame {
   public:
    explicit Panel(QWidget* parent);
    const QString& Text() const { return text_; }
    void SetText(const QString& text);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

   protected:
    void paintEvent(QPaintEvent* event) override;

   private:
    QString text_;
  };

  Panel* panel_;
};
