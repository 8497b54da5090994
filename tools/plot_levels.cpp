// plot_levels: draws the strength ladder of the five levels as a PNG from brenvik-match
// summaries (scripts/ladder runs it).
//
//   plot_levels --anchor-elo R SUMMARY... OUTPUT.png
//
// The summaries are those of "upper level vs the level below" for each step, and one of
// "MASTER vs anchor"; they may come in any order. MASTER's rating is the anchor's R plus MASTER's
// Elo difference to it, and each lower level's is the one above less that step's difference. When
// the anchor match gives no finite difference, the levels are drawn relative to NOVICE = 0.
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTextStream>

#include <cmath>
#include <cstdio>
#include <map>
#include <optional>

#include "engine/levels.h"

namespace {

struct Summary {
  QString First, Second;
  int Games = 0;
  double Elo = 0, Low = 0, High = 0;
};

double ReadSigned(const QString& text) {
  if (text == "+inf") return INFINITY;
  if (text == "-inf") return -INFINITY;
  return text.toDouble();
}

std::optional<Summary> ReadSummary(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return std::nullopt;
  Summary s;
  QTextStream in(&file);
  while (!in.atEnd()) {
    const QString line = in.readLine();
    const qsizetype colon = line.indexOf(": ");
    if (colon < 0) continue;
    const QString key = line.left(colon), value = line.mid(colon + 2).trimmed();
    if (key == "First") s.First = value;
    if (key == "Second") s.Second = value;
    if (key == "Games") s.Games = value.toInt();
    if (key == "Elo difference") s.Elo = ReadSigned(value);
    if (key == "Elo 95 % low") s.Low = ReadSigned(value);
    if (key == "Elo 95 % high") s.High = ReadSigned(value);
  }
  return s;
}

QString SignedText(double v) {
  if (std::isinf(v)) return v > 0 ? "+inf" : "-inf";
  return (v >= 0 ? "+" : "") + QString::number(std::lround(v));
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  QStringList args = app.arguments().mid(1);
  if (args.size() < 4 || args[0] != "--anchor-elo") {
    std::fprintf(stderr, "usage: plot_levels --anchor-elo R SUMMARY... OUTPUT.png\n");
    return 2;
  }
  const double anchorElo = args[1].toDouble();
  const QString output = args.last();

  // Step k (1..4): level k+1 over level k; the anchor match: MASTER over the anchor.
  std::map<QString, Summary> stepOver;  // keyed by the upper level's name
  std::optional<Summary> anchor;
  for (const QString& path : args.mid(2, args.size() - 3)) {
    const std::optional<Summary> s = ReadSummary(path);
    if (!s) {
      std::fprintf(stderr, "plot_levels: cannot read %s\n", qPrintable(path));
      return 1;
    }
    if (engine::FindLevel(s->Second.toStdString())) {
      stepOver[s->First] = *s;
    } else {
      anchor = s;
    }
  }

  constexpr int kLevelCount = static_cast<int>(engine::kLevels.size());
  double rating[kLevelCount];
  const bool anchored = anchor && std::isfinite(anchor->Elo);
  rating[kLevelCount - 1] = anchored ? anchorElo + anchor->Elo : 0;
  for (int k = kLevelCount - 2; k >= 0; --k) {
    const QString upper = QString::fromLatin1(engine::kLevels[k + 1].Name);
    const auto step = stepOver.find(upper);
    if (step == stepOver.end() || !std::isfinite(step->second.Elo)) {
      std::fprintf(stderr, "plot_levels: no finite step summary for %s\n", qPrintable(upper));
      return 1;
    }
    rating[k] = rating[k + 1] - step->second.Elo;
  }
  if (!anchored) {
    const double base = rating[0];
    for (double& r : rating) r -= base;
  }

  // Layout: one horizontal bar per level, weakest at the top, on a common rating axis; each
  // step's measurement in a column on the right.
  const int width = 1000, height = 470, left = 120, plotRight = 560, top = 80, rowHeight = 62;
  const int column = plotRight + 30;
  double low = std::min(rating[0], anchored ? anchorElo : rating[0]);
  double high = std::max(rating[kLevelCount - 1], anchored ? anchorElo : rating[0]);
  low = std::floor((low - 150) / 100) * 100;
  high = std::ceil((high + 100) / 100) * 100;
  const auto xOf = [&](double r) { return left + (r - low) / (high - low) * (plotRight - left); };

  QImage image(width, height, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const QFont font("Liberation Sans", 11);
  QFont bold = font;
  bold.setBold(true);
  QFont title = bold;
  title.setPointSize(15);

  p.setFont(title);
  p.drawText(QRect(0, 12, width, 30), Qt::AlignHCenter,
             anchored ? "How strong is each level? Estimated Elo rating"
                      : "How much stronger is each level? Elo over NOVICE");
  p.setFont(bold);
  p.drawText(QRect(column, top - 26, width - column, 20), Qt::AlignLeft,
             "Measured step over the level below");

  // Grid and axis labels.
  const int axisY = top + kLevelCount * rowHeight;
  p.setFont(font);
  for (double r = low; r <= high; r += 100) {
    p.setPen(QColor(225, 225, 225));
    p.drawLine(QPointF(xOf(r), top - 8), QPointF(xOf(r), axisY));
    if (std::lround(r) % 200 != 0) continue;
    p.setPen(Qt::darkGray);
    p.drawText(QRectF(xOf(r) - 40, axisY + 4, 80, 20), Qt::AlignHCenter,
               QString::number(std::lround(r)));
  }

  // Bars with their ratings; the steps beside them.
  const QColor colours[] = {
      {120, 190, 120}, {150, 200, 90}, {230, 200, 80}, {235, 150, 70}, {210, 80, 70}};
  for (int k = 0; k < kLevelCount; ++k) {
    const int y = top + k * rowHeight;
    const QRect row(0, y, width, rowHeight - 14);
    const QString name = QString::fromLatin1(engine::kLevels[k].Name);
    p.setPen(Qt::black);
    p.setFont(bold);
    p.drawText(row.adjusted(10, 0, -(width - left + 10), 0), Qt::AlignRight | Qt::AlignVCenter,
               name);
    const QRectF bar(left, y + 2, std::max(2.0, xOf(rating[k]) - left), rowHeight - 18);
    p.fillRect(bar, colours[k]);
    p.setFont(font);
    if (k == 0) continue;
    const Summary& s = stepOver[name];
    p.drawText(row.adjusted(column, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
               QString("%1 over %2  (95 %: %3 to %4; %5 games)")
                   .arg(SignedText(s.Elo), QString::fromLatin1(engine::kLevels[k - 1].Name),
                        SignedText(s.Low), SignedText(s.High))
                   .arg(s.Games));
  }

  // The anchor: a dashed line at its rating, and its match below the axis.
  if (anchored) {
    p.setPen(QPen(QColor(40, 80, 200), 2, Qt::DashLine));
    p.drawLine(QPointF(xOf(anchorElo), top - 8), QPointF(xOf(anchorElo), axisY));
    p.drawText(QRect(10, axisY + 30, width - 20, 20), Qt::AlignLeft,
               QString("Dashed line: the anchor, %1. MASTER against it: %2  (95 %: %3 to %4; "
                       "%5 games)")
                   .arg(anchor->Second, SignedText(anchor->Elo), SignedText(anchor->Low),
                        SignedText(anchor->High))
                   .arg(anchor->Games));
  }

  // The ratings last, on a patch of their bar's colour, so that the anchor line never crosses them.
  p.setPen(Qt::black);
  p.setFont(bold);
  for (int k = 0; k < kLevelCount; ++k) {
    const QRectF label(xOf(rating[k]) - 50, top + k * rowHeight + 12, 44, rowHeight - 38);
    p.fillRect(label, colours[k]);
    p.drawText(label, Qt::AlignRight | Qt::AlignVCenter, QString::number(std::lround(rating[k])));
  }
  p.end();
  if (!image.save(output)) {
    std::fprintf(stderr, "plot_levels: cannot write %s\n", qPrintable(output));
    return 1;
  }
  return 0;
}
