// SPDX-License-Identifier: GPL-3.0-or-later
#include "About.h"

#include <QHBoxLayout>
#include <QScrollBar>
#include <QVBoxLayout>

#include "ProgramIcon.h"
#include "ProjectInfo.h"
#include "PromptParts.h"
#include "desktop/ShellOpen.h"
#include "widgets/Fonts.h"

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

// A line of text, or, given a width, a text that wraps within a width made for its lines.
template <class Label>
Label* MakeText(const QString& text, QWidget* parent, int wrapWidth = 0) {
  auto* label = new Label(text, parent);
  if (wrapWidth > 0) {
    label->setWordWrap(true);
    label->setFixedWidth(ScaledToText(wrapWidth));
  }
  return label;
}

TLinkLabel* MakeLink(const char* address, QWidget* parent) {
  auto* link = MakeText<TLinkLabel>(address, parent);
  link->Hint = address;
  return link;
}

}  // namespace

TAboutBox::TAboutBox(QWidget* owner) : TForm(owner, tr("About Pacequill"), {517, 372}) {
  MakeDialogFrame();

  Panel1 = new TPanel(this);
  ProgramIcon = new QLabel(Panel1);
  ProgramIcon->setPixmap(ProgramPicture());
  ProgramIcon->setScaledContents(true);
  ProgramIcon->setFixedSize(32, 32);
  ProgramIcon->setAccessibleName(tr("Pacequill icon"));
  ProductName = MakeText<TLabel>(QStringLiteral("Pacequill"), Panel1);
  Version = MakeText<TLabel>(tr("Version %1").arg(ProjectVersion), Panel1);
  Notice = MakeText<TLabel>(
      tr("Copyright \u00a9 2026 the Pacequill developers. Free software: GNU GPL 3 or later."),
      Panel1);
  Label1 = MakeLink(HomePageUrl, Panel1);
  Comments = MakeText<TLabel>(tr("Written at the request of a member of the Pacequill forum."),
                              Panel1, 378);
  Label2 = MakeLink(CommunityUrl, Panel1);
  Label3 = MakeText<TLabel>(tr("If you like this program, please consider making a donation to its "
                               "author. Any amount is appreciated."),
                            Panel1, 467);
  Label4 = MakeLink(DonateUrl, Panel1);
  Memo1 = new QPlainTextEdit(DisclaimerText(), Panel1);
  Memo1->setMinimumWidth(ScaledToText(465));
  Memo1->setFixedHeight(ScaledToText(129));
  Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // Tab moves on to OK, as in any dialog, instead of typing a tab.
  Memo1->setTabChangesFocus(true);
  Memo1->setAccessibleName(tr("Disclaimer"));
  Memo1->verticalScrollBar()->setAccessibleName(tr("Disclaimer"));

  OKButton = new TButton(tr("OK"), this);
  OKButton->SetDesignSize({75, 25});
  OKButton->setDefault(true);
  OKButton->OnClick = [this] { done(QDialog::Accepted); };

  // The design's lines are 16 pixels apart within a paragraph and further between them.
  auto* names = new QVBoxLayout;
  names->setSpacing(3);
  names->addWidget(ProductName);
  names->addWidget(Version);
  auto* head = new QHBoxLayout;
  head->setSpacing(0);
  head->addWidget(ProgramIcon, 0, Qt::AlignTop);
  head->addSpacing(8);
  head->addLayout(names);
  head->addStretch();
  auto* panel = new QVBoxLayout(Panel1);
  panel->setContentsMargins(16, 8, 14, 16);
  panel->setSpacing(0);
  panel->addLayout(head);
  const struct {
    int gapBefore;
    QWidget* text;
  } lines[] = {{8, Notice},  {3, Label1}, {11, Comments}, {3, Label2},
               {11, Label3}, {3, Label4}, {19, Memo1}};
  for (const auto& line : lines) {
    panel->addSpacing(line.gapBefore);
    panel->addWidget(line.text, 0, line.text == Memo1 ? Qt::Alignment() : Qt::AlignLeading);
  }
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(8, 8, 12, 7);
  layout->setSpacing(11);
  layout->addWidget(Panel1);
  layout->addLayout(ButtonRow({OKButton}, {}, 199, 227));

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
