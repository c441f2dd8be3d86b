// SPDX-License-Identifier: GPL-3.0-or-later
// The settings record: loaded at start-up, saved when the main window is destroyed.

#include <sys/stat.h>

#include <QDir>
#include <QMessageBox>

#include "Application.h"
#include "BehaviourTest.h"
#include "FormState.h"
#include "ScopedEnvironment.h"
#include "store/RecordLock.h"

namespace {

// Writes a settings file by hand, runs the program on it within the test process, and compares
// what the window shows and what the file holds afterwards. The record has to be written before
// Start, which loads it, and is read back after Exit, which saves it. An answer to a message box
// is queued before the call that opens the box. Session is shared by all runs in the process, so
// the loops that start the program several times set it back between runs, as a new process would
// find it.
class SettingsRecordTest : public BehaviourTest {
 protected:
  // A record of the program's key holding these value lines.
  void WriteRecord(const std::string& values) {
    // The values follow the key's line directly, so each must end its own line; text after them
    // may open further keys, as the test of the large record does.
    WriteSettingsFile(
        "Windows Registry Editor Version 5.00\n\n"
        "[HKEY_CURRENT_USER\\Software\\Fennimark\\Pacequill\\1.0]\n" +
        values);
  }

  // The added line end makes the value match to the end of its line. The whole file is searched,
  // whatever key the line stands under.
  bool Saved(const std::string& valueLine) {
    return ReadSettingsFile().find(valueLine + "\n") != std::string::npos;
  }

  QRect Placement() {
    WindowPlacement& placement = Form1->Placement();
    return {placement.Left(), placement.Top(), placement.Width(), placement.Height()};
  }

  // The copies of the settings file kept aside for the user.
  QStringList KeptAside() {
    // Dropping the last part of the path leaves the folder: "/a/pacequill/user.reg" gives
    // "/a/pacequill".
    return QDir(QString::fromStdString(SettingsFile()).section('/', 0, -2))
        .entryList({"user.reg.bad-*"});
  }

  // A file that cannot be opened reads as empty, so the comparison with the expected contents
  // fails.
  std::string ReadKeptAside(const QString& name) {
    QFile file(QString::fromStdString(SettingsFile()).section('/', 0, -2) + "/" + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
  }
};

TEST_F(SettingsRecordTest, AFirstRunOpensAtTheMinimumSizeAndSavesAllNineValues) {
  Start();
  EXPECT_EQ(Placement().size(), QSize(433, 189));
  EXPECT_EQ(Session.FirstRunText, "yes");
  Form1->btnWork->click();
  Ticks(Form1->TimerWork, 3);
  // Read before Exit, because the window that holds the placement is destroyed there.
  const QRect placement = Placement();
  Exit();
  const std::string saved = ReadSettingsFile();
  char expected[512];
  // All the values are compared as one block, which pins their order as well. The size 433 x 189
  // is 1b1 and bd in hexadecimal, the three ticks give the total of 3, and 10, 2 and 5 are the
  // defaults. FirstRun has turned from "yes" to "no".
  std::snprintf(expected, sizeof expected,
                "[HKEY_CURRENT_USER\\Software\\Fennimark\\Pacequill\\1.0]\n"
                "\"Left\"=dword:%08x\n\"Top\"=dword:%08x\n\"Width\"=dword:000001b1\n"
                "\"Height\"=dword:000000bd\n\"TotalWork\"=\"3\"\n\"Work\"=\"10\"\n"
                "\"Break\"=\"2\"\n\"Repeat\"=\"5\"\n\"FirstRun\"=\"no\"\n",
                static_cast<unsigned>(placement.left()), static_cast<unsigned>(placement.top()));
  EXPECT_NE(saved.find(expected), std::string::npos) << saved;
}

// The place is set through the placement while the window is shown; hiding or minimising it
// afterwards must not change what the save writes.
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
    // Without this the second start could find FirstRunText and the other values still in memory
    // instead of taking them from the file.
    Session = SessionState{};
    Start();
    EXPECT_EQ(Placement(), QRect(140, 90, 520, 260)) << how;
    EXPECT_EQ(Session.FirstRunText, "no");
    Exit();
    Session = SessionState{};
  }
}

