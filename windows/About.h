// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>
#include <QPlainTextEdit>

#include "widgets/Button.h"
#include "widgets/Form.h"
#include "widgets/Label.h"
#include "widgets/LinkLabel.h"
#include "widgets/Panel.h"

// The about window: the program's name and version, a rights notice, a credit line, a
// request for donations, three web links and a disclaimer. It keeps nothing: each opening
// is a new window, so what was typed into the disclaimer is gone the next time.
class TAboutBox : public TForm {
  Q_OBJECT

 public:
  explicit TAboutBox(QWidget* owner);

  TPanel* Panel1;
  QLabel* ProgramIcon;
  TLabel* ProductName;
  TLabel* Version;
  TLabel* Notice;
  TLinkLabel* Label1;
  TLabel* Comments;
  TLinkLabel* Label2;
  TLabel* Label3;
  TLinkLabel* Label4;
  QPlainTextEdit* Memo1;
  TButton* OKButton;

  // Opens the address that a link label stands for; anything else does nothing.
  void UrlMailClick(QObject* Sender);

  static QString DisclaimerText();
};

extern TAboutBox* AboutBox;
