/*
 * Holds ParseContentJson to the behaviour of the JSON library's own parser: both must build the
 * same tree from valid text and both must refuse invalid text. SameTree does the strict
 * comparison, over a list of samples and over the JSON files in the content folder. The last test
 * covers what the library doesn't give, the file and the pointer to the fault, and a limit on
 * nesting.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/content/ContentError.h"
#include "engine/content/JsonReader.h"

namespace eng {
namespace {

std::string Repeat(const std::string& part, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += part;
  return out;
}

// Wraps a single 1 in `depth` pairs: a depth of 2 with square brackets gives [[1]].
std::string Nested(int depth, const std::string& open, const std::string& close) {
  std::string text;
  for (int i = 0; i < depth; ++i) text += open;
  text += "1";
  for (int i = 0; i < depth; ++i) text += close;
  return text;
}

TEST(JsonReader, ReadsWhatTheLibraryReads) {
  const std::string text = R"({"name": "A", "n": [1, -2, 3.5, 18446744073709551615, true, null], "o": {"k~/": "v"}})";
  EXPECT_EQ(ParseContentJson(text, "f.json"), Json::parse(text));
}

// Equal values of the same types all the way down (1, 1u and 1.0 compare equal as values).
::testing::AssertionResult SameTree(const Json& a, const Json& b) {
  if (a.type() != b.type()) return ::testing::AssertionFailure() << a.dump() << " and " << b.dump() << " differ in type";
  if (a.is_structured()) {
    if (a.size() != b.size()) return ::testing::AssertionFailure() << a.dump() << " vs " << b.dump();
    // The sizes are known to be equal here, so the check on `i` alone also keeps `j` in range.
    for (auto i = a.begin(), j = b.begin(); i != a.end(); ++i, ++j) {
      if (a.is_object() && i.key() != j.key()) return ::testing::AssertionFailure() << i.key() << " vs " << j.key();
      if (auto r = SameTree(*i, *j); !r) return r;
    }
    return ::testing::AssertionSuccess();
  }
  if (a != b) return ::testing::AssertionFailure() << a.dump() << " vs " << b.dump();
  return ::testing::AssertionSuccess();
}

TEST(JsonReader, BuildsTheLibrarysTreeForEveryKindOfValue) {
  const char* const texts[] = {
      "0", "-0", "-0.0", "123", "-9223372036854775808", "18446744073709551615",
      // Past 64 bits an integer is a double; a tiny number is zero.
      "18446744073709551616", "-9223372036854775809", "1e-400", "2.5E+3", "1e5", "0.1", "-1.7976931348623157e308",
      "true", "false", "null", "\"\"", "[]", "{}", " [ [ ], { } , [ 1 ] ] \n\t\r",
      R"("a\"b\\c\/d\b\f\n\r\t\u0000\u00e9\u20AC\ud83d\ude00")", "\"caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80\"",
      "\xef\xbb\xbf{\"bom\": 1}", R"({"b": {"z": [1, 2.0, "x"], "a": null}, "a": -3})",
  };
  for (const char* text : texts) {
    SCOPED_TRACE(text);
    EXPECT_TRUE(SameTree(ParseContentJson(text, "f.json"), Json::parse(text)));
  }
}

TEST(JsonReader, EveryContentFileReadsAsTheLibraryReadsIt) {
  int files = 0;
  for (const auto& e : std::filesystem::recursive_directory_iterator(BA_CONTENT_DIR)) {
    if (e.path().extension() != ".json") continue;
    std::stringstream text;
    text << std::ifstream(e.path()).rdbuf();
    SCOPED_TRACE(e.path().string());
    EXPECT_TRUE(SameTree(ParseContentJson(text.str(), e.path().string()), Json::parse(text.str())));
    ++files;
  }
  // Without this, a folder with no JSON files would pass with nothing compared.
  EXPECT_GT(files, 0);
}

TEST(JsonReader, RefusesWhatTheLibraryRefuses) {
  // Besides broken syntax, the list has surrogate escapes without their partner and bytes that
  // aren't valid UTF-8: an overlong form, an encoded surrogate, a value above U+10FFFF and a
  // cut-off sequence.
  const char* const texts[] = {
      "", " ", "01", "1.", ".5", "-", "1e", "+1", "tru", "nul", "[1,]", "{\"a\":1,}", "{\"a\" 1}", "{a: 1}", "[1 2]",
      "\"\\ud800\"", "\"\\udc00\"", "\"\\ud800\\u0041\"", "\"\\x\"", "\"\\u12g4\"", "\"tab\there\"",
      "\"\xc0\xaf\"", "\"\xed\xa0\x80\"", "\"\xf4\x90\x80\x80\"", "\"\xe2\x82\"", "\"open", "[1] 2", "1e400",
  };
  for (const char* text : texts) {
    SCOPED_TRACE(text);
    EXPECT_THROW(ParseContentJson(text, "f.json"), ContentError);
    Json library;
    EXPECT_THROW(library = Json::parse(text), Json::exception);
  }
}

TEST(JsonReader, FaultsNameTheFileAndThePlace) {
  struct Case {
    std::string text, pointer, message;
  };
  // A fault inside an array points at the element being read, so the third value of "a" is /a/2.
  // After a trailing comma in an object there is no key yet, so the pointer stops at the object.
  // In keys, ~ becomes ~0 and / becomes ~1. The "children" text opens two levels each time, an
  // object and an array, so 128 repeats use up the 256 levels.
  const Case cases[] = {
      {R"({"a": [1, 2, 1e400]})", "/a/2", "number out of range: 1e400"},
      {R"({"a": {"b~/c": -1e999}})", "/a/b~0~1c", "number out of range"},
      {R"({"a": [1, }])", "/a/1", "syntax error"},
      {R"({"a": 1, "b": {"c": 2,}})", "/b", "syntax error"},
      // The 257th level is refused where it opens.
      {Nested(16000, "[", "]"), Repeat("/0", 256), "nested deeper than 256 levels"},
      {Nested(16000, R"({"children": [)", "]}"), Repeat("/children/0", 128), "nested deeper than 256 levels"},
  };
  for (const Case& c : cases) {
    // The nested texts run to tens of thousands of characters, so the trace shows just the start.
    SCOPED_TRACE(c.text.substr(0, 40));
    try {
      ParseContentJson(c.text, "templates/t.json");
      ADD_FAILURE() << "accepted";
    } catch (const ContentError& e) {
      EXPECT_EQ(e.file, "templates/t.json");
      EXPECT_NE(e.message.find(c.message), std::string::npos) << e.what();
      EXPECT_EQ(e.pointer, c.pointer);
    }
  }
}

}  // namespace
}  // namespace eng
