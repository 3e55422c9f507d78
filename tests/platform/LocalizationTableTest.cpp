// The "Localization" CSV table: quoting, languages, missing keys and malformed files.
#include "platform/localization/LocalizationTable.h"

#include "platform/data/DataError.h"
#include "platform/log/Log.h"

#include "TestTempDir.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>

namespace cretacea {
namespace {

// Feeds CSV text to LocalizationTable and checks what reads back, which slips are logged and which
// raise a DataError. Two parameterised suites carry the syntax cases: one puts a single record
// between a fixed header and an "After" record and looks both up, the other expects an exception
// with a given file, line and message fragment. The separate tests cover language switching, empty
// results, spreadsheet exports, warnings and loading from disk. LoadText takes the text and, where
// a test needs it, the file name to use in messages; LoadFile reports the path it was given.
struct QuotingCase {
  const char* name;
  std::string row;  // one record after the header "Key,English,Chinese"
  std::string key;
  std::string english;
};
// GoogleTest finds this overload through the argument's namespace, so a failure shows the case
// name instead of a dump of the struct.
void PrintTo(const QuotingCase& c, std::ostream* os) { *os << c.name; }

class LocalizationQuoting : public ::testing::TestWithParam<QuotingCase> {};

TEST_P(LocalizationQuoting, CellReadsBack) {
  const QuotingCase& c = GetParam();
  // The extra record shows where the tested row stopped: a cell that ran on past its line end
  // would swallow "After". A row ending in "\r" becomes a Windows line end through the "\n" added
  // here.
  LocalizationTable table = LocalizationTable::LoadText("Key,English,Chinese\n" + c.row + "\nAfter,after,x\n");
  EXPECT_EQ(table.Get(c.key), c.english);
  EXPECT_EQ(table.Get("After"), "after");  // the record ended where it should
}

// Inside a quoted cell two quotes stand for one, so the four quotes of OnlyAQuote are an opening
// one, a pair that yields one character, and a closing one. A quote that does not begin the cell
// is plain text, as in 5" screen. The lambda turns the case name into the test's suffix, so names
// must be unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Cases, LocalizationQuoting,
    ::testing::Values(QuotingCase{"Plain", "Hello,Hello,\xE4\xBD\xA0\xE5\xA5\xBD", "Hello", "Hello"},
                      QuotingCase{"CommaInQuotes", "Price,\"1,000 coins\",x", "Price", "1,000 coins"},
                      QuotingCase{"DoubledQuotes", "Said,\"He said \"\"hi\"\"\",x", "Said", "He said \"hi\""},
                      QuotingCase{"OnlyAQuote", "Q,\"\"\"\",x", "Q", "\""},
                      QuotingCase{"LineBreakInQuotes", "Multi,\"Line one\nLine two\",x", "Multi", "Line one\nLine two"},
                      QuotingCase{"WindowsLineBreakInQuotes", "Multi,\"A\r\nB\",x", "Multi", "A\nB"},
                      QuotingCase{"EmptyQuoted", "Empty,\"\",x", "Empty", ""},
                      QuotingCase{"QuoteInsideUnquotedCell", "Inch,5\" screen,x", "Inch", "5\" screen"},
                      QuotingCase{"SpacesKept", "Spaced,  two  ,x", "Spaced", "  two  "},
                      QuotingCase{"QuotedKey", "\"Quoted, key\",v,x", "Quoted, key", "v"},
                      QuotingCase{"Utf8", "Dino,Dinosaure \xC3\xA9,\xE6\x81\x90\xE9\xBE\x99", "Dino",
                                  "Dinosaure \xC3\xA9"},
                      QuotingCase{"MissingCells", "Short", "Short", ""},
                      QuotingCase{"WindowsRecordEnd", "Crlf,text\r", "Crlf", "text"}),
    [](const auto& info) { return std::string(info.param.name); });

// The OnlyEnglish record has its key and English text but empty Chinese and French cells, for
// checking a present key with no translation.
const char* kTable =
    "Key,English,Chinese,French\n"
    "Play,Play,\xE5\xBC\x80\xE5\xA7\x8B,Jouer\n"
    "OnlyEnglish,Only,,\n";

TEST(LocalizationTableTest, LanguagesAndSwitching) {
  LogCapture log;
  LocalizationTable table = LocalizationTable::LoadText(kTable);
  EXPECT_EQ(table.Languages(), (std::vector<std::string>{"English", "Chinese", "French"}));
  EXPECT_TRUE(table.HasLanguage("Chinese"));
  // The first header cell names the key column and does not count as a language.
  EXPECT_FALSE(table.HasLanguage("Key"));
  EXPECT_EQ(table.CurrentLanguage(), "English");
  EXPECT_EQ(table.Get("Play"), "Play");

  table.SetLanguage("Chinese");
  EXPECT_EQ(table.Get("Play"), "\xE5\xBC\x80\xE5\xA7\x8B");
  EXPECT_EQ(table.Get("OnlyEnglish"), "");  // an empty cell stays empty
  EXPECT_EQ(log.Errors(), 0);

  // An unknown language costs one logged error and changes nothing: the table stays on Chinese,
  // the last valid choice.
  table.SetLanguage("Klingon");
  EXPECT_EQ(log.Count(LogLevel::Error, "Klingon"), 1);
  EXPECT_EQ(table.CurrentLanguage(), "Chinese");
  EXPECT_EQ(table.Get("Play"), "\xE5\xBC\x80\xE5\xA7\x8B");
}

TEST(LocalizationTableTest, MissingKeysReadEmpty) {
  LocalizationTable table = LocalizationTable::LoadText(kTable);
  EXPECT_EQ(table.Get("NoSuchKey"), "");
  EXPECT_EQ(table.Get(""), "");
  // A default-constructed table has no records, and a lookup in it still yields an empty text
  // instead of failing.
  EXPECT_EQ(LocalizationTable().Get("Play"), "");
  // A table without the default language reads empty until one of its languages is chosen.
  LocalizationTable french = LocalizationTable::LoadText("Key,French\nPlay,Jouer\n");
  EXPECT_EQ(french.Get("Play"), "");
  french.SetLanguage("French");
  EXPECT_EQ(french.Get("Play"), "Jouer");
}

TEST(LocalizationTableTest, ASpreadsheetExportWithByteOrderMarkAndWindowsLineEnds) {
  // The byte order mark has to be dropped before the header is compared, since a first cell other
  // than "Key" is an error. The header's trailing comma makes a fourth, nameless column that must
  // not become a language, and the blank line between the records is passed over.
  LocalizationTable table = LocalizationTable::LoadText(
      "\xEF\xBB\xBFKey,English,Chinese,\r\nHi,Hello,\xE4\xBD\xA0\xE5\xA5\xBD,\r\n\r\nBye,Goodbye,,\r\n");
  EXPECT_EQ(table.Languages(), (std::vector<std::string>{"English", "Chinese"}));
  EXPECT_EQ(table.Get("Hi"), "Hello");
  EXPECT_EQ(table.Get("Bye"), "Goodbye");
}

TEST(LocalizationTableTest, ATrailingCommaAtTheEndOfTheTextIsAnEmptyLastCell) {
  // The text is a view into a longer buffer: the reader must not look past the view's end.
  const std::string buffer = "Key,English,Chinese\nHi,Hello,\"";
  // The byte cut off is a quote. A reader peeking one past the end would take it for the start of
  // a quoted cell and report that cell as unterminated instead of reading it as empty.
  LocalizationTable table = LocalizationTable::LoadText(std::string_view(buffer).substr(0, buffer.size() - 1));
  EXPECT_EQ(table.Get("Hi"), "Hello");
  table.SetLanguage("Chinese");
  EXPECT_EQ(table.Get("Hi"), "");
}

TEST(LocalizationTableTest, AuthoringSlipsAreWarnedAndPlayGoesOn) {
  LogCapture log;
  LocalizationTable table = LocalizationTable::LoadText(
      "Key,English\n"
      "Price,1,000 coins\n"  // an unquoted comma
      "Hi,first\n"
      "Hi,second\n",
      "Localization.csv");
  EXPECT_EQ(log.Count(LogLevel::Warning, "Localization.csv:2"), 1);
  EXPECT_EQ(log.Count(LogLevel::Warning, "Localization.csv:4"), 1);
  EXPECT_EQ(table.Get("Price"), "1");
  EXPECT_EQ(table.Get("Hi"), "first");
}

struct MalformedCase {
  const char* name;
  std::string csv;
  // Counted from 1 in physical lines; for an unterminated quote it is the line where the open cell
  // begins, not where the text runs out.
  int line;
  std::string fragment;
};
void PrintTo(const MalformedCase& c, std::ostream* os) { *os << c.name; }

class LocalizationMalformed : public ::testing::TestWithParam<MalformedCase> {};

TEST_P(LocalizationMalformed, IsADataErrorNamingFileAndLine) {
  const MalformedCase& c = GetParam();
  try {
    LocalizationTable::LoadText(c.csv, "Localization.csv");
    // Reached only when the load returns normally; FAIL then leaves the test at once.
    FAIL() << "loaded a malformed table";
  } catch (const DataError& e) {
    EXPECT_EQ(e.file, "Localization.csv");
    EXPECT_EQ(e.line, c.line);
    EXPECT_NE(std::string(e.what()).find("Localization.csv:" + std::to_string(c.line) + ": "), std::string::npos)
        << e.what();
    EXPECT_NE(std::string(e.what()).find(c.fragment), std::string::npos) << e.what();
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LocalizationMalformed,
    ::testing::Values(
        MalformedCase{"UnterminatedQuote", "Key,English\nA,ok\nB,\"never closed\nC,x\n", 3, "unterminated"},
        MalformedCase{"UnterminatedAfterMultiLineCell", "Key,English\nA,\"1\n2\n3\"\nB,\"open\n", 5, "unterminated"},
        MalformedCase{"TextAfterClosingQuote", "Key,English\nA,\"x\"y\n", 2, "closing quote"},
        MalformedCase{"NoKeyColumn", "Name,English\nA,b\n", 1, "\"Key\""},
        MalformedCase{"KeyNotFirst", "English,Key\nA,b\n", 1, "\"Key\""}, MalformedCase{"EmptyFile", "", 1, "\"Key\""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LocalizationTableTest, LoadFileNamesTheFileInErrors) {
  test::TempDir dir;
  auto good = dir / "Localization.csv";
  test::WriteFile(good, "Key,English\nPlay,Play\n");
  EXPECT_EQ(LocalizationTable::LoadFile(good).Get("Play"), "Play");

  auto bad = dir / "Broken.csv";
  test::WriteFile(bad, "Key,English\nPlay,\"Play\n");
  try {
    LocalizationTable::LoadFile(bad);
    FAIL();
  } catch (const DataError& e) {
    // The error carries the whole path, not just the file name, so the folder can be told as well.
    EXPECT_EQ(e.file, bad.string());
    EXPECT_EQ(e.line, 2);
  }
  // A file that is not there raises the same exception type as a malformed one, so a caller needs
  // one handler for both.
  EXPECT_THROW(LocalizationTable::LoadFile(dir / "Missing.csv"), DataError);
}

}  // namespace
}  // namespace cretacea