// Negative numbers are written as their two's complement: -400 becomes dword:fffffe70. The longest
// result is 14 characters and a null, which fits the buffer.
std::string Dword(int32_t value) {
  char line[24];
  std::snprintf(line, sizeof line, "dword:%08x", static_cast<uint32_t>(value));
  return line;
}

// As the record keeps them: numbers at the ends of their range make no valid QRect.
struct StoredPlace {
  int32_t left, top, width, height;
};

struct StoredPlaceCase {
  const char* what;
  StoredPlace stored;
  QRect opened;
  // GoogleTest calls this to name the case in its output; without it the parameter would be
  // printed as raw bytes.
  friend void PrintTo(const StoredPlaceCase& c, std::ostream* out) { *out << c.what; }
};

class StoredPlaceTest : public SettingsRecordTest,
                        public ::testing::WithParamInterface<StoredPlaceCase> {};

// The screens are 800 x 800 at (0, 0) and 1024 x 768 at (800, 0). Until the window manager
// has framed the window its title bar is taken as 24 high; 64 pixels of it are enough to
// take hold of it.
TEST_P(StoredPlaceTest, TheWindowOpensWithinTheScreensAndThatPlaceIsSaved) {
  const StoredPlace stored = GetParam().stored;
  WriteRecord("\"Left\"=" + Dword(stored.left) + "\n\"Top\"=" + Dword(stored.top) +
              "\n\"Width\"=" + Dword(stored.width) + "\n\"Height\"=" + Dword(stored.height) +
              "\n\"FirstRun\"=\"no\"\n");
  Start();
  EXPECT_EQ(Placement(), GetParam().opened);
  // The first run has saved the corrected place by now. Correcting it once more must change
  // nothing, or the window would wander from start to start.
  StartAgain();
  EXPECT_EQ(Placement(), GetParam().opened) << "the next start finds the same place";
}

// The corrected places follow from the screens. On the left, 64 - 520 = -456 and 64 - 433 = -369;
// at the right edge of both screens, 1824 - 64 = 1760. The lowest top is 800 - 24 = 776 on the
// first screen and 768 - 24 = 744 on the second. At (770, 790) only 30 pixels of the title bar
// show, so the window moves left to 800 - 64 = 736. At -400 a window 520 wide still shows 120
// pixels and stays. Sizes are held between 433 x 189 and the size of the screen.
INSTANTIATE_TEST_SUITE_P(
    Places, StoredPlaceTest,
    ::testing::Values(
        StoredPlaceCase{"on the first screen", {140, 90, 520, 260}, {140, 90, 520, 260}},
        StoredPlaceCase{"on the second screen", {1200, 300, 520, 260}, {1200, 300, 520, 260}},
        StoredPlaceCase{"across both", {600, 100, 520, 260}, {600, 100, 520, 260}},
        StoredPlaceCase{
            "the title bar half off the left edge", {-400, 50, 520, 260}, {-400, 50, 520, 260}},
        StoredPlaceCase{"smaller than the minimum", {10, 20, 300, 100}, {10, 20, 433, 189}},
        StoredPlaceCase{
            "off every screen to the left", {-4096, 100, 520, 260}, {-456, 100, 520, 260}},
        StoredPlaceCase{"below every screen", {-5000, 10000, 300, 100}, {-369, 776, 433, 189}},
        StoredPlaceCase{
            "only a corner of the title bar shown", {770, 790, 433, 189}, {736, 776, 433, 189}},
        StoredPlaceCase{
            "below the shorter second screen", {1000, 780, 433, 189}, {1000, 744, 433, 189}},
        StoredPlaceCase{"at the end of the number range",
                        {INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX},
                        {1760, 744, 1024, 768}},
        StoredPlaceCase{"at the start of the number range",
                        {INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN},
                        {-369, 0, 433, 189}},
        StoredPlaceCase{"larger than the screen", {0, 0, 5000, 3000}, {0, 0, 800, 800}}));

TEST_F(SettingsRecordTest, AMissingFirstRunKeepsThePositionAndGivesTheFirstRunSize) {
  // The record places the window at (50, 60) with a size of 600 x 300. With no FirstRun value the
  // position is used and the size is not.
  WriteRecord(
      "\"Left\"=dword:00000032\n\"Top\"=dword:0000003c\n\"Width\"=dword:00000258\n"
      "\"Height\"=dword:0000012c\n\"TotalWork\"=\"60\"\n");
  Start();
  EXPECT_EQ(Placement(), QRect(50, 60, 433, 189));
}

