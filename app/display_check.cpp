/*
 * Looks for a display named in the environment before Qt starts, and while Qt connects puts in a
 * message handler that turns a fatal message into one line and exit status 1. The guard's
 * constructor, HoldOrFail and the guard's destructor share two variables of this file: the handler
 * to put back and the messages held.
 */
#include "app/display_check.h"

#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

#include <QByteArray>
#include <QString>
#include <QtGlobal>

namespace {

constexpr const char* kHowToRun =
    "run it on a desktop, or without one under Xvfb: xvfb-run brenvik";

bool IsSet(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0';
}

// The variables that name a display or a platform, as "NAME=value" joined by ", ".
std::string NamedDisplays() {
  std::string named;
  for (const char* name : {"QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "DISPLAY"}) {
    if (!IsSet(name)) continue;
    // The comma goes in only after a first entry: WAYLAND_DISPLAY=wayland-0 and DISPLAY=:0 give
    // "WAYLAND_DISPLAY=wayland-0, DISPLAY=:0".
    if (!named.empty()) named += ", ";
    named += std::string(name) + "=" + std::getenv(name);
  }
  return named;
}

// A message Qt gave while the guard was up, with copies of its context's strings.
struct HeldMessage {
  QtMsgType type;
  QByteArray file, function, category;
  int line;
  QString text;
};

QtMessageHandler previousHandler = nullptr;
std::vector<HeldMessage> heldMessages;

void HoldOrFail(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type == QtFatalMsg) {
    std::fprintf(stderr, "brenvik: cannot open the display (%s); %s\n", NamedDisplays().c_str(),
                 kHowToRun);
    // _Exit runs no destructors, so the guard does not print the held messages after this line.
    std::_Exit(1);
  }
  heldMessages.push_back(
      {type, context.file, context.function, context.category, context.line, text});
}

}  // namespace

std::string NoDisplayMessage() {
  if (IsSet("QT_QPA_PLATFORM") || IsSet("DISPLAY") || IsSet("WAYLAND_DISPLAY")) return {};
  return std::string(
             "brenvik: no display to show the game on (neither DISPLAY nor "
             "WAYLAND_DISPLAY is set); ") +
         kHowToRun;
}

TDisplayStartGuard::TDisplayStartGuard() {
  previousHandler = qInstallMessageHandler(HoldOrFail);
}

TDisplayStartGuard::~TDisplayStartGuard() {
  // The earlier handler must be back before the loop, or the messages passed on would be held
  // again.
  qInstallMessageHandler(previousHandler);
  for (const HeldMessage& m : std::exchange(heldMessages, {})) {
    // A null array stands for a null pointer in the context; constData() alone would turn it into
    // an empty string.
    const QMessageLogContext context(m.file.isNull() ? nullptr : m.file.constData(), m.line,
                                     m.function.isNull() ? nullptr : m.function.constData(),
                                     m.category.isNull() ? nullptr : m.category.constData());
    qt_message_output(m.type, context, m.text);
  }
}
