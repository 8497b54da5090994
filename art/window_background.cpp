#include "art/window_background.h"

#include <QPainter>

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
constexpr Heading kHeadings[] = {
    {"GAME MODE", 45}, {"GAME", 139}, {"LEVEL", 213}, {"OPTION", 327}, {"HELP", 415}};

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
  const QImage gameMode = RenderGameModeArt(false);
  painter.drawImage(kGameModePicture.topLeft(), gameMode,
                    QRect(QPoint(0, 0), kGameModePicture.size()));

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
  for (const auto& [left, right] : {std::pair{back, play}, std::pair{play, next}}) {
    const double x = (left.right() + 1 + right.left()) / 2.0;
    DrawInk(painter, "-", font, kIceBlue, QPointF(x, middle(kBack.area)), Align::Centre);
  }
}

void DrawFooter(QPainter& painter) {
  const double middle = kFrameAt.x() + kFrameSize / 2.0;
  DrawInk(painter, "BRENVIK", Lettering(13), kHeadingGold, QPointF(middle, 553), Align::Centre);
  DrawInk(painter, "VERSION 0.1", Lettering(9, false), kIceBlue, QPointF(middle, 570),
          Align::Centre);
}

QImage RenderBackground(const Wording& wording) {
  QImage image(kPanelSize, QImage::Format_RGB32);
  image.fill(kNavy);
  QPainter painter(&image);
  DrawLeftColumn(painter, wording);
  DrawLogo(painter);
  DrawHistory(painter);
  DrawFooter(painter);
  return image;
}

}  // namespace

QImage RenderWindowBackground() {
  return RenderBackground({});
}

QImage RenderShowBoardlines() {
  Wording wording;
  wording.hideBoardlines = kShowBoardlines.text;
  return RenderBackground(wording).copy(kShowBoardlines.area);
}

QImage RenderSoundOff() {
  Wording wording;
  wording.soundOn = kSoundOff.text;
  return RenderBackground(wording).copy(kSoundOff.area);
}
