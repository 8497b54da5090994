// Where the game looks for its wave files: beside the program in the build folder, in the
// installed data folder when installed, whatever the working folder.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "app/sounds_folder.h"

namespace {

// The installed layout as the build computes it for <prefix>/games/brenvik.
constexpr auto kInstalled = "../share/games/brenvik/sounds";

void Touch(const QString& path) {
  ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
}

class SoundsFolderTest : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(root_.isValid()); }
  QString At(const QString& relative) const { return QDir(root_.path()).filePath(relative); }
  QTemporaryDir root_;
};

}  // namespace

TEST_F(SoundsFolderTest, TheBuildFolderHoldsThemBesideTheProgram) {
  Touch(At("build/Place.wav"));
  Touch(At("share/games/brenvik/sounds/Place.wav"));  // beside wins over an installed copy
  EXPECT_EQ(SoundsFolder(At("build"), kInstalled), At("build"));
}

TEST_F(SoundsFolderTest, AnInstalledProgramFindsTheDataFolderFromItsOwnPlace) {
  Touch(At("usr/games/brenvik"));
  Touch(At("usr/share/games/brenvik/sounds/Place.wav"));
  EXPECT_EQ(SoundsFolder(At("usr/games"), kInstalled), At("usr/share/games/brenvik/sounds"));
  // Also when the program's folder is given with a trailing slash or through "..".
  EXPECT_EQ(SoundsFolder(At("usr/games/"), kInstalled), At("usr/share/games/brenvik/sounds"));
  EXPECT_EQ(SoundsFolder(At("usr/share/../games"), kInstalled),
            At("usr/share/games/brenvik/sounds"));
}

TEST_F(SoundsFolderTest, NeitherPlaceHoldingThemGivesTheInstalledFolder) {
  EXPECT_EQ(SoundsFolder(At("usr/games"), kInstalled), At("usr/share/games/brenvik/sounds"));
}
