// The settings record: loaded at start-up, saved when the main window is destroyed.

#include <QDir>
#include <QMessageBox>

#include "Application.h"
#include "BehaviourTest.h"
#include "FormState.h"

namespace {

class SettingsRecordTest : public BehaviourTest {
 protected:
  // A record of the program's key holding these value lines.
  void WriteRecord(const std::string& values) {
    WriteSettingsFile(
        "Windows Registry Editor Version 5.00\n\n"
        "[HKEY_CURRENT_USER\\Software\\Fennimark\\Pacequill\\1.0]\n" +
        values);
  }

  bool Saved(const std::string& valueLine) {
    return ReadSettingsFile().find(valueLine + "\n") != std::string::npos;
  }

  QRect Placement() {
    WindowPlacement& placement = Form1->Placement();
    return {placement.Left(), placement.Top(), placement.Width(), placement.Height()};
  }
};

TEST_F(SettingsRecordTest, AFirstRunOpensAtTheMinimumSizeAndSavesAllNineValues) {
  Start();
  EXPECT_EQ(Placement().size(), QSize(433, 189));
  EXPECT_EQ(Session.FirstRunText, "yes");
  Form1->btnWork->click();
  Ticks(Form1->TimerWork, 3);
  const QRect placement = Placement();
  Exit();
  const std::string saved = ReadSettingsFile();
  char expected[512];
  std::snprintf(expected, sizeof expected,
                "[HKEY_CURRENT_USER\\Software\\Fennimark\\Pacequill\\1.0]\n"
                "\"Left\"=dword:%08x\n\"Top\"=dword:%08x\n\"Width\"=dword:000001b1\n"
                "\"Height\"=dword:000000bd\n\"TotalWork\"=\"3\"\n\"Work\"=\"10\"\n"
                "\"Break\"=\"2\"\n\"Repeat\"=\"5\"\n\"FirstRun\"=\"no\"\n",
                static_cast<unsigned>(placement.left()), static_cast<unsigned>(placement.top()));
  EXPECT_NE(saved.find(expected), std::string::npos) << saved;
}

TEST_F(SettingsRecordTest, ASecondRunOpensWhereTheFirstEndedEvenIfHiddenOrMinimised) {
  for (const char* how : {"shown", "hidden", "minimised"}) {
    Start();
    Form1->Placement().SetLeft(140);
    Form1->Placement().SetTop(90);
    Form1->Placement().SetWidth(520);
    Form1->Placement().SetHeight(260);
    if (std::string(how) == "hidden") {
      Form1->hide();
    } else if (std::string(how) == "minimised") {
      Form1->showMinimized();
    }
    Exit();
    Session = SessionState{};
    Start();
    EXPECT_EQ(Placement(), QRect(140, 90, 520, 260)) << how;
    EXPECT_EQ(Session.FirstRunText, "no");
    Exit();
    Session = SessionState{};
  }
}

TEST_F(SettingsRecordTest, TheMinimumSizeAppliesToASavedSizeAndAPositionIsTakenAsItIs) {
  WriteRecord(
      "\"Left\"=dword:ffffec78\n\"Top\"=dword:00002710\n\"Width\"=dword:0000012c\n"
      "\"Height\"=dword:00000064\n\"FirstRun\"=\"no\"\n");
  Start();
  EXPECT_EQ(Placement(), QRect(-5000, 10000, 433, 189));
}

TEST_F(SettingsRecordTest, AMissingFirstRunKeepsThePositionAndGivesTheFirstRunSize) {
  WriteRecord(
      "\"Left\"=dword:00000032\n\"Top\"=dword:0000003c\n\"Width\"=dword:00000258\n"
      "\"Height\"=dword:0000012c\n\"TotalWork\"=\"60\"\n");
  Start();
  EXPECT_EQ(Placement(), QRect(50, 60, 433, 189));
}

TEST_F(SettingsRecordTest, AnEmptyOrZeroNumberBecomesOne) {
  WriteRecord("\"FirstRun\"=\"no\"\n\"Work\"=\"\"\n\"Break\"=\"0\"\n\"Repeat\"=\"4\"\n");
  Start();
  EXPECT_EQ(Form1->Edit1->Text(), "1");
  EXPECT_EQ(Form1->Edit2->Text(), "1");
  EXPECT_EQ(Form1->Edit3->Text(), "4");
  EXPECT_EQ((std::vector<int32_t>{Session.WorkMinutes, Session.BreakMinutes, Session.RepeatCount}),
            (std::vector<int32_t>{1, 1, 4}));
  EXPECT_EQ(StatusWordOf(*Form1), "Ready");
  EXPECT_FALSE(Form1->btnApply->isEnabled());
}

struct StoredTotalCase {
  const char* stored;
  const char* statusLine;
  const char* savedAfterThreeSeconds;
  friend void PrintTo(const StoredTotalCase& c, std::ostream* out) {
    *out << "'" << c.stored << "'";
  }
};

class StoredTotalTest : public SettingsRecordTest,
                        public ::testing::WithParamInterface<StoredTotalCase> {};

TEST_P(StoredTotalTest, AStoredTotalAboveZeroIsRestoredAndShown) {
  WriteRecord(std::string("\"FirstRun\"=\"no\"\n\"TotalWork\"=\"") + GetParam().stored +
              "\"\n\"Work\"=\"10\"\n\"Break\"=\"2\"\n\"Repeat\"=\"5\"\n");
  Start();
  EXPECT_EQ(Form1->StatusBar1->PanelText(), GetParam().statusLine);
  Form1->btnWork->click();
  Ticks(Form1->TimerWork, 3);
  Exit();
  EXPECT_TRUE(Saved(std::string("\"TotalWork\"=\"") + GetParam().savedAfterThreeSeconds + "\""))
      << ReadSettingsFile();
}

INSTANTIATE_TEST_SUITE_P(
    Totals, StoredTotalTest,
    ::testing::Values(
        StoredTotalCase{"0", "", "3"}, StoredTotalCase{"-40", "", "3"},
        StoredTotalCase{"", "", "3"},
        StoredTotalCase{"3725",
                        "Work Session 0 of 5 - Total Work: 00:00:00 - Total Work to Date: "
                        "0000:01:02:05",
                        "3728"},
        StoredTotalCase{"2147483646",
                        "Work Session 0 of 5 - Total Work: 00:00:00 - Total Work to Date: "
                        "24855:03:14:06",
                        "-2147483647"}));

TEST_F(SettingsRecordTest, ATotalThatIsNotANumberStopsTheStartAndIsReplacedAtTheEnd) {
  WriteRecord("\"FirstRun\"=\"no\"\n\"TotalWork\"=\"lots\"\n\"Work\"=\"25\"\n");
  ShownMessage shown;
  answers().AcceptMessage(&shown);
  Start({"7"});
  EXPECT_EQ(shown.text, "'lots' is not a valid integer value.");
  EXPECT_EQ(Form1->StatusBar1->PanelText(), "");
  EXPECT_EQ(Session.TotalWorkSeconds, 0);
  EXPECT_EQ(Form1->Edit1->Text(), "25") << "the command line is not taken";
  EXPECT_EQ(StatusWordOf(*Form1), "Ready");
  Form1->btnWork->click();
  Ticks(Form1->TimerWork, 2);
  Exit();
  EXPECT_TRUE(Saved("\"TotalWork\"=\"2\""));
}

TEST_F(SettingsRecordTest, TextTypedWithoutApplyIsSavedAndAppliedNextTime) {
  Start();
  Form1->Edit2->SetText("7");
  EXPECT_EQ(Session.BreakMinutes, 2);
  Exit();
  EXPECT_TRUE(Saved("\"Break\"=\"7\""));
  Session = SessionState{};
  Start();
  EXPECT_EQ(Session.BreakMinutes, 7);
}

TEST_F(SettingsRecordTest, CommandLineNumbersAreTheNextRunsNumbers) {
  Start({"25", "5"});
  Exit();
  Session = SessionState{};
  Start();
  EXPECT_EQ((std::vector<int32_t>{Session.WorkMinutes, Session.BreakMinutes, Session.RepeatCount}),
            (std::vector<int32_t>{25, 5, 1}));
}

TEST_F(SettingsRecordTest, AValueOfTheWrongTypeStopsTheReadsAndIsReportedBeforeTheWindow) {
  struct Case {
    const char* left;
    const char* error;
  };
  for (const Case c : {Case{"\"Left\"=\"5\"", "Invalid data type for 'Left'."},
                       Case{"\"Left\"=\"12345\"", "Failed to get data for 'Left'."}}) {
    WriteRecord(std::string(c.left) +
                "\n\"FirstRun\"=\"no\"\n\"TotalWork\"=\"3725\"\n\"Work\"=\"25\"\n");
    bool visibleAtTheError = true;
    ShownMessage shown;
    answers().Then("accept the error", [&](QWidget* modal) {
      visibleAtTheError = Form1->isVisible();
      shown.text = qobject_cast<QMessageBox*>(modal)->text().toStdString();
      qobject_cast<QMessageBox*>(modal)->button(QMessageBox::Ok)->click();
    });
    Start();
    EXPECT_EQ(shown.text, c.error);
    EXPECT_FALSE(visibleAtTheError);
    EXPECT_TRUE(Form1->isVisible());
    EXPECT_EQ(Form1->Edit1->Text(), "10") << "the reads after the failing one are skipped";
    EXPECT_EQ(Form1->StatusBar1->PanelText(), "");
    EXPECT_EQ(Placement().size(), QSize(433, 189)) << "FirstRun was not read";
    EXPECT_EQ(StatusWordOf(*Form1), "Ready") << "the rest of the start-up ran";
    Exit();
    Session = SessionState{};
  }
}

TEST_F(SettingsRecordTest, OnlyALaterErrorIsReportedWhenTheStartFailsAfterAReadError) {
  WriteRecord("\"Left\"=\"5\"\n");
  ShownMessage shown;
  answers().AcceptMessage(&shown);
  Start({"abc"});
  EXPECT_EQ(shown.text, "'abc' is not a valid integer value.");
}

TEST_F(SettingsRecordTest, ASaveThatCannotWriteReportsTheFirstValue) {
  Start();
  qputenv("XDG_CONFIG_HOME", "/proc/self");
  ShownMessage shown;
  answers().AcceptMessage(&shown);
  Exit();
  EXPECT_EQ(shown.text, "Failed to set data for 'Left'.");
  EXPECT_EQ(shown.icon, QMessageBox::Critical);
}

TEST_F(SettingsRecordTest, ASaveFailingAfterInvalidParametersIsStillReported) {
  ShownMessage invalid;
  answers().AcceptMessage(&invalid);
  Start({"1", "2", "3", "4"});
  qputenv("XDG_CONFIG_HOME", "/proc/self");
  ShownMessage shown;
  answers().AcceptMessage(&shown);
  Exit();
  EXPECT_EQ(shown.text, "Failed to set data for 'Left'.");
}

TEST_F(SettingsRecordTest, AnUnreadableRecordIsKeptAsideAndTheUserIsToldOnce) {
  WriteSettingsFile("TotalWork=999999\n");
  ShownMessage shown;
  answers().AcceptMessage(&shown);
  Start();
  EXPECT_NE(shown.text.find("could not be read"), std::string::npos) << shown.text;
  EXPECT_NE(shown.text.find("user.reg.bad-"), std::string::npos) << shown.text;
  EXPECT_EQ(Session.FirstRunText, "yes");
  EXPECT_EQ(Placement().size(), QSize(433, 189));
  Exit();
  EXPECT_TRUE(Saved("\"FirstRun\"=\"no\""));
  const QStringList aside = QDir(QString::fromStdString(SettingsFile()).section('/', 0, -2))
                                .entryList({"user.reg.bad-*"});
  ASSERT_EQ(aside.size(), 1);
}

}  // namespace