TEST_F(SettingsRecordTest, AnEmptyOrZeroNumberBecomesOne) {
  // An empty text and "0" quietly become 1, with no message and no copy kept aside. Other texts
  // outside the range, "00" among them, are refused, as the tests of the numbers left out show.
  WriteRecord("\"FirstRun\"=\"no\"\n\"Work\"=\"\"\n\"Break\"=\"0\"\n\"Repeat\"=\"4\"\n");
  Start();
  EXPECT_EQ(Form1->Edit1->Text(), "1");
  EXPECT_EQ(Form1->Edit2->Text(), "1");
  EXPECT_EQ(Form1->Edit3->Text(), "4");
  EXPECT_EQ(AppliedNumbers(), (std::vector<int32_t>{1, 1, 4}));
  EXPECT_EQ(StatusWordOf(*Form1), "Ready");
  // The boxes already show the numbers in use, so there is nothing to apply.
  EXPECT_FALSE(Form1->btnApply->isEnabled());
}

// The total is a text in the record. An empty statusLine means that the start shows no total to
// date.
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

// Three ticks of the work timer add three seconds to whatever total the start took in; a total of
// zero or less, or an empty one, counts as none, so that 3 is saved.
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

// The status line gives days, hours, minutes and seconds: 3725 is 1 hour, 2 minutes and 5 seconds,
// and 2147483646 is 24855 days, 3 hours, 14 minutes and 6 seconds. Three seconds more pass the end
// of the 32-bit range, and the total wraps round to -2147483647.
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

struct UntakenTotalCase {
  const char* what;
  const char* values;  // besides "TotalWork"="3725" and "FirstRun"="no"
  const char* error;
  friend void PrintTo(const UntakenTotalCase& c, std::ostream* out) { *out << c.what; }
};

class UntakenTotalTest : public SettingsRecordTest,
                         public ::testing::WithParamInterface<UntakenTotalCase> {};

// What the user sees at the start is as the failing read or conversion leaves it; the total
// to date is kept all the same, and this run's work is added to it.
TEST_P(UntakenTotalTest, AStoredTotalThatTheStartCouldNotTakeInIsKeptAndAddedTo) {
  // In the case of the number FirstRun the record holds that value twice. The later line counts,
  // so the start meets a number where it expects a text.
  WriteRecord("\"FirstRun\"=\"no\"\n\"TotalWork\"=\"3725\"\n" + std::string(GetParam().values));
  ShownMessage shown;
  // The answer must be waiting before Start, because the message box is modal and holds the start
  // up until it is closed. The box's text and icon are left in shown.
  answers().AcceptMessage(&shown);
  Start();
  EXPECT_EQ(shown.text, GetParam().error);
  EXPECT_EQ(Form1->StatusBar1->PanelText(), "");
  Form1->btnWork->click();
  Ticks(Form1->TimerWork, 3);
  // A save during the run, as a quiet save while work is counted, changes nothing.
  SaveSettingsRecord(Form1->Placement());
  EXPECT_TRUE(Saved("\"TotalWork\"=\"3728\"")) << ReadSettingsFile();
  Ticks(Form1->TimerWork, 2);
  Exit();
  // The stored 3725 and the five seconds of this run make 3730. Adding the whole run to the 3728
  // of the save in between would count three seconds twice and give 3733.
  EXPECT_TRUE(Saved("\"TotalWork\"=\"3730\"")) << ReadSettingsFile();
  // The failing value lies elsewhere and the total is a readable number, so no copy of the file is
  // needed to preserve it.
  EXPECT_TRUE(KeptAside().isEmpty());
}

// hex(4) is the type of a dword, but with five bytes instead of four. The type is right and the
// length is not, hence the failed read and not an invalid type.
INSTANTIATE_TEST_SUITE_P(
    Failures, UntakenTotalTest,
    ::testing::Values(UntakenTotalCase{"a text Left", "\"Left\"=\"5\"\n",
                                       "Invalid data type for 'Left'."},
                      UntakenTotalCase{"a long Width", "\"Width\"=hex(4):01,02,03,04,05\n",
                                       "Failed to get data for 'Width'."},
                      UntakenTotalCase{"a number FirstRun", "\"FirstRun\"=dword:00000001\n",
                                       "Invalid data type for 'FirstRun'."}));

