// SPDX-License-Identifier: GPL-3.0-or-later
// The about window: its contents, its links, and that it keeps nothing between openings.

#include <QAccessible>
#include <QTest>
#include <functional>
#include <string>

#include "About.h"
#include "BehaviourTest.h"
#include "FormState.h"
#include "RecordingUrlOpener.h"

namespace {

class AboutTest : public BehaviourTest {
 protected:
  void SetUp() override {
    BehaviourTest::SetUp();
    previousOpener_ = SetUrlOpener(&opener);
    Start();
  }
  void TearDown() override {
    BehaviourTest::TearDown();
    SetUrlOpener(previousOpener_);
  }

  // Opens the window from the tray menu, runs `look` while it is open, then presses OK.
  void WithAboutWindow(std::function<void(TAboutBox*)> look) {
    bool looked = false;
    answers().Then("look at the about window", [&](QWidget* modal) {
      auto* about = qobject_cast<TAboutBox*>(modal);
      ASSERT_NE(about, nullptr);
      EXPECT_EQ(AboutBox, about);
      look(about);
      looked = true;
      if (about->isVisible()) {
        ModalAnswers::PressOn(about, "TAboutBox", "OK");
      }
    });
    Form1->About1->trigger();
    EXPECT_TRUE(looked);
    EXPECT_EQ(AboutBox, nullptr) << "the window is freed once it closes";
  }

  static void ClickAt(QWidget* widget) {
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
  }

  RecordingUrlOpener opener;

