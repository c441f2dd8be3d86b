// SPDX-License-Identifier: GPL-3.0-or-later
#include "UnprivilegedRun.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace {

// Text, because it is joined into setpriv's options, as both the user id and the group id.
constexpr const char* kNobody = "65534";

}  // namespace

// The child run reaches this same call, but its effective user id is no longer 0, so it gets false
// and goes on with the test body. That ends the recursion after one step.
bool RanAsUnprivilegedUser() {
  if (::geteuid() != 0) {
    return false;
  }
  // GoogleTest gives null here outside a running test, so call this from within a test.
  const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
  const QString name = QString("%1.%2").arg(test->test_suite_name(), test->name());

  // The build tree may lie where nobody cannot reach, so the test program runs from a copy.
  QTemporaryDir folder;
  // A QTemporaryDir is open to its owner alone. Others need read and execute rights to enter the
  // folder and start the copy.
  const QFile::Permissions readable = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                      QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther |
                                      QFile::ExeOther;
  const QString copy = folder.path() + "/tests";
  EXPECT_TRUE(QFile::setPermissions(folder.path(), readable));
  EXPECT_TRUE(QFile::copy("/proc/self/exe", copy));
  EXPECT_TRUE(QFile::setPermissions(copy, readable));

  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  // Inherited values would send the child to the folders of the user who started the run.
  for (const char* variable : {"XDG_RUNTIME_DIR", "XDG_CONFIG_HOME", "XDG_DATA_HOME"}) {
    environment.remove(variable);
  }
  environment.insert("HOME", folder.path());
  QProcess run;
  run.setProcessEnvironment(environment);
  run.setWorkingDirectory(folder.path());
  run.setProcessChannelMode(QProcess::MergedChannels);
  run.start("setpriv", {QString("--reuid=") + kNobody, QString("--regid=") + kNobody,
                        "--clear-groups", copy, "--gtest_filter=" + name});
  const bool finished = run.waitForFinished(120000);
  const std::string output = run.readAll().toStdString();
  EXPECT_TRUE(finished) << output;
  EXPECT_EQ(run.exitStatus(), QProcess::NormalExit) << output;
  EXPECT_EQ(run.exitCode(), 0) << output;
  // An exit code of 0 is not enough: a filter that matches no test, or a test that skips itself,
  // also gives 0. This line shows that one test really passed.
  EXPECT_NE(output.find("[  PASSED  ] 1 test."), std::string::npos) << output;
  return true;
}