TEST_F(SettingsRecordTest, TheTotalCountsOnceWhenTheStartTookItInAndIsSavedOftenMeanwhile) {
  WriteRecord("\"FirstRun\"=\"no\"\n\"TotalWork\"=\"3725\"\n");
  Start();
  Form1->btnWork->click();
  // The three saves must write 3727, 3729 and 3731. Each writes the full total again, so none may
  // add the seconds that an earlier one has already written.
  for (int save = 1; save <= 3; ++save) {
    Ticks(Form1->TimerWork, 2);
    SaveSettingsRecord(Form1->Placement());
    EXPECT_TRUE(Saved("\"TotalWork\"=\"" + std::to_string(3725 + 2 * save) + "\""))
        << ReadSettingsFile();
  }
}

// A text in a box that was never applied (typed, or pasted through the box's context menu)
// would be applied by the next start, or refused at every start.
TEST_F(SettingsRecordTest, TheNumbersLastAppliedAreSavedAndNotTheBoxesTexts) {
  struct Case {
    const char* stored;
    const char* inTheBox;
    bool applied;
    const char* saved;
  };
  // A text that was not applied leaves the stored 25 in the record. Applying "07" or "0x10" saves
  // the number in plain decimal, 7 or 16. In the last case the empty stored text was loaded as 1,
  // and that is saved in place of "ten".
  for (const Case c :
       {Case{"25", "ten", false, "25"}, Case{"25", "7", false, "25"}, Case{"25", "07", true, "7"},
        Case{"25", "0x10", true, "16"}, Case{"", "ten", false, "1"}}) {
    WriteRecord(std::string("\"FirstRun\"=\"no\"\n\"Break\"=\"") + c.stored + "\"\n");
    Start();
    Form1->Edit2->SetText(c.inTheBox);
    if (c.applied) {
      Form1->btnApply->click();
    }
    Exit();
    EXPECT_TRUE(Saved(std::string("\"Break\"=\"") + c.saved + "\""))
        << c.stored << " " << c.inTheBox << "\n"
        << ReadSettingsFile();
    Session = SessionState{};
  }
}

// The applied numbers stand in the order Work, Break, Repeat, with the default 10, 2 or 5 wherever
// the stored one is refused.
struct LeftOutCase {
  const char* numbers;  // the values "Work", "Break" and "Repeat"
  const char* notice;   // what the box says before the name of the copy kept aside
  const char* consequence;
  std::vector<int32_t> applied;
  friend void PrintTo(const LeftOutCase& c, std::ostream* out) { *out << c.numbers; }
};

class LeftOutNumberTest : public SettingsRecordTest,
                          public ::testing::WithParamInterface<LeftOutCase> {};

// A stored number that the boxes do not take is not loaded: the file is kept aside for the
// user, the box keeps its default and the start goes on; the save then writes numbers that
// the next start takes.
TEST_P(LeftOutNumberTest, AStoredNumberThatTheBoxesDoNotTakeIsKeptAsideAndTheDefaultUsed) {
  WriteRecord(std::string("\"FirstRun\"=\"no\"\n\"TotalWork\"=\"3725\"\n") + GetParam().numbers);
  // Taken before the start, since the copy kept aside has to match the file byte for byte as it
  // was then.
  const std::string before = ReadSettingsFile();
  ShownMessage shown;
  answers().AcceptMessage(&shown);
  Start();
  const QStringList aside = KeptAside();
  ASSERT_EQ(aside.size(), 1);
  EXPECT_EQ(ReadKeptAside(aside.front()), before);
  // The end of the copy's name is not known beforehand, so it is taken from the file found in the
  // folder and put into the expected message.
  EXPECT_EQ(shown.text, "The settings file " + SettingsFile() + " holds " + GetParam().notice +
                            ". It has been kept as " + SettingsFile() + ".bad-" +
                            aside.front().section("bad-", 1).toStdString() + ", and the " +
                            GetParam().consequence);
  EXPECT_EQ(shown.icon, QMessageBox::Critical);
  EXPECT_EQ(AppliedNumbers(), GetParam().applied);
  EXPECT_EQ(StatusWordOf(*Form1), "Ready");
  EXPECT_EQ(Session.TotalWorkSeconds, 3725) << "the start went on";
  // The first run's save has replaced the refused numbers with the ones in use. The second start
  // must therefore take them all without a message; only one answer was queued, and the first
  // start used it.
  StartAgain();
  EXPECT_EQ(AppliedNumbers(), GetParam().applied);
  EXPECT_TRUE(answers().AllAnswered());
}

