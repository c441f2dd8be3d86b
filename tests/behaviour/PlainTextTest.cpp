// SPDX-License-Identifier: GPL-3.0-or-later
// Text from outside the program (an argument, the record) that looks like markup is shown as
// it is: a box never turns it into a link that hands an address to the desktop's opener.

#include <QAbstractButton>
#include <QDesktopServices>
#include <QLabel>
#include <QMessageBox>
#include <QTest>
#include <QUrl>

#include "BehaviourTest.h"

namespace {

constexpr const char* kLink = "<a href=\"file:///etc/passwd\">Click here to fix</a>";
// The same as the record holds it: a text value, its quotes escaped.
constexpr const char* kLinkInTheRecord =
    "\"TotalWork\"=\"<a href=\\\"file:///etc/passwd\\\">Click here to fix</a>\"\n";

// Stands in for the desktop's opener of file addresses.
class FileOpener : public QObject {
  Q_OBJECT

 public:
  FileOpener() { QDesktopServices::setUrlHandler("file", this, "Open"); }
  ~FileOpener() override { QDesktopServices::unsetUrlHandler("file"); }
  FileOpener(const FileOpener&) = delete;
  FileOpener& operator=(const FileOpener&) = delete;

  Q_INVOKABLE void Open(const QUrl& address) { opened.push_back(address.toString()); }

  QStringList opened;
};

struct OutsideText {
  const char* name;
  std::vector<std::string> arguments;
  std::string record;  // the value lines of the stored record
  friend void PrintTo(const OutsideText& text, std::ostream* out) { *out << text.name; }
};

class PlainTextTest : public BehaviourTest, public ::testing::WithParamInterface<OutsideText> {};

// The conversion error quotes the text; clicked anywhere along it, the box opens nothing.
TEST_P(PlainTextTest, MarkupInTheErrorBoxIsShownAsItIs) {
  if (!GetParam().record.empty()) {
    WriteSettingsFile(
        "Windows Registry Editor Version 5.00\n\n"
        "[HKEY_CURRENT_USER\\Software\\Fennimark\\Pacequill\\1.0]\n" +
        GetParam().record);
  }
  FileOpener opener;
  std::string shown;
  answers().Then("click along the text, then accept", [&shown](QWidget* modal) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    ASSERT_NE(box, nullptr);
    auto* text = box->findChild<QLabel*>("qt_msgbox_label");
    ASSERT_NE(text, nullptr);
    shown = text->text().toStdString();
    for (int x = 1; x < text->width(); x += 3) {
      QTest::mouseClick(text, Qt::LeftButton, {}, QPoint(x, text->height() / 2));
    }
    box->button(QMessageBox::Ok)->click();
  });
  Start(GetParam().arguments);
  EXPECT_TRUE(answers().AllAnswered());
  EXPECT_EQ(shown, std::string("'") + kLink + "' is not a valid integer value.");
  EXPECT_TRUE(opener.opened.isEmpty()) << opener.opened.join(", ").toStdString();
}

INSTANTIATE_TEST_SUITE_P(Sources, PlainTextTest,
                         ::testing::Values(OutsideText{"Argument", {kLink}, ""},
                                           OutsideText{"Record", {}, kLinkInTheRecord}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

#include "PlainTextTest.moc"