 private:
  UrlOpener* previousOpener_ = nullptr;
};

TEST_F(AboutTest, TheWindowAndItsTexts) {
  WithAboutWindow([](TAboutBox* about) {
    EXPECT_EQ(about->windowTitle(), "About Pacequill");
    // The design's width; the donation's sentence, wider in Liberation Sans than its line in
    // the design, takes a second line.
    EXPECT_EQ(about->width(), 517);
    EXPECT_GE(about->height(), 372);
    EXPECT_EQ(about->windowModality(), Qt::WindowModal);
    EXPECT_EQ(about->windowType(), Qt::Dialog);
    EXPECT_TRUE(about->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(about->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(about->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(about->ProductName->Caption(), "Pacequill");
    EXPECT_EQ(about->Version->Caption(), "Version " EXPECTED_VERSION);
    // The program is free software, and the notice says under which licence.
    EXPECT_NE(about->Notice->Caption().find("GNU GPL 3 or later"), std::string::npos)
        << about->Notice->Caption();
    EXPECT_EQ(about->Label3->Caption(),
              "If you like this program, please consider making a donation to its author. Any "
              "amount is appreciated.");
    EXPECT_FALSE(about->ProgramIcon->pixmap().isNull());
    EXPECT_TRUE(about->OKButton->isDefault());

    const std::pair<TLinkLabel*, std::string> links[] = {{about->Label1, EXPECTED_HOMEPAGE},
                                                         {about->Label2, EXPECTED_COMMUNITY},
                                                         {about->Label4, EXPECTED_DONATE}};
    for (const auto& [link, address] : links) {
      EXPECT_EQ(link->Caption(), address);
      EXPECT_EQ(link->Hint, address);
      EXPECT_EQ(link->FontColour(), QColor(0, 0, 255));
      EXPECT_TRUE(link->font().underline());
      EXPECT_EQ(link->cursor().shape(), Qt::PointingHandCursor);
    }
    for (QWidget* child : about->findChildren<QWidget*>()) {
      EXPECT_TRUE(child->toolTip().isEmpty()) << "the window shows no tooltips";
    }
    // Every text stays inside the panel and no two overlap.
    const QList<QLabel*> labels = about->Panel1->findChildren<QLabel*>();
    for (QLabel* label : labels) {
      EXPECT_TRUE(about->Panel1->rect().adjusted(2, 2, -2, -2).contains(label->geometry()))
          << label->text().toStdString();
      for (QLabel* other : labels) {
        EXPECT_TRUE(label == other || !label->geometry().intersects(other->geometry()))
            << label->text().toStdString() << " / " << other->text().toStdString();
      }
    }
  });
}

// Fourteen lines: the heading, an empty line, three indented paragraphs of two, four and
// three lines between empty lines, and an empty last line.
TEST_F(AboutTest, TheDisclaimerHasItsShapeAndComesBackAfterReopening) {
  QString first;
  WithAboutWindow([&first](TAboutBox* about) {
    EXPECT_FALSE(about->Memo1->isReadOnly());
    EXPECT_EQ(about->Memo1->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    first = about->Memo1->toPlainText();
    const QStringList lines = first.split('\n');
    ASSERT_EQ(lines.size(), 14);
    EXPECT_EQ(lines[0], "DISCLAIMER: ");
    for (const int empty : {1, 4, 9, 13}) {
      EXPECT_TRUE(lines[empty].isEmpty()) << "line " << empty + 1;
    }
    for (const int text : {2, 3, 5, 6, 7, 8, 10, 11, 12}) {
      EXPECT_TRUE(lines[text].startsWith("  ") && lines[text][2] != ' ') << "line " << text + 1;
    }
    EXPECT_TRUE(lines[12].contains("risk"));

    about->Memo1->setFocus();
    QTest::keyClicks(about->Memo1, "scribbled over");
    EXPECT_NE(about->Memo1->toPlainText(), first);
  });
  WithAboutWindow([&first](TAboutBox* about) { EXPECT_EQ(about->Memo1->toPlainText(), first); });
}

TEST_F(AboutTest, OnlyTheThreeBlueLabelsOpenAnything) {
  WithAboutWindow([this](TAboutBox* about) {
    for (QLabel* label : about->findChildren<QLabel*>()) {
      ClickAt(label);
    }
    ClickAt(about->Panel1);
    about->UrlMailClick(about->OKButton);
    about->UrlMailClick(about->Label3);
    EXPECT_TRUE(about->isVisible());
    std::vector<std::string> opened = opener.opened;
    std::sort(opened.begin(), opened.end());
    std::vector<std::string> links = {EXPECTED_HOMEPAGE, EXPECTED_COMMUNITY, EXPECTED_DONATE};
    std::sort(links.begin(), links.end());
    EXPECT_EQ(opened, links);
  });
}

TEST_F(AboutTest, AnAddressThatCannotBeOpenedShowsNothingAndTheWindowStays) {
  opener.succeeds = false;
  WithAboutWindow([this](TAboutBox* about) {
    ClickAt(about->Label4);
    QTest::qWait(50);  // a message box would open here, and fail the test
    EXPECT_EQ(opener.opened, std::vector<std::string>{EXPECTED_DONATE});
    EXPECT_TRUE(about->isVisible());
    EXPECT_EQ(QApplication::activeModalWidget(), about);
  });
}

struct AddressCase {
  const char* name;
  const char* hint;
  bool opened;
};

class AboutAddressTest : public AboutTest, public ::testing::WithParamInterface<AddressCase> {};

// Whatever a label holds, only a web address reaches the desktop's opener.
TEST_P(AboutAddressTest, OnlyHttpAndHttpsAddressesAreOpened) {
  WithAboutWindow([this](TAboutBox* about) {
    about->Label2->Hint = GetParam().hint;
    ClickAt(about->Label2);
    EXPECT_EQ(opener.opened.size(), GetParam().opened ? 1u : 0u);
  });
}

INSTANTIATE_TEST_SUITE_P(
    Hints, AboutAddressTest,
    ::testing::Values(AddressCase{"Https", "https://example.org/a?b=c#d", true},
                      AddressCase{"Http", "http://example.org", true},
                      AddressCase{"CapitalScheme", "HTTPS://EXAMPLE.ORG/", true},
                      AddressCase{"File", "file:///etc/passwd", false},
                      AddressCase{"Path", "/usr/bin/xterm", false},
                      AddressCase{"Command", "xterm -e sh", false},
                      AddressCase{"Script", "javascript:alert(1)", false},
                      AddressCase{"Ftp", "ftp://example.org/", false},
                      AddressCase{"Mail", "mailto:someone@example.org", false},
                      AddressCase{"NoHost", "https://", false},
                      AddressCase{"Blank", "http://exa mple.org/", false},
                      AddressCase{"Empty", "", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AboutTest, OnlyTheCloseBoxAndOkCloseIt) {
  WithAboutWindow([](TAboutBox* about) {
    about->Memo1->setFocus();
    QTest::keyClick(about->focusWidget(), Qt::Key_Escape);
    EXPECT_TRUE(about->isVisible()) << "no button answers Escape";
    QTest::keyClick(about->focusWidget(), Qt::Key_Return);
    EXPECT_TRUE(about->isVisible()) << "Enter in the disclaimer starts a new line";
    about->close();
    EXPECT_FALSE(about->isVisible());
  });
  WithAboutWindow([](TAboutBox* about) {
    EXPECT_EQ(about->focusWidget(), about->OKButton) << "the keyboard starts on a control";
    QTest::keyClick(about->focusWidget(), Qt::Key_Return);
    EXPECT_FALSE(about->isVisible());
  });
}

// The addresses are links for the keyboard and for a screen reader: Tab reaches each in
// turn, Enter follows the one it is on (through the same check as a click), and a screen
// reader meets a link named by its address that it can follow.
TEST_F(AboutTest, TheKeyboardAndScreenReadersReachTheLinks) {
  WithAboutWindow([this](TAboutBox* about) {
    about->Label4->Hint = "file:///etc/passwd";
    const std::pair<TLinkLabel*, std::vector<std::string>> steps[] = {
        {about->Label1, {EXPECTED_HOMEPAGE}},
        {about->Label2, {EXPECTED_HOMEPAGE, EXPECTED_COMMUNITY}},
        {about->Label4, {EXPECTED_HOMEPAGE, EXPECTED_COMMUNITY}}};
    for (const auto& [link, openedSoFar] : steps) {
      QTest::keyClick(about->focusWidget(), Qt::Key_Tab);
      ASSERT_EQ(about->focusWidget(), link);
      QTest::keyClick(link, Qt::Key_Return);
      EXPECT_EQ(opener.opened, openedSoFar);
      EXPECT_TRUE(about->isVisible());
    }
    QTest::keyClick(about->focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(about->focusWidget(), about->Memo1);

    QAccessibleInterface* link = QAccessible::queryAccessibleInterface(about->Label2);
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->role(), QAccessible::Link);
    EXPECT_EQ(link->text(QAccessible::Name).toStdString(), EXPECTED_COMMUNITY);
    EXPECT_TRUE(link->state().focusable);
    ASSERT_NE(link->actionInterface(), nullptr);
    link->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(opener.opened.back(), EXPECTED_COMMUNITY);
    EXPECT_EQ(opener.opened.size(), 3u);
  });
}

// "About" from the tray while one is open opens a second over it; closing the second
// leaves the first open and usable.
TEST_F(AboutTest, ASecondWindowOpensOverTheFirst) {
  WithAboutWindow([this](TAboutBox* first) {
    bool sawSecond = false;
    answers().Then("close the second window", [&](QWidget* second) {
      EXPECT_NE(second, first);
      EXPECT_EQ(AboutBox, second);
      EXPECT_TRUE(first->isVisible());
      sawSecond = true;
      ModalAnswers::PressOn(second, "TAboutBox", "OK");
    });
    Form1->About1->trigger();
    EXPECT_TRUE(sawSecond);
    EXPECT_EQ(AboutBox, first);
    EXPECT_TRUE(first->isVisible());
    ClickAt(first->Label1);
    EXPECT_EQ(opener.opened, std::vector<std::string>{EXPECTED_HOMEPAGE});
  });
}

}  // namespace
