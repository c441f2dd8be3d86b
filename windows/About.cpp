// SPDX-License-Identifier: GPL-3.0-or-later
#include "About.h"

#include <QScrollBar>

#include "ProgramIcon.h"
#include "ProjectInfo.h"
#include "desktop/ShellOpen.h"
#include "widgets/Fonts.h"
#include "widgets/TextFit.h"

TAboutBox* AboutBox = nullptr;

namespace {}  // namespace

// The disclaimer, a paragraph a message; each keeps its own line breaks.
QString TAboutBox::DisclaimerText() {
  return QStringList{
      //: The heading of the disclaimer, in capitals where the language has them.
      tr("DISCLAIMER: "),
      QString(),
      //: The disclaimer's lines begin with two blanks; break them where you like.
      tr("  This program is provided as is. Nobody claims that it works, or that it\n"
         "  will not give your computer any trouble while it runs."),
      QString(),
      tr("  Minutes shown may be shorter than they appear. Breaks are not refundable\n"
         "  and cannot be carried over. Coffee, chairs and motivation not included.\n"
         "  Do not pause while operating heavy machinery. Past productivity is no\n"
         "  guarantee of future productivity. Your mileage may vary."),
      QString(),
      tr("  Should the timer make you skip lunch, miss the bus and leave the oven on\n"
         "  until the cat moves out, you alone take all responsibility for it.\n"
         "  Use it at your own risk!"),
      QString(),
  }
      .join('\n');
}

namespace {

// Labels size themselves to their text, as the classic dialog's labels do. A label given
// a width keeps it: one that wraps grows downwards, and a one-line text wider than that
// here (the layout was drawn for a narrower face) is condensed to fit.
template <class Label>
Label* MakeText(const QString& text, QPoint place, QWidget* parent, int width = 0,
                bool wrap = false) {
  auto* label = new Label(text, parent);
  label->setWordWrap(wrap);
  QSize size = label->sizeHint();
  if (wrap) {
    size = {width, label->heightForWidth(width)};
  } else if (width > 0) {
    FitTextToWidth(label, text, width);
    size = {width, label->sizeHint().height()};
  }
  label->setGeometry(QRect(place, size));
  return label;
}

TLinkLabel* MakeLink(const char* address, QPoint place, QWidget* parent) {
  auto* link = MakeText<TLinkLabel>(address, place, parent);
  link->Hint = address;
  return link;
}

}  // namespace

TAboutBox::TAboutBox(QWidget* owner) : TForm(owner, tr("About Pacequill"), 517, 372) {
  setFont(DialogFont(11));
  MakeDialogFrame();

  Panel1 = new TPanel(this);
  Panel1->setGeometry(8, 8, 497, 321);
  ProgramIcon = new QLabel(Panel1);
  ProgramIcon->setPixmap(ProgramPicture());
  ProgramIcon->setScaledContents(true);
  ProgramIcon->setGeometry(16, 8, 32, 32);
  ProgramIcon->setAccessibleName(tr("Pacequill icon"));
  ProductName = MakeText<TLabel>(QStringLiteral("Pacequill"), {56, 8}, Panel1);
  Version = MakeText<TLabel>(tr("Version %1").arg(ProjectVersion), {56, 24}, Panel1);
  Notice = MakeText<TLabel>(
      tr("Copyright \u00a9 2026 the Pacequill developers. Free software: GNU GPL 3 or later."),
      {16, 48}, Panel1);
  Label1 = MakeLink(HomePageUrl, {16, 64}, Panel1);
  Comments = MakeText<TLabel>(tr("Written at the request of a member of the Pacequill forum."),
                              {16, 88}, Panel1, 378, true);
  Label2 = MakeLink(CommunityUrl, {16, 104}, Panel1);
  Label3 = MakeText<TLabel>(tr("If you like this program, please consider making a donation to its "
                               "author. Any amount is appreciated."),
                            {16, 128}, Panel1, 467);
  Label4 = MakeLink(DonateUrl, {16, 144}, Panel1);
  Memo1 = new QPlainTextEdit(DisclaimerText(), Panel1);
  Memo1->setGeometry(16, 176, 465, 129);
  Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // Tab moves on to OK, as in any dialog, instead of typing a tab.
  Memo1->setTabChangesFocus(true);
  Memo1->setAccessibleName(tr("Disclaimer"));
  Memo1->verticalScrollBar()->setAccessibleName(tr("Disclaimer"));

  OKButton = new TButton(tr("OK"), this);
  OKButton->setGeometry(207, 340, 75, 25);
  OKButton->setDefault(true);
  OKButton->OnClick = [this] { done(QDialog::Accepted); };

  for (TLinkLabel* link : {Label1, Label2, Label4}) {
    link->OnClick = [this, link] { UrlMailClick(link); };
  }
  // The keyboard starts on OK, which Enter presses, and Tab goes through the links and the
  // disclaimer.
  setTabOrder(OKButton, Label1);
  setTabOrder(Label1, Label2);
  setTabOrder(Label2, Label4);
  setTabOrder(Label4, Memo1);
  OKButton->setFocus();
}

void TAboutBox::UrlMailClick(QObject* Sender) {
  const auto* link = dynamic_cast<const TLinkLabel*>(Sender);
  if (link == nullptr) {
    return;
  }
  // Whether the desktop could open it is not looked at: the window stays as it is.
  ShellOpen(link->Hint);
}
