/*
 * Passes addresses to Qt's desktop services, ignoring the success result.
 */
#include "platform/web_link.h"

#include <QDesktopServices>

void TDesktopLinkOpener::Open(const QUrl& address) {
  QDesktopServices::openUrl(address);
}
