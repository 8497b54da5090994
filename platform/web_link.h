// Web links: asking the desktop to open an address with its default handler.
//
// Contract:
// - TLinkOpener is the seam the window opens addresses through. Open returns at once; whether
//   the desktop could open the address is not reported (the caller shows nothing either way).
// - TDesktopLinkOpener hands the address to QDesktopServices::openUrl; no shell is involved.
#pragma once

#include <QUrl>

class TLinkOpener {
 public:
  virtual ~TLinkOpener() = default;
  virtual void Open(const QUrl& address) = 0;
};

class TDesktopLinkOpener final : public TLinkOpener {
 public:
  void Open(const QUrl& address) override;
};
