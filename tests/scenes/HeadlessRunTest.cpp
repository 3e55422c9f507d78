// The built game run headless as a player would start it: it reaches the park and exits cleanly, and a
// damaged text table or data asset stops it with an error that names the file.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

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

  // A whole copy of the game's assets, so one file can be taken out or changed.
  fs::path AssetsCopy() {
    fs::path dir = root / "assets";
    fs::remove_all(dir);
    fs::copy(fs::path(CRETACEA_SOURCE_DIR) / "assets", dir, fs::copy_options::recursive);
    return dir;
  }
  // The number after `label` in the report ("money: 382.00" -> 382), or -1.
  static double Figure(const std::string& output, const std::string& label) {
    const std::size_t at = output.find(label);
    return at == std::string::npos ? -1.0 : std::atof(output.c_str() + at + label.size());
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

TEST_F(HeadlessRunTest, AMissingAssetStopsTheGameNamingTheFile) {
  for (const char* file : {"data/ListGameInParkData.json", "data/RestroomData.json", "data/QuestData.json",
                           "scenes/Backup.json", "scenes/BackupNodes.json"}) {
    SCOPED_TRACE(file);
    const fs::path assets = AssetsCopy();
    fs::remove(assets / file);
    RunResult r = Play("--headless --game-seconds 3", assets);
    EXPECT_NE(r.code, 0) << r.output;
    EXPECT_NE(r.output.find((assets / file).string()), std::string::npos) << r.output;
    EXPECT_EQ(r.output.find("Cretacea headless run"), std::string::npos) << "no park played: " << r.output;
  }
}

TEST_F(HeadlessRunTest, GameSecondsOutsideAYearOrNotANumberAreRefusedShortly) {
  for (const char* value : {"nan", "-nan", "inf", "-1", "-1e-300", "31536000.5", "1e18", "1e309", "abc", "5s", "''"}) {
    SCOPED_TRACE(value);
    RunResult r = Play(std::string("--headless --game-seconds ") + value);
    EXPECT_NE(r.code, 0) << r.output;
    EXPECT_NE(r.output.find("--game-seconds"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("a year of game time"), std::string::npos) << r.output;
    EXPECT_LT(r.output.size(), 400u) << r.output;
    EXPECT_EQ(r.output.find("Cretacea headless run"), std::string::npos) << r.output;
  }
  // The ends of the range play: 0 plays no frame, the smallest time above 0 plays one.
  struct Played {
    const char* value;
    const char* frames;
  };
  for (const Played& p : {Played{"0", "frames: 0\n"}, Played{"1e-300", "frames: 1\n"}, Played{"0.5", "frames: 30\n"}}) {
    SCOPED_TRACE(p.value);
    RunResult r = Play(std::string("--headless --game-seconds ") + p.value);
    EXPECT_EQ(r.code, 0) << r.output;
    EXPECT_NE(r.output.find(p.frames), std::string::npos) << r.output;
  }
}

TEST_F(HeadlessRunTest, TheReportTellsTheMoneyTheStoreHolds) {
  RunResult first = Play("--headless --game-seconds 20");
  ASSERT_EQ(first.code, 0) << first.output;
  EXPECT_NE(first.output.find("(start none stored)"), std::string::npos) << "a first start: " << first.output;
  EXPECT_EQ(first.output.find("earned while closed"), std::string::npos) << "a first start has no time away";
  const double kept = Figure(first.output, "money: ");
  ASSERT_GT(kept, 0.0) << first.output;
  // A run too short to reach the park still reports the store's money, before and after.
  RunResult second = Play("--headless --game-seconds 0.1");
  ASSERT_EQ(second.code, 0) << second.output;
  EXPECT_NEAR(Figure(second.output, "money: "), kept, 0.005) << second.output;
  EXPECT_NEAR(Figure(second.output, "(start "), kept, 0.005) << second.output;
}

TEST_F(HeadlessRunTest, ABrokenGraphReferenceStopsTheGameNamingItsFileAndField) {
  struct Case {
    const char* file;
    const char* pointer;
    const char* field;
  };
  const Case cases[] = {
      {"scenes/BackupNodes.json", "/carPark/basementCarInNodeId", "carPark.basementCarInNodeId"},
      {"scenes/BackupNodes.json", "/guestManager/randomMoveNodes/slotDataList/0", "guestManager.randomMoveNodes.slotDataList[0]"},
      {"scenes/BackupNodes.json", "/restroom/slotList/1", "restroom.slotList[1]"},
      {"scenes/BackupNodes.json", "/photoAreas/0/nodePosition", "photoAreas[0].nodePosition"},
      {"scenes/Backup.json", "/objects/6/children/1/children/0/components/0/nodeIDA", "/Connections/"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pointer);
    const fs::path assets = AssetsCopy();
    nlohmann::json doc;
    std::ifstream(assets / c.file) >> doc;
    const nlohmann::json::json_pointer at(c.pointer);
    ASSERT_TRUE(doc.contains(at) && doc[at].is_number_integer()) << "the asset has the node id";
    doc[at] = 987654;  // no graph has it
    std::ofstream(assets / c.file) << doc.dump();
    RunResult r = Play("--headless --game-seconds 3", assets);
    EXPECT_NE(r.code, 0) << r.output;
    EXPECT_NE(r.output.find((assets / c.file).string()), std::string::npos) << r.output;
    EXPECT_NE(r.output.find(c.field), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("987654"), std::string::npos) << r.output;
  }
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