// The reason given depends on the text. "-5", "00" and 2147483647 are integers outside 1 to 9999,
// while "ten" and 99999999999, which is too large for 32 bits, are not integers at all. One
// refused number gives a notice in the singular, two give the plural with both reasons in one
// message.
INSTANTIATE_TEST_SUITE_P(
    Numbers, LeftOutNumberTest,
    ::testing::Values(
        LeftOutCase{"\"Work\"=\"-5\"\n\"Break\"=\"3\"\n\"Repeat\"=\"4\"\n",
                    "a number that Pacequill does not take (Work: '-5' is not a number from 1 to "
                    "9999)",
                    "default is used in its place.",
                    {10, 3, 4}},
        LeftOutCase{"\"Work\"=\"00\"\n\"Break\"=\"3\"\n\"Repeat\"=\"4\"\n",
                    "a number that Pacequill does not take (Work: '00' is not a number from 1 to "
                    "9999)",
                    "default is used in its place.",
                    {10, 3, 4}},
        LeftOutCase{"\"Work\"=\"25\"\n\"Break\"=\"2147483647\"\n\"Repeat\"=\"-2147483648\"\n",
                    "numbers that Pacequill does not take (Break: '2147483647' is not a number "
                    "from 1 to 9999; Repeat: '-2147483648' is not a number from 1 to 9999)",
                    "defaults are used in their place.",
                    {25, 2, 5}},
        LeftOutCase{"\"Work\"=\"25\"\n\"Break\"=\"ten\"\n\"Repeat\"=\"99999999999\"\n",
                    "numbers that Pacequill does not take (Break: 'ten' is not a valid integer "
                    "value; Repeat: '99999999999' is not a valid integer value)",
                    "defaults are used in their place.",
                    {25, 2, 5}}));

TEST_F(SettingsRecordTest, ATotalThatIsNotANumberStopsTheStartAndIsReplacedAtTheEnd) {
  WriteRecord("\"FirstRun\"=\"no\"\n\"TotalWork\"=\"lots\"\n\"Work\"=\"25\"\n");
  ShownMessage shown;
  answers().AcceptMessage(&shown);
  // The stored Work of 25 is loaded in spite of the bad total, but the start stops before it takes
  // the 7 from the command line.
  Start({"7"});
  EXPECT_EQ(shown.text, "'lots' is not a valid integer value.");
  EXPECT_EQ(Form1->StatusBar1->PanelText(), "");
  EXPECT_EQ(Session.TotalWorkSeconds, 0);
  EXPECT_EQ(Form1->Edit1->Text(), "25") << "the command line is not taken";
  EXPECT_EQ(StatusWordOf(*Form1), "Ready");
  Form1->btnWork->click();
  Ticks(Form1->TimerWork, 2);
  Exit();
  // "lots" gives nothing to add to, so only the two seconds of this run are saved.
  EXPECT_TRUE(Saved("\"TotalWork\"=\"2\""));
}

struct BadTotalCase {
  const char* values;
  const char* error;
};

TEST_F(SettingsRecordTest, AFileWhoseTotalIsNoNumberIsKeptAsideBeforeTheTotalIsReplaced) {
  // In the second case the start already fails at Left and reports only that, yet the unusable
  // total must still be noticed before it is replaced. In the third the total is the number 3725,
  // but stored as a dword where a text is expected.
  for (const BadTotalCase c :
       {BadTotalCase{"\"TotalWork\"=\"1,234,567\"\n", "'1,234,567' is not a valid integer value."},
        BadTotalCase{"\"Left\"=\"5\"\n\"TotalWork\"=\"12 hours\"\n",
                     "Invalid data type for 'Left'."},
        BadTotalCase{"\"TotalWork\"=dword:00000e8d\n", "Invalid data type for 'TotalWork'."}}) {
    // Clears the copy kept by the case before, so that exactly one is found for each case.
    QDir(QString::fromStdString(SettingsFile()).section('/', 0, -2)).removeRecursively();
    WriteRecord(std::string("\"FirstRun\"=\"no\"\n") + c.values);
    const std::string before = ReadSettingsFile();
    ShownMessage shown;
    answers().AcceptMessage(&shown);
    Start();
    EXPECT_EQ(shown.text, c.error);
    Form1->btnWork->click();
    Ticks(Form1->TimerWork, 2);
    Exit();
    // The total starts again from zero, and the old text lives on only in the copy kept aside.
    EXPECT_TRUE(Saved("\"TotalWork\"=\"2\"")) << ReadSettingsFile();
    const QStringList aside = KeptAside();
    ASSERT_EQ(aside.size(), 1) << c.values;
    EXPECT_EQ(ReadKeptAside(aside.front()), before);
    Session = SessionState{};
  }
}

