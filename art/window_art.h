// Every picture of the window, drawn, under the name the window loads it by
// (":/window/<name>.png"), and the resource file that embeds them.
//
// Contract:
// - The list holds background, new-game-panel, frame-black-at-bottom, frame-white-at-bottom,
//   level-marker, level-tick, two-players, show-boardlines, sound-off and icon, each drawn by
//   the function that owns it, at the scale given (art_scale.h; the default draws the committed
//   pictures); drawing is deterministic.
// - The resource file names each as <name>.png under the prefix /window, relative to the
//   folder that holds window.qrc (the pictures live in its window/ subfolder).
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>
#include <vector>

#include "art/art_scale.h"

struct WindowPicture {
  QString name;
  QImage image;
};

// The names in the list's order.
QStringList WindowPictureNames();

// One picture of the list by name; a null image for a name not in the list.
QImage RenderWindowPicture(const QString& name, const ArtScale& scale = {});

std::vector<WindowPicture> RenderWindowPictures(const ArtScale& scale = {});

QByteArray WindowResourceFile(const std::vector<WindowPicture>& pictures);
