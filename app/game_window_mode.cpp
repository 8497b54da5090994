// How the window is shown: covering the screen, borderless (the default), or as a normal window
// with a title bar that the player moves and resizes (--window, F11). The layout's factor follows
// from the room each gives it (game_window_scale.cpp).
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

#include "app/centring.h"
#include "app/game_window.h"
#include "app/remembered.h"
#include "app/window_scale.h"

void GameWindow::SetFlags(Qt::WindowFlags flags) {
  if (windowFlags() != flags) setWindowFlags(flags);
}

void GameWindow::ShowCoveringScreen() {
  if (inWindow_ && isVisible()) windowedGeometry_ = geometry();
  inWindow_ = false;
  setMinimumSize(0, 0);
  // Changing the flags of a shown window hides it (and may give it a new native window); it is
  // shown again below.
  SetFlags(Qt::Window | Qt::FramelessWindowHint);
  // Without a window manager only the geometry takes effect; with one, full screen does.
  if (const QScreen* shown = screen()) setGeometry(shown->geometry());
  ScaleToRoom();
  showFullScreen();
  FollowScreen();
}

void GameWindow::ShowInWindow() {
  inWindow_ = true;
  SetFlags(Qt::Window);
  setWindowState(windowState() & ~Qt::WindowFullScreen);
  setMinimumSize(kCentralPanelSize);
  if (windowedGeometry_.isValid()) {
    setGeometry(windowedGeometry_);
  } else if (const QScreen* shown = screen()) {
    // The frame is known only once the window manager has framed the window; until then the
    // free part of the screen is the room (a window a little too tall is shrunk by the window
    // manager, and the layout follows).
    const QSize room = LayoutRoom(false, shown->geometry(), shown->availableGeometry(), {});
    const double factor = pinnedScale_ ? *pinnedScale_ : FittingScale(room);
    const QSize size = ScaledLayoutSize(factor);
    const QRect free = shown->availableGeometry();
    setGeometry(QRect(free.topLeft() + QPoint((free.width() - size.width()) / 2,
                                              (free.height() - size.height()) / 2),
                      size));
  }
  ScaleToRoom();
  PlaceCentralPanel();
  showNormal();
  FollowScreen();
}

void GameWindow::ToggleWindowMode() {
  if (inWindow_)
    ShowCoveringScreen();
  else
    ShowInWindow();
  RememberWindowMode(inWindow_);
}
