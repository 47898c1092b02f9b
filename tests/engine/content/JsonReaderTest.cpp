#include <gtest/gtest.h>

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

TEST(JsonReader, FaultsNameTheFileAndThePlace) {
  struct Case {
    std::string text, pointer, message;
  };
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
