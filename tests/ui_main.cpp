// The main of the Qt tests: they run without a display, on Qt's offscreen platform, which must
// be chosen before the application object exists. Nothing a run remembers reaches the user's
// folders or another run: the standard paths are in test mode, and the settings and data of each
// test process go to a folder of its own (ctest runs test cases in parallel processes).
#include <QApplication>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QStandardPaths::setTestModeEnabled(true);
  const QTemporaryDir settingsFolder;
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsFolder.path());
  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsFolder.path());
  // The standard paths in test mode lie under the home folder (~/.qttest): each process gets a
  // home of its own, so a game one test keeps reaches no other process.
  qputenv("HOME", settingsFolder.path().toUtf8());
  QApplication app(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
