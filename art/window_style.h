// The look shared by every picture of the window: its colours, its lettering and the few drawing
// helpers that place lettering by its ink rather than by its font box.
//
// Contract:
// - kNavy is the window's and the central panel's own background colour; every picture edge
//   that meets the bare panel is drawn in it so that no seam shows.
// - Lettering is Liberation Sans (what "Arial" resolves to), in capitals. Fonts are built with
//   pixel sizes, so a picture looks the same whatever the screen's resolution.
// - DrawInk places a text so that its ink (the pixels it paints, not its advance box) meets the
//   anchor: Left puts the ink's left column on anchor.x, Right its right column, Centre its middle;
//   vertically the capitals' middle lies on anchor.y. Positions are rounded to whole pixels, so
//   equal calls draw equal pixels. A QPainter must be active on the target.
// - Drawing at a scale: a painter whose world transform is a uniform scale s (and nothing else)
//   draws the design at s. The helpers below then draw lettering with fonts of s times the pixel
//   size and place it, and their boxes and lines, on whole device pixels (art_scale.h), instead of
//   letting the transform stretch them. At s = 1 they draw exactly what they drew unscaled.
#pragma once

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QRect>
#include <QString>

inline const QColor kNavy(0, 6, 34);
inline const QColor kPanelNavy(6, 17, 58);    // the new-game panel's face
inline const QColor kDarkSquare(0, 21, 121);  // the board's dark squares
inline const QColor kLightSquare(230, 230, 236);
inline const QColor kEntryText(214, 226, 248);   // clickable entries
inline const QColor kHeadingGold(232, 186, 92);  // headings and marks
inline const QColor kDeepGold(160, 112, 40);
inline const QColor kIceBlue(122, 170, 236);  // lines, outlines, secondary text
inline const QColor kRuleBlue(36, 62, 128);   // faint rules and box outlines
inline const QColor kRecessNavy(2, 9, 36);    // sunken grounds: the board's bed, check boxes

enum class Align { Left, Centre, Right };

// Liberation Sans at a pixel size; bold unless told otherwise.
QFont Lettering(int pixelSize, bool bold = true);

// The box of the pixels a text paints in a font, relative to its baseline origin.
QRect InkBox(const QString& text, const QFont& font);

// The scale of a painter's world transform (1 when it has none).
double PainterScale(const QPainter& painter);

// font at FontPixelSize of its pixel size, and scale times its letter spacing.
QFont ScaledFont(const QFont& font, double scale);

// Draws text with its ink aligned on the anchor (in the painter's logical coordinates) as the
// contract says; returns the ink's box in the pixels of the painter's target.
QRect DrawInk(QPainter& painter, const QString& text, const QFont& font, const QColor& colour,
              QPointF anchor, Align align);

// The font of every clickable entry and of the pictures that cover one: bold, 11 pixels, set a
// little tight so that the longest entries fit their areas.
QFont EntryFont();

// font with its letter spacing changed (in steps of 0.05 pixel, by at most half a pixel) so that
// the ink of text is as wide as width, or the nearest narrower width.
QFont FittedTo(const QFont& font, const QString& text, int width);

// An entry in EntryFont: its ink right-aligned on column right, its capitals centred on the line
// y = top + height / 2 (the middle of an area of that top and height); returns the ink's box in
// the target's pixels.
QRect DrawEntry(QPainter& painter, const QString& text, int right, int top, int height);

// A rounded box whose 1-pixel outline (LineWidth at a scale) runs along the outermost pixels of
// rect, filled with fill.
void DrawRoundedBox(QPainter& painter, const QRect& rect, const QColor& outline, double radius,
                    const QBrush& fill = Qt::NoBrush);

// A heading: text in gold with a thin rule running from ruleFrom to just short of the text.
void DrawHeading(QPainter& painter, const QString& text, QPointF anchor, Align align,
                 double ruleFrom);
