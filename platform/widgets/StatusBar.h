// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QFrame>
#include <QStaticText>
#include <QStatusBar>
#include <string>

// A status bar with a size grip and a single panel that reaches its right end. It is at least
// as tall as the design draws it, and taller where its font needs more room.
class TStatusBar : public QStatusBar {
 public:
  TStatusBar(int designHeight, QWidget* parent);

  // The panel is wide enough for this text, a long one of those it shows: the window that
  // holds the status bar is never narrower.
  void MakeRoomFor(const QString& text);

  std::string PanelText() const;
  void SetPanelText(const std::string& text);

  // The width of the panel's text as it is drawn, and the room that the panel has for it.
  int PanelTextWidth() const;
  int PanelTextRoom() const;

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void FitHeight();

  // A sunken panel of one line of text. Its size comes from the status bar alone, so a new
  // text repaints the panel and lays out nothing. A text wider than the panel is drawn
  // condensed; only beyond that is it cut off at the panel's right edge.
  //
  // A screen reader reads the panel as a label named by its text, and hears each new text.
  class Panel : public QFrame {
   public:
    explicit Panel(QWidget* parent);
    const QString& Text() const { return text_; }
    void SetText(const QString& text);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    void MakeRoomFor(const QString& text);

    QFont TextFont() const;
    QRect TextPlace() const;

   protected:
    void paintEvent(QPaintEvent* event) override;

   private:
    QString text_;
    QString widest_;
    // The text as last drawn, laid out once: a new line a second is shaped once a second.
    QStaticText drawn_;
    QFont drawnFont_;
    QFont drawnWith_;
    int drawnInWidth_ = -1;
  };

  int designHeight_;
  Panel* panel_;
};