TEST_F(SettingsRecordTest, AFileDamagedWhileTheProgramRunsIsKeptAsideAtTheSaveAndTheUserIsTold) {
  WriteRecord("\"FirstRun\"=\"no\"\n\"TotalWork\"=\"3725\"\n\"Work\"=\"25\"\n");
  Start();
  Form1->btnWork->click();
  Ticks(Form1->TimerWork, 2);
  // The start has already loaded the good record, so it is the save at the exit that meets the
  // damaged file.
  WriteSettingsFile("edited by hand, badly\n");
  ShownMessage shown;
  answers().AcceptMessage(&shown);
  Exit();
  EXPECT_NE(shown.text.find(SettingsFile() + " could not be read. It has been kept as " +
                            SettingsFile() + ".bad-"),
            std::string::npos)
      << shown.text;
  EXPECT_EQ(shown.icon, QMessageBox::Critical);
  const QStringList aside = KeptAside();
  ASSERT_EQ(aside.size(), 1);
  EXPECT_EQ(ReadKeptAside(aside.front()), "edited by hand, badly\n");
  // Both values come from memory, as the damaged file holds neither: 3725 and two seconds make
  // 3727, and Work is the 25 loaded at the start.
  EXPECT_TRUE(Saved("\"TotalWork\"=\"3727\"")) << ReadSettingsFile();
  EXPECT_TRUE(Saved("\"Work\"=\"25\""));
}

TEST_F(SettingsRecordTest, AWindowWithoutAStoredPlaceIsPlacedByTheSystem) {
  // FirstRun is "no", so the stored size of 520 x 260 counts although Left and Top are absent.
  WriteRecord("\"FirstRun\"=\"no\"\n\"Width\"=dword:00000208\n\"Height\"=dword:00000104\n");
  Start();
  // Given no place, the window is where the window system puts it when it first shows.
  EXPECT_FALSE(Form1->testAttribute(Qt::WA_Moved));
  EXPECT_EQ(Placement().size(), QSize(520, 260));
}

TEST_F(SettingsRecordTest, AWindowThatNeverShowedSavesNoPlace) {
  // The second run begins with the record that the first one saved without a place. It must not
  // make one up either.
  for (int run = 1; run <= 2; ++run) {
    ShownMessage shown;
    answers().AcceptMessage(&shown);
    // Four numbers are one too many: the start ends with the message and the window is never
    // shown.
    Start({"1", "2", "3", "4"});
    EXPECT_EQ(shown.text, "Invalid Parameters");
    EXPECT_FALSE(Form1->isVisible());
    Exit();
    const std::string saved = ReadSettingsFile();
    EXPECT_EQ(saved.find("\"Left\""), std::string::npos) << "run " << run << "\n" << saved;
    EXPECT_EQ(saved.find("\"Top\""), std::string::npos) << "run " << run << "\n" << saved;
    EXPECT_TRUE(Saved("\"Width\"=dword:000001b1")) << "run " << run;
    EXPECT_TRUE(Saved("\"Repeat\"=\"5\"")) << "run " << run;
    Session = SessionState{};
  }
  // Without arguments the window does show this time, so the save at the exit writes its place.
  Start();
  EXPECT_FALSE(Form1->testAttribute(Qt::WA_Moved)) << "the system places it";
  const QRect shownAt = Placement();
  Exit();
  EXPECT_TRUE(Saved("\"Left\"=" + Dword(shownAt.left()))) << "a window that showed keeps its place";
  EXPECT_TRUE(Saved("\"Top\"=" + Dword(shownAt.top())));
}

