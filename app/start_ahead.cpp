/*
 * Gives each base thread one library call, made for its lasting effect; the results are dropped.
 */
#include "app/start_ahead.h"

#include <fontconfig/fontconfig.h>
#include <QDBusConnection>

TFontConfigLoad::TFontConfigLoad() : TStartAhead([] { FcInit(); }) {}

TSessionBusConnect::TSessionBusConnect() : TStartAhead([] { QDBusConnection::sessionBus(); }) {}
