// What the window's pictures cost at start-up: drawing every picture and the board's piece set at
// factors 1, 1.75 and 3.5, reading them from the art cache, against decoding the committed
// pictures (PNG) and piece set (BMP) from the program's resources at factor 1.
//   build/bench/bench_art
// The argument of each benchmark is the factor in hundredths.
#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include "art/art_cache.h"
#include "art/piece_sheet.h"
#include "art/window_art.h"

namespace {

ArtScale ScaleOf(const benchmark::State& state) {
  return {state.range(0) / 100.0, 1};
}

void BM_DrawWindowPictures(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(RenderWindowPictures(ScaleOf(state)));
}
BENCHMARK(BM_DrawWindowPictures)->Arg(100)->Arg(175)->Arg(350)->Unit(benchmark::kMillisecond);

void BM_DrawPieceSet(benchmark::State& state) {
  const int square = SquareSize(ScaleOf(state).factor);
  for (auto _ : state) benchmark::DoNotOptimize(RenderPieceSetForSquare(square));
}
BENCHMARK(BM_DrawPieceSet)->Arg(100)->Arg(175)->Arg(350)->Unit(benchmark::kMillisecond);

// Every picture and the piece set through the cache, its entries written beforehand.
void BM_ReadCachedArt(benchmark::State& state) {
  const ArtScale scale = ScaleOf(state);
  const int square = SquareSize(scale.factor);
  const QStringList names = WindowPictureNames();
  for (const QString& name : names) CachedWindowPicture(name, scale);
  CachedPieceSet(square);
  for (auto _ : state) {
    for (const QString& name : names) benchmark::DoNotOptimize(CachedWindowPicture(name, scale));
    benchmark::DoNotOptimize(CachedPieceSet(square));
  }
}
BENCHMARK(BM_ReadCachedArt)->Arg(100)->Arg(175)->Arg(350)->Unit(benchmark::kMillisecond);

// What the program does today: decode the committed pictures and the 40-pixel set.
void BM_DecodeCommittedArt(benchmark::State& state) {
  const QStringList names = WindowPictureNames();
  for (auto _ : state) {
    for (const QString& name : names) {
      benchmark::DoNotOptimize(QImage(":/window/" + name + ".png"));
    }
    benchmark::DoNotOptimize(QImage(":/SETQUADEN40"));
  }
}
BENCHMARK(BM_DecodeCommittedArt)->Arg(100)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  // The cache is written to a fresh folder of this run's.
  QTemporaryDir home;
  for (const char* variable : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"}) {
    qputenv(variable, (home.path() + "/" + variable).toUtf8());
  }
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