TEST_F(SettingsRecordTest, CommandLineNumbersAreTheNextRunsNumbers) {
  Start({"25", "5"});
  // This start is given no numbers, so they can only come from the record. The third was left out
  // on the command line and is 1, not the default 5.
  StartAgain();
  EXPECT_EQ(AppliedNumbers(), (std::vector<int32_t>{25, 5, 1}));
}

// The settings folder moved away while this copy ran (its lock file in it), and another copy
// started on a new folder in its place and counted its own total.
TEST_F(SettingsRecordTest, ACopyWhoseLockAnotherCopyHasTakenLeavesThatCopysRecordAlone) {
  WriteRecord("\"FirstRun\"=\"no\"\n\"TotalWork\"=\"100\"\n");
  RecordLock lock(SettingsFile());
  ASSERT_TRUE(lock.Take());
  Start();
  Form1->btnWork->click();
  Ticks(Form1->TimerWork, 10);
  const QString folder = QString::fromStdString(SettingsFile()).section('/', 0, -2);
  // The lock file moves away with the folder, which leaves the path free for another copy to take
  // a lock of its own there.
  ASSERT_TRUE(QDir().rename(folder, folder + ".moved"));
  RecordLock otherCopy(SettingsFile());
  ASSERT_TRUE(otherCopy.Take());
  WriteRecord("\"FirstRun\"=\"no\"\n\"TotalWork\"=\"12\"\n");
  // Neither the quiet save nor the one at the exit may change this; the total of 12 belongs to the
  // other copy.
  const std::string othersRecord = ReadSettingsFile();
  const std::string why = "another running Pacequill uses the settings file " + SettingsFile() +
                          " (it holds " + SettingsFile() + ".lock)";

  testing::internal::CaptureStderr();
  // A quiet save reports its failure on the error output alone. No answer is queued here, so a
  // message box would be left without one.
  SaveSettingsRecord(Form1->Placement(), SaveReporting::Quietly);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "pacequill: the settings were not saved: " + why + "\n");
  EXPECT_EQ(ReadSettingsFile(), othersRecord);

  ShownMessage shown;
  answers().AcceptMessage(&shown);
  testing::internal::CaptureStderr();
  // The save at the exit fails for the same reason, but tells the user in a box as well as on the
  // error output.
  Exit();
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "pacequill: the settings were not saved: " + why + "\n");
  EXPECT_EQ(shown.text, "The settings were not saved: " + why + ".");
  EXPECT_EQ(ReadSettingsFile(), othersRecord);
}

