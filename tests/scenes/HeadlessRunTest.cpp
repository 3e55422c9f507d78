// The built game run headless as a player would start it: it reaches the park and exits cleanly, and a
// damaged text table or data asset stops it with an error that names the file.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

struct RunResult {
  int code = -1;
  std::string output;
};

class HeadlessRunTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root = fs::temp_directory_path() /
           ("cretacea-run-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(root / "save");
  }
  void TearDown() override { fs::remove_all(root); }

  // Runs the game with its output captured; `assets` replaces the assets folder when given.
  RunResult Play(const std::string& args, const fs::path& assets = {}) {
    fs::path out = root / "output.txt";
    std::string cmd;
    if (!assets.empty()) cmd += "CRETACEA_ASSETS='" + assets.string() + "' ";
    cmd += "'" + std::string(CRETACEA_BINARY) + "' " + args + " --data-dir '" + (root / "save").string() + "' > '" +
           out.string() + "' 2>&1";
    int status = std::system(cmd.c_str());
    RunResult r;
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream in(out);
    std::stringstream text;
    text << in.rdbuf();
    r.output = text.str();
    return r;
  }

  // An assets folder with the game's own text table and, optionally, one more file.
  fs::path AssetsWith(const std::string& relative = {}, const std::string& content = {}) {
    fs::path dir = root / "assets";
    fs::create_directories(dir / "localization");
    fs::copy_file(fs::path(CRETACEA_SOURCE_DIR) / "assets/localization/Localization.csv",
                  dir / "localization/Localization.csv", fs::copy_options::overwrite_existing);
    if (!relative.empty()) {
      fs::create_directories((dir / relative).parent_path());
      std::ofstream(dir / relative) << content;
    }
    return dir;
  }

  fs::path root;
};

TEST_F(HeadlessRunTest, ReachesTheParkAndExitsCleanly) {
  RunResult r = Play("--headless --game-seconds 5");
  EXPECT_EQ(r.code, 0) << r.output;
  EXPECT_NE(r.output.find("scene: Backup"), std::string::npos) << r.output;
  EXPECT_NE(r.output.find("game time: 5.00 s"), std::string::npos) << r.output;
}

TEST_F(HeadlessRunTest, ADamagedTextTableStopsTheGameNamingTheFile) {
  fs::path assets = AssetsWith();
  std::ofstream(assets / "localization/Localization.csv") << "Key,English\ni_am_coming,\"I am coming\n";
  RunResult r = Play("--headless --game-seconds 1", assets);
  EXPECT_NE(r.code, 0) << r.output;
  EXPECT_NE(r.output.find("Localization.csv"), std::string::npos) << r.output;
  EXPECT_EQ(r.output.find("scene: Backup"), std::string::npos) << r.output;
}

TEST_F(HeadlessRunTest, ADamagedDataAssetStopsTheGameNamingTheFile) {
  fs::path assets = AssetsWith("data/ListGameInParkData.json", "{ \"lstGameInParkContentData\": [ ");
  RunResult r = Play("--headless --game-seconds 1", assets);
  EXPECT_NE(r.code, 0) << r.output;
  EXPECT_NE(r.output.find("ListGameInParkData.json"), std::string::npos) << r.output;
}

}  // namespace

// The report counts who went home and which cars backed out from what happened, not from what is left:
// after a few minutes every visitor who came is home or in the park, and no more cars backed out of a
// place than parked.
TEST_F(HeadlessRunTest, TheReportAccountsForEveryVisitorAndCar) {
  RunResult r = Play("--headless --game-seconds 240");
  ASSERT_EQ(r.code, 0) << r.output;
  long arrived = -1, paid = -1, left = -1, inPark = -1;
  long cars = -1, parked = -1, backedOut = -1, onRoad = -1;
  const size_t v = r.output.find("visitors: ");
  const size_t c = r.output.find("cars: ");
  ASSERT_TRUE(v != std::string::npos && c != std::string::npos) << r.output;
  ASSERT_EQ(std::sscanf(r.output.c_str() + v, "visitors: %ld arrived, %ld paid at the entrance, %ld left, %ld in the park",
                        &arrived, &paid, &left, &inPark),
            4)
      << r.output;
  ASSERT_EQ(std::sscanf(r.output.c_str() + c, "cars: %ld arrived, %ld parked, %ld backed out, %ld on the road", &cars,
                        &parked, &backedOut, &onRoad),
            4)
      << r.output;
  EXPECT_GT(left, 0) << r.output;
  EXPECT_EQ(arrived, left + inPark) << r.output;
  EXPECT_GT(backedOut, 0) << r.output;
  EXPECT_LE(backedOut, parked) << r.output;
}
