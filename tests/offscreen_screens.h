// The main of a test program that runs on Qt's offscreen platform with screens of its own, given
// as the platform's configuration (JSON: name, geometry in logical pixels, dpr), and with
// folders of the run's own for the settings and the cache of drawn pictures. The platform orders
// its screens by name; the first is the primary one. The pixel ratio is rounded as the game
// rounds it.
#pragma once

#include <QApplication>
#include <QByteArray>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

inline int RunTestsOnScreens(int argc, char** argv, const QByteArray& screensJson) {
  const QTemporaryDir folders;
  qputenv("XDG_CACHE_HOME", (folders.path() + "/cache").toLocal8Bit());
  qputenv("XDG_CONFIG_HOME", (folders.path() + "/config").toLocal8Bit());
  qputenv("XDG_DATA_HOME", (folders.path() + "/data").toLocal8Bit());
  const QString screens = folders.path() + "/screens.json";
  QFile file(screens);
  if (!file.open(QIODevice::WriteOnly)) return 1;
  file.write(screensJson);
  file.close();
  qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + screens).toLocal8Bit());
  QStandardPaths::setTestModeEnabled(true);
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folders.path() + "/config");
  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folders.path() + "/config");
  QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Round);
  QApplication app(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