TEST_F(SettingsRecordTest, AValueOfTheWrongTypeStopsTheReadsAndIsReportedBeforeTheWindow) {
  struct Case {
    const char* left;
    const char* error;
  };
  // A number takes four bytes. "5" with its null fits in them and fails by its type; "12345" with
  // its null is too long and fails before the type matters.
  for (const Case c : {Case{"\"Left\"=\"5\"", "Invalid data type for 'Left'."},
                       Case{"\"Left\"=\"12345\"", "Failed to get data for 'Left'."}}) {
    WriteRecord(std::string(c.left) +
                "\n\"FirstRun\"=\"no\"\n\"TotalWork\"=\"3725\"\n\"Work\"=\"25\"\n");
    // Starts as true so that the check below fails if the answer is never run.
    bool visibleAtTheError = true;
    ShownMessage shown;
    // Unlike AcceptMessage, this looks at the main window while the box is open. It has to press
    // OK itself, or the modal box would keep Start from returning.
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

// Left fails to load and then "abc" cannot be converted. A single answer is queued, and it must
// meet the error about the argument; the one about Left is not shown.
TEST_F(SettingsRecordTest, OnlyALaterErrorIsReportedWhenTheStartFailsAfterAReadError) {
  WriteRecord("\"Left\"=\"5\"\n");
  ShownMessage shown;
  answers().AcceptMessage(&shown);
  Start({"abc"});
  EXPECT_EQ(shown.text, "'abc' is not a valid integer value.");
}

TEST_F(SettingsRecordTest, ASaveThatCannotWriteReportsTheFirstValue) {
  Start();
  // No folder can be made under /proc/self, whatever rights the tests run with. It is set only
  // after Start, so that the loading is not affected and the save alone fails.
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
  // The first answer was used up by the message about the parameters, so the failed save needs a
  // second one.
  answers().AcceptMessage(&shown);
  Exit();
  // The window never showed and so has no place to save, yet the failure is still reported by the
  // name of Left.
  EXPECT_EQ(shown.text, "Failed to set data for 'Left'.");
}

TEST_F(SettingsRecordTest, AnUnreadableRecordIsKeptAsideAndTheUserIsToldOnce) {
  // The text has neither the header line nor a key, so the file as a whole cannot be read and the
  // start goes on as a first run.
  WriteSettingsFile("TotalWork=999999\n");
  ShownMessage shown;
  answers().AcceptMessage(&shown);
  Start();
  EXPECT_NE(shown.text.find("could not be read"), std::string::npos) << shown.text;
  EXPECT_NE(shown.text.find("user.reg.bad-"), std::string::npos) << shown.text;
  EXPECT_EQ(Session.FirstRunText, "yes");
  EXPECT_EQ(Placement().size(), QSize(433, 189));
  // No answer is queued for the exit: the bad file was moved out of the way at the start, and this
  // save writes a new record without a message.
  Exit();
  EXPECT_TRUE(Saved("\"FirstRun\"=\"no\""));
  const QStringList aside = QDir(QString::fromStdString(SettingsFile()).section('/', 0, -2))
                                .entryList({"user.reg.bad-*"});
  ASSERT_EQ(aside.size(), 1);
}

// As reported: a record of 1,040,177 bytes whose keys had no blank lines between them, which
// its save made 1,060,059 bytes long.
TEST_F(SettingsRecordTest, ARecordThatItsSaveMakesLargerKeepsItsTotalAtEveryStart) {
  std::string others;
  // About 21,000 keys of some 50 bytes each. A blank line before each one adds a byte per key when
  // the record is saved, which takes it from 1,040,000 bytes to beyond 1,060,000.
  for (int key = 0; others.size() < 1'040'000; ++key) {
    others += "[HKEY_CURRENT_USER\\Software\\Other\\K" + std::to_string(key) + "]\n\"V\"=\"x\"\n";
  }
  WriteRecord("\"FirstRun\"=\"no\"\n\"TotalWork\"=\"3725\"\n" + others);
  for (int run = 0; run < 3; ++run) {
    Start();
    // Each run adds three seconds, so the starts find 3725, 3728 and 3731, and the last save
    // writes 3734. A start that refused the grown file would begin again from zero.
    EXPECT_EQ(Session.TotalWorkSeconds, 3725 + 3 * run) << "run " << run;
    Form1->btnWork->click();
    Ticks(Form1->TimerWork, 3);
    Exit();
    Session = SessionState{};
  }
  EXPECT_TRUE(KeptAside().isEmpty());
  EXPECT_GT(ReadSettingsFile().size(), 1'060'000u);
  EXPECT_TRUE(Saved("\"TotalWork\"=\"3734\""));
}

TEST_F(SettingsRecordTest, TheRecordIsKeptInTheUsersFolderByTheBytesOfItsName) {
  QTemporaryDir parent;
  // The byte e9 followed by a plain letter is not valid UTF-8. A path that passed through a text
  // conversion on its way would come out as a different name.
  const std::string folder = parent.path().toStdString() + "/r\xe9glages";
  struct Case {
    const char* variable;
    std::string record;
  };
  for (const Case& c : {Case{"XDG_CONFIG_HOME", folder + "/pacequill/user.reg"},
                        Case{"HOME", folder + "/.config/pacequill/user.reg"}}) {
    ScopedEnvironment environment;
    // Cleared first in both cases, so that in the second one HOME decides and the record goes
    // below its .config folder.
    environment.Set("XDG_CONFIG_HOME", std::nullopt);
    environment.Set(c.variable, QByteArray::fromStdString(folder));
    Start();
    Form1->Edit1->SetText("25");
    Form1->btnApply->click();
    Exit();
    Session = SessionState{};
    struct stat status {};
    // Asks the system with the raw bytes of the name, so that no conversion in the test itself can
    // hide a wrong one in the program.
    EXPECT_EQ(stat(c.record.c_str(), &status), 0) << c.variable;
    // The second start shows that loading finds the same file that the save wrote.
    Start();
    EXPECT_EQ(Form1->Edit1->Text(), "25") << c.variable;
    Exit();
    Session = SessionState{};
  }
}

}  // namespace
