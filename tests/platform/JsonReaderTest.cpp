// Data assets: reading fields, and error messages that name the file and the exact field.
#include "platform/data/AssetsDir.h"
#include "platform/data/DataError.h"
#include "platform/data/JsonFile.h"
#include "platform/data/JsonGlm.h"
#include "platform/data/JsonReader.h"

#include "TestEnv.h"
#include "TestTempDir.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

namespace cretacea {
namespace {

// Only a label: ReadContent takes JSON that is already parsed and passes this name to the reader,
// which puts it in front of each error message. No file of this name is opened here.
constexpr const char* kFile = "assets/data/CarParkContent.json";

// The defaults here stand in for nothing in the JSON: ReadContent assigns each field and gives the
// optional ones their fallback itself.
struct Level {
  int price = 0;
  float speed = 1.f;
  std::string name;
  glm::vec3 pos{0.f};
  bool locked = false;
};

struct Content {
  std::vector<Level> levels;
  unsigned version = 0;
  std::vector<int> prices;
};

// Reads the way a game data asset does: required and optional fields, arrays, a child, a rule.
Content ReadContent(const nlohmann::json& doc) {
  JsonReader root(doc, kFile);
  Content c;
  // Each element comes as a reader that knows its own path, such as lstLevel[1], so an error
  // inside it can name the exact field. Fields are read in the order written here and the first
  // bad one throws, so moving a read can change which error is reported.
  for (const JsonReader& l : root.Array("lstLevel")) {
    Level level;
    // Without a second argument the field is required, and its absence throws. With one, as for
    // speed below, an absent or null field yields that value.
    level.price = l.Get<int>("price");
    // Adds a rule that the type alone cannot express. The field name is passed again so that the
    // message gets the full path, for example lstLevel[0].price.
    l.Require(level.price >= 0, "price", "must not be negative");
    level.speed = l.Get<float>("speed", 1.f);
    level.name = l.Get<std::string>("name");
    level.pos = l.Get<glm::vec3>("pos", glm::vec3(0.f));
    level.locked = l.Get<bool>("locked", false);
    c.levels.push_back(level);
  }
  // Child requires "meta" to be an object. Errors below it get its name as a prefix, as in
  // meta.version.
  c.version = root.Child("meta").Get<unsigned>("version");
  c.prices = root.Get<std::vector<int>>("prices", {});
  return c;
}

TEST(JsonReaderTest, ReadsRequiredAndOptionalFields) {
  // The first level has a null speed and its position as an array; the second has a price of 3.0
  // and its position as an object. The version, 4000000000, is above the int limit of 2147483647,
  // so it can only be read as unsigned.
  Content c = ReadContent(nlohmann::json::parse(R"({
    "lstLevel": [
      {"price": 10, "name": "Small", "pos": [1, 2.5, -3], "locked": true, "speed": null},
      {"price": 3.0, "speed": 2, "name": "", "pos": {"x": 4, "y": 5, "z": 6}}
    ],
    "meta": {"version": 4000000000, "unknownField": "ignored"}
  })"));
  ASSERT_EQ(c.levels.size(), 2u);
  EXPECT_EQ(c.levels[0].price, 10);
  EXPECT_EQ(c.levels[0].speed, 1.f);  // null counts as absent
  EXPECT_EQ(c.levels[0].pos, glm::vec3(1.f, 2.5f, -3.f));
  EXPECT_TRUE(c.levels[0].locked);
  EXPECT_EQ(c.levels[1].price, 3);  // a whole number written with a decimal point
  EXPECT_EQ(c.levels[1].speed, 2.f);
  EXPECT_EQ(c.levels[1].pos, glm::vec3(4.f, 5.f, 6.f));
  EXPECT_FALSE(c.levels[1].locked);
  EXPECT_EQ(c.version, 4000000000u);
  EXPECT_TRUE(c.prices.empty());
}

// One faulty document together with the message it must cause. The name becomes part of the test's
// name, so it must be unique and contain only letters and digits.
struct BadCase {
  const char* name;
  const char* json;
  const char* message;  // the whole of what()
};
void PrintTo(const BadCase& c, std::ostream* os) { *os << c.name; }

class JsonReaderBadInput : public ::testing::TestWithParam<BadCase> {};

TEST_P(JsonReaderBadInput, NamesFileAndField) {
  try {
    ReadContent(nlohmann::json::parse(GetParam().json));
    FAIL() << "read bad data without complaint";
  } catch (const DataError& e) {
    // Compares the characters, not the pointers, and covers the entire message, so any change of
    // wording in the reader has to be repeated in the table below.
    EXPECT_STREQ(e.what(), GetParam().message);
    EXPECT_EQ(e.file, kFile);
  }
}

// Joined to the text after it by the compiler, as neighbouring string literals are.
#define FILE_PREFIX "assets/data/CarParkContent.json: "
// Begins with a comma and has no closing brace: it goes after a first member, and the case adds
// the "}" itself. It keeps the required "meta" valid, so that the fault under test is the only one
// in the document.
#define META R"(, "meta": {"version": 1})"

// Null is treated differently for the two kinds of field: an optional speed of null counts as
// absent, but a required name of null is reported as the wrong type, not as missing. The number
// cases cover both ends of a range, with 3000000000 above the limit of int and -1 below that of
// unsigned.
INSTANTIATE_TEST_SUITE_P(
    Cases, JsonReaderBadInput,
    ::testing::Values(
        BadCase{"RootNotObject", "[1]", FILE_PREFIX "expected an object, got an array"},
        BadCase{"MissingArray", R"({"meta": {"version": 1}})",
                FILE_PREFIX "field \"lstLevel\": missing required field"},
        BadCase{"NotAnArray", R"({"lstLevel": 3)" META "}",
                FILE_PREFIX "field \"lstLevel\": expected an array, got a number"},
        BadCase{"ElementNotObject", R"({"lstLevel": [5])" META "}",
                FILE_PREFIX "field \"lstLevel[0]\": expected an object, got a number"},
        BadCase{"PriceText", R"({"lstLevel": [{"price": 1, "name": "a"}, {"price": "12", "name": "b"}])" META "}",
                FILE_PREFIX "field \"lstLevel[1].price\": expected an integer, got a string"},
        BadCase{"PriceFraction", R"({"lstLevel": [{"price": 2.5, "name": "a"}])" META "}",
                FILE_PREFIX "field \"lstLevel[0].price\": expected an integer, got a number"},
        BadCase{"PriceTooBig", R"({"lstLevel": [{"price": 3000000000, "name": "a"}])" META "}",
                FILE_PREFIX
                "field \"lstLevel[0].price\": expected an integer from -2147483648 to 2147483647, got 3000000000"},
        BadCase{"PriceNegative", R"({"lstLevel": [{"price": -5, "name": "a"}])" META "}",
                FILE_PREFIX "field \"lstLevel[0].price\": must not be negative"},
        BadCase{"PriceMissing", R"({"lstLevel": [{"name": "a"}])" META "}",
                FILE_PREFIX "field \"lstLevel[0].price\": missing required field"},
        BadCase{"SpeedText", R"({"lstLevel": [{"price": 1, "name": "a", "speed": "fast"}])" META "}",
                FILE_PREFIX "field \"lstLevel[0].speed\": expected a number, got a string"},
        BadCase{"SpeedBeyondFloat", R"({"lstLevel": [{"price": 1, "name": "a", "speed": 1e300}])" META "}",
                FILE_PREFIX "field \"lstLevel[0].speed\": number 1e+300 is too large"},
        BadCase{"NameNull", R"({"lstLevel": [{"price": 1, "name": null}])" META "}",
                FILE_PREFIX "field \"lstLevel[0].name\": expected a string, got null"},
        BadCase{"LockedNumber", R"({"lstLevel": [{"price": 1, "name": "a", "locked": 1}])" META "}",
                FILE_PREFIX "field \"lstLevel[0].locked\": expected a boolean, got a number"},
        BadCase{"PosTwoNumbers", R"({"lstLevel": [{"price": 1, "name": "a", "pos": [1, 2]}])" META "}",
                FILE_PREFIX "field \"lstLevel[0].pos\": expected 3 numbers [x, y, z]"},
        BadCase{"PosTextElement", R"({"lstLevel": [{"price": 1, "name": "a", "pos": ["1", 2, 3]}])" META "}",
                FILE_PREFIX "field \"lstLevel[0].pos[0]\": expected a number, got a string"},
        BadCase{"PosObjectWithoutZ", R"({"lstLevel": [{"price": 1, "name": "a", "pos": {"x": 1, "y": 2}}])" META "}",
                FILE_PREFIX "field \"lstLevel[0].pos.z\": missing required field"},
        BadCase{"PosText", R"({"lstLevel": [{"price": 1, "name": "a", "pos": "up"}])" META "}",
                FILE_PREFIX "field \"lstLevel[0].pos\": expected [x, y, z] or {\"x\", \"y\", \"z\"}, got a string"},
        BadCase{"MetaNotObject", R"({"lstLevel": [], "meta": [1]})",
                FILE_PREFIX "field \"meta\": expected an object, got an array"},
        BadCase{"VersionNegative", R"({"lstLevel": [], "meta": {"version": -1}})",
                FILE_PREFIX "field \"meta.version\": expected an integer from 0 to 4294967295, got -1"},
        BadCase{"PricesElementText", R"({"lstLevel": [], "prices": [1, "2"])" META "}",
                FILE_PREFIX "field \"prices[1]\": expected an integer, got a string"},
        BadCase{"PricesNotArray", R"({"lstLevel": [], "prices": {"a": 1})" META "}",
                FILE_PREFIX "field \"prices\": expected an array, got an object"}),
    [](const auto& info) { return std::string(info.param.name); });

#undef FILE_PREFIX
#undef META

TEST(JsonFileTest, LoadsAFileAndReportsParseErrorsWithLine) {
  test::TempDir dir;
  auto good = dir / "Good.json";
  test::WriteFile(good, R"({"a": [1, 2]})");
  EXPECT_EQ(LoadJsonFile(good)["a"][1], 2);

  auto bad = dir / "Bad.json";
  // The fault is the bare x on the third line. Two spaces, "b" with its quotes, the colon and a
  // space take up columns 1 to 7, which puts x at column 8.
  test::WriteFile(bad, "{\n  \"a\": 1,\n  \"b\": x\n}\n");
  try {
    LoadJsonFile(bad);
    FAIL();
  } catch (const DataError& e) {
    EXPECT_EQ(e.file, bad.string());
    EXPECT_EQ(e.line, 3);
    std::string what = e.what();
    // rfind with position 0 can match only at the start, so this tests for a prefix. The text
    // after it comes from the JSON parser and is left unchecked.
    EXPECT_EQ(what.rfind(bad.string() + ":3: invalid JSON at column 8: ", 0), 0u) << what;
  }

  try {
    LoadJsonFile(dir / "Missing.json");
    FAIL();
  } catch (const DataError& e) {
    // Searches within the message because the path of the temporary folder comes before the file
    // name and differs between runs.
    EXPECT_NE(std::string(e.what()).find("Missing.json: cannot open file"), std::string::npos) << e.what();
  }
}

TEST(JsonFileTest, ParseErrorsCoverTruncatedAndEmptyText) {
  struct Case {
    const char* text;
    int line;
  };
  for (Case c : {Case{"", 1}, Case{"{\"a\": [1,\n2,\n", 3}, Case{"{\"a\": 1}\n}", 2}}) {
    try {
      ParseJson(c.text, "x.json");
      // Unlike FAIL, this does not leave the test, so the remaining cases still run.
      ADD_FAILURE() << "parsed: " << c.text;
    } catch (const DataError& e) {
      EXPECT_EQ(e.line, c.line) << c.text << " -> " << e.what();
    }
  }
}

TEST(AssetsDirTest, EnvironmentWinsOverTheSourceTree) {
  {
    // Held in a block of its own, so this setting is undone before the next one is made.
    test::ScopedEnv env("CRETACEA_ASSETS", "/elsewhere/assets");
    EXPECT_EQ(AssetsDir(), std::filesystem::path("/elsewhere/assets"));
  }
  // A null value removes the variable for the rest of the test, so the fallback is reached even
  // when the shell running the tests has set it.
  test::ScopedEnv env("CRETACEA_ASSETS", nullptr);
  EXPECT_EQ(AssetsDir(), std::filesystem::path(CRETACEA_SOURCE_DIR) / "assets");
}

}  // namespace
}  // namespace cretacea
