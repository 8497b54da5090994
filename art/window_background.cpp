#include "art/window_background.h"

#include <QPainter>

#include "art/art_scale.h"
#include "art/window_emblems.h"
#include "art/window_layout.h"
#include "art/window_style.h"

namespace {

// Headings of the left column: the capitals' middle of each, right-aligned on the column.
constexpr double kRuleFrom = 10;
struct Heading {
  const char* text;
  double middle;
};
constexpr Heading kHeadings[] = {{"GAME MODE", 45}, {"GAME", 139}, {"LEVEL", 213},
                                 {"OPTION", 327},   {"HELP", 415}, {"FILE", 510}};

// The two wordings of each switch; the background shows the first.
struct Wording {
  const char* hideBoardlines = kHideBoardlines.text;
  const char* soundOn = kSoundOn.text;
};

void DrawLeftColumn(QPainter& painter, const Wording& wording) {
  for (const Heading& heading : kHeadings) {
    DrawHeading(painter, heading.text, QPointF(kLeftColumnRight, heading.middle), Align::Right,
                kRuleFrom);
  }
  // The picture is drawn at the painter's scale and copied pixel for pixel.
  const double scale = PainterScale(painter);
  const QImage gameMode = RenderGameModeArt(false, {scale, 1});
  const QRect place = ScaledRect(kGameModePicture, scale);
  painter.save();
  painter.resetTransform();
  painter.drawImage(place.topLeft(), gameMode, QRect(QPoint(0, 0), place.size()));
  painter.restore();

  for (const PanelEntry& entry : kLeftColumnEntries) {
    const char* text = entry.text;
    QRect rows = entry.area;
    // The switches' wording is drawn within the cover picture's rows, so the cover hides it.
    if (entry.area == kHideBoardlines.area) {
      text = wording.hideBoardlines;
      rows = kShowBoardlines.area;
    } else if (entry.area == kSoundOn.area) {
      text = wording.soundOn;
      rows = kSoundOn.area.intersected(kSoundOff.area);
    }
    DrawEntry(painter, text, kLeftColumnRight, rows.top(), rows.height());
  }
  // The level entries are not clickable: dimmer, each fitted between its marker and the column's
  // right edge.
  for (std::size_t i = 0; i < kLevelNames.size(); ++i) {
    const QPoint marker = kLevelMarkers[i];
    const int left = marker.x() + kLevelMarkerSize.width();
    const QFont font = FittedTo(EntryFont(), kLevelNames[i], kLeftColumnRight - left + 1);
    DrawInk(painter, kLevelNames[i], font, kIceBlue,
            QPointF(kLeftColumnRight, marker.y() + kLevelMarkerSize.height() / 2.0), Align::Right);
  }
}

void DrawLogo(QPainter& painter) {
  DrawKnightEmblem(painter, QRectF(700, 20, 56, 64), kNavy);
  DrawInk(painter, "Brenvik", Lettering(26), kEntryText, QPointF(728, 106), Align::Centre);
  DrawInk(painter, "CHESS", Lettering(9), kIceBlue, QPointF(728, 126), Align::Centre);
}

void DrawHistory(QPainter& painter) {
  // The box stops two rows short of BACK - PLAY - NEXT.
  const QRect box = kMoveList.adjusted(-4, -4, 4, 2);
  DrawHeading(painter, "HISTORY", QPointF(box.left(), 145), Align::Left, box.right() + 1);
  DrawRoundedBox(painter, box, kRuleBlue, 3);
  // BACK ends at its area's right edge and NEXT starts at its area's left edge, and each dash
  // stands midway between the words' ink, so the row is evenly spaced.
  const QFont font = EntryFont();
  const auto middle = [](const QRect& area) { return area.top() + area.height() / 2.0; };
  const QRect back = DrawInk(painter, kBack.text, font, kEntryText,
                             QPointF(kBack.area.right(), middle(kBack.area)), Align::Right);
  const QRect play = DrawInk(
      painter, kPlay.text, font, kEntryText,
      QPointF(kPlay.area.left() + kPlay.area.width() / 2.0, middle(kPlay.area)), Align::Centre);
  const QRect next = DrawInk(painter, kNext.text, font, kEntryText,
                             QPointF(kNext.area.left(), middle(kNext.area)), Align::Left);
  // The words' ink boxes are in device pixels; the anchor is logical.
  const double scale = PainterScale(painter);
  for (const auto& [left, right] : {std::pair{back, play}, std::pair{play, next}}) {
    const double x = (left.right() + 1 + right.left()) / 2.0 / scale;
    DrawInk(painter, "-", font, kIceBlue, QPointF(x, middle(kBack.area)), Align::Centre);
  }
}

void DrawFooter(QPainter& painter) {
  const double middle = kFrameAt.x() + kFrameSize / 2.0;
  DrawInk(painter, "BRENVIK", Lettering(13), kHeadingGold, QPointF(middle, 553), Align::Centre);
  DrawInk(painter, "VERSION 0.1", Lettering(9, false), kIceBlue, QPointF(middle, 570),
          Align::Centre);
}

// The background at a device scale.
QImage RenderBackground(const Wording& wording, double scale) {
  QImage image(ScaledSize(kPanelSize, scale), QImage::Format_RGB32);
  image.fill(kNavy);
  QPainter painter(&image);
  if (scale != 1) painter.scale(scale, scale);
  DrawLeftColumn(painter, wording);
  DrawLogo(painter);
  DrawHistory(painter);
  DrawFooter(painter);
  return image;
}

}  // namespace

QImage RenderWindowBackground(const ArtScale& scale) {
  return WithPixelRatio(RenderBackground({}, scale.Device()), scale);
}

QImage RenderShowBoardlines(const ArtScale& scale) {
  Wording wording;
  wording.hideBoardlines = kShowBoardlines.text;
  const double device = scale.Device();
  return WithPixelRatio(
      RenderBackground(wording, device).copy(ScaledRect(kShowBoardlines.area, device)), scale);
}

QImage RenderSoundOff(const ArtScale& scale) {
  Wording wording;
  wording.soundOn = kSoundOff.text;
  const double device = scale.Device();
  return WithPixelRatio(RenderBackground(wording, device).copy(ScaledRect(kSoundOff.area, device)),
                        scale);
}
