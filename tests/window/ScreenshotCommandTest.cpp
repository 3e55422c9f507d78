// The game executable's screenshot command and its choice of host, run as a player or CI would run
// them: a minute of play drawn into a PNG without a display, a clear failure when the file cannot be
// written, and the headless run when no window can be opened.
#include "platform/TestTempDir.h"
#include "window/PngDecode.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <regex>
#include <set>
#include <string>

namespace cretacea {
namespace {

namespace fs = std::filesystem;

class ScreenshotCommandTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Apart for each test and each process, so test runs side by side do not meet.
    dir = fs::temp_directory_path() / ("cretacea-shot-" + std::to_string(getpid()) + "-" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }

  // Runs the game with these arguments (and environment settings in front); the exit code.
  int Run(const std::string& args, const std::string& env = "") {
    const std::string cmd = env + " '" + std::string(CRETACEA_BINARY) + "' " + args + " --data-dir '" +
                            (dir / "data").string() + "' > '" + (dir / "out.txt").string() + "' 2>&1";
    const int status = std::system(cmd.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  std::string Output() const { return test::ReadFile(dir / "out.txt"); }

  fs::path dir;
};

TEST_F(ScreenshotCommandTest, AMinuteOfPlayBecomesAPictureOfThePark) {
  const fs::path shot = dir / "park.png";
  ASSERT_EQ(Run("--screenshot '" + shot.string() + "' --game-seconds 60 --seed 5", "DISPLAY= WAYLAND_DISPLAY="), 0)
      << Output();
  const std::string out = Output();
  std::smatch m;
  ASSERT_TRUE(std::regex_search(out, m, std::regex(R"(park\.png \((\d+)x(\d+)\))"))) << out;
  EXPECT_NE(out.find("game time: 60.00 s"), std::string::npos) << out;

  std::string error;
  const auto png = testing::DecodePngFile(shot, &error);
  ASSERT_TRUE(png.has_value()) << error;
  EXPECT_EQ(png->image.width(), std::stoi(m[1]));
  EXPECT_EQ(png->image.height(), std::stoi(m[2]));
  std::set<uint32_t> colours;
  int white = 0;
  const int cornerW = png->image.width() / 3, cornerH = png->image.height() / 10;
  for (int row = 0; row < png->image.height(); row += 2)
    for (int x = 0; x < png->image.width(); x += 2) {
      const Rgba8 p = png->image.At(x, row);
      colours.insert(uint32_t{p.r} << 16 | uint32_t{p.g} << 8 | p.b);
      if (x < cornerW && row < cornerH && p == Rgba8{255, 255, 255, 255}) ++white;
    }
  EXPECT_GE(colours.size(), 3u) << "not a blank picture";
  EXPECT_GT(white, 20) << "the money figure in the top-left corner";
}

TEST_F(ScreenshotCommandTest, AFileThatCannotBeWrittenFailsTheRun) {
  const fs::path shot = dir / "no-such-folder" / "park.png";
  EXPECT_EQ(Run("--screenshot '" + shot.string() + "' --game-seconds 1"), 1);
  EXPECT_NE(Output().find("could not write the screenshot"), std::string::npos) << Output();
  EXPECT_FALSE(fs::exists(shot));
}

TEST_F(ScreenshotCommandTest, OnlyARegularOrANewFileIsWritten) {
  // What lies at the path is left as it was, and nothing is played.
  const fs::path folder = dir / "folder";
  fs::create_directories(folder);
  const fs::path fifo = dir / "fifo";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const fs::path device = dir / "device";  // a link to a device is that device
  fs::create_symlink("/dev/null", device);
  struct Case {
    fs::path path;
    const char* why;
    fs::file_type kept;
  };
  for (const Case& c : {Case{folder, "it is a folder", fs::file_type::directory},
                        Case{fifo, "it is a FIFO", fs::file_type::fifo},
                        Case{device, "it is a device", fs::file_type::character}}) {
    SCOPED_TRACE(c.path.string());
    EXPECT_EQ(Run("--screenshot '" + c.path.string() + "' --game-seconds 1"), 1);
    const std::string out = Output();
    EXPECT_NE(out.find(c.why), std::string::npos) << out;
    EXPECT_NE(out.find(c.path.string()), std::string::npos) << out;
    EXPECT_EQ(out.find("Cretacea screenshot"), std::string::npos) << out;
    EXPECT_EQ(fs::status(c.path).type(), c.kept);
  }
  EXPECT_TRUE(fs::is_symlink(device));
  // A regular file is replaced by the picture.
  const fs::path old = dir / "old.png";
  std::ofstream(old) << "not a picture";
  ASSERT_EQ(Run("--screenshot '" + old.string() + "' --game-seconds 0.5"), 0) << Output();
  std::string error;
  EXPECT_TRUE(testing::DecodePngFile(old, &error).has_value()) << error;
}

TEST_F(ScreenshotCommandTest, WithoutADisplayThePlayCommandRunsHeadless) {
  // A video driver that cannot exist stands for a machine without any display.
  ASSERT_EQ(Run("--game-seconds 2", "DISPLAY= WAYLAND_DISPLAY= SDL_VIDEODRIVER=no-display-here"), 0) << Output();
  const std::string out = Output();
#if CRETACEA_HAS_WINDOW
  EXPECT_NE(out.find("No display found: running headless."), std::string::npos) << out;
#endif
  EXPECT_NE(out.find("Cretacea headless run"), std::string::npos) << out;
  EXPECT_NE(out.find("game time: 2.00 s"), std::string::npos) << out;
}

}  // namespace
}  // namespace cretacea
