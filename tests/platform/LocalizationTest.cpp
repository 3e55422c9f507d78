// The process's text table: read from the assets folder, a damaged file named, the language kept across
// a new table when it has it, and a failed read leaving empty texts for the game to go on with.
#include "EngineTestBase.h"

#include "platform/data/DataError.h"
#include "platform/localization/Localization.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <unistd.h>

namespace cretacea::test {
namespace {

// Runs the static Localization interface against CSV files written to a temporary assets folder,
// or against tables handed over directly through SetTable. The fixture points CRETACEA_ASSETS at
// that folder, and Write must put a file there before Load or ReadTable looks for it. Load lets a
// DataError through to the caller, while ReadTable logs the failure and leaves empty texts. Table,
// language and revision are shared by the whole process, so a language chosen in one step carries
// into the next until the table is replaced or the engine is reset.
class LocalizationTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The process id keeps test processes that run side by side from writing into, or deleting,
    // each other's folder.
    dir = std::filesystem::temp_directory_path() / ("cretacea-loc-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "localization");
    ::setenv("CRETACEA_ASSETS", dir.c_str(), 1);
  }
  // Undoes SetUp in reverse, with the base class last, so the variable does not go on pointing at
  // a deleted folder.
  void TearDown() override {
    ::unsetenv("CRETACEA_ASSETS");
    std::filesystem::remove_all(dir);
    EngineTest::TearDown();
  }
  void Write(const std::string& name, const std::string& text) {
    // The stream is a temporary that closes at the end of this statement, so the text is flushed
    // before a load opens the file.
    std::ofstream(dir / "localization" / (name + ".csv")) << text;
  }
  std::filesystem::path dir;
};

TEST_F(LocalizationTest, LoadsTheTableFromTheAssetsFolderAndSwitchesLanguage) {
  Write("Localization", "Key,English,French\nhello,Hello,Bonjour\n");
  // The counter is compared with its earlier value, not with a fixed number, so the test does not
  // depend on where it starts.
  const uint64_t before = Localization::revision();
  Localization::Load();
  EXPECT_TRUE(Localization::HasTable());
  EXPECT_EQ(Localization::tableName(), "Localization");
  EXPECT_EQ(Localization::CurrentLanguage(), "English");
  EXPECT_EQ(Localization::Get("hello"), "Hello");
  EXPECT_GT(Localization::revision(), before);

  EXPECT_TRUE(Localization::SetLanguage("French"));
  EXPECT_EQ(Localization::Get("hello"), "Bonjour");
  EXPECT_EQ(Localization::Get("missing"), "");

  LogCapture cap;
  const uint64_t french = Localization::revision();
  EXPECT_FALSE(Localization::SetLanguage("Klingon"));
  EXPECT_EQ(Localization::CurrentLanguage(), "French");
  // A refused switch must leave the revision alone, as the texts are the same as before.
  EXPECT_EQ(Localization::revision(), french);
  EXPECT_EQ(cap.Count(LogLevel::Error, "Klingon"), 1);

  // Reading the same table again keeps it and its language.
  Localization::ReadTable();
  EXPECT_EQ(Localization::CurrentLanguage(), "French");
}

TEST_F(LocalizationTest, ANewTableKeepsTheLanguageWhenItHasItElseFallsBackToEnglish) {
  Localization::SetTable(LocalizationTable::LoadText("Key,English,German\nyes,Yes,Ja\n"));
  Localization::SetLanguage("German");
  // The German text differs from the first table's, so "Jawohl" proves both that the new table is
  // in use and that German was kept.
  Localization::SetTable(LocalizationTable::LoadText("Key,English,German\nyes,Yes,Jawohl\n"));
  EXPECT_EQ(Localization::Get("yes"), "Jawohl");
  Localization::SetTable(LocalizationTable::LoadText("Key,English\nyes,Yes\n"));
  EXPECT_EQ(Localization::CurrentLanguage(), "English");
  EXPECT_EQ(Localization::Get("yes"), "Yes");
}

TEST_F(LocalizationTest, ADamagedFileIsNamedByLoadAndLoggedByReadTable) {
  Write("Localization", "Key,English\nhello,\"unterminated\n");
  try {
    Localization::Load();
    FAIL() << "a damaged table must raise";
  } catch (const DataError& e) {
    EXPECT_NE(std::string(e.what()).find("Localization.csv"), std::string::npos) << e.what();
  }

  LogCapture cap;
  // The same damaged file that made Load throw now yields one logged error, and the call returns
  // normally.
  Localization::ReadTable();
  EXPECT_EQ(cap.Count(LogLevel::Error, "Localization.csv"), 1);
  EXPECT_EQ(Localization::Get("hello"), "");
  // The argument is a table name without its extension; the message names the file as Missing.csv.
  Localization::ReadTable("Missing");
  EXPECT_EQ(cap.Count(LogLevel::Error, "Missing.csv"), 1);
}

TEST_F(LocalizationTest, AnEngineResetForgetsTheTable) {
  Localization::SetTable(LocalizationTable::LoadText("Key,English\nyes,Yes\n"));
  Engine::Reset();
  EXPECT_FALSE(Localization::HasTable());
  EXPECT_EQ(Localization::Get("yes"), "");
}

}  // namespace
}  // namespace cretacea::test
