/*
 * Holds one line of text and its style as plain data, filled from content and readable through
 * getters; nothing is measured or drawn here.
 */
#pragma once
#include <string>

#include "engine/content/Fields.h"
#include "engine/core/Component.h"

namespace eng {

enum class TextAlign { Left, Center, Right };

template <>
struct EnumNames<TextAlign> {
  // Entry i names enumerator i, so a change to the order of TextAlign must be made here too.
  static constexpr std::string_view names[] = {"left", "center", "right"};
};

// A line of text centred vertically in its UiRect; fontSize is the glyph height in pixels.
class UiText : public Component {
 public:
  const std::string& Text() const { return text_; }
  // Taken by value and moved in, so passing a temporary string costs no copy.
  void SetText(std::string t) { text_ = std::move(t); }
  float FontSize() const { return fontSize_; }
  Color color() const { return color_; }
  void SetColor(Color c) { color_ = c; }
  TextAlign Align() const { return align_; }
  bool Bold() const { return bold_; }

  // Size, alignment and boldness have no setter, so these bindings are their only way to leave the
  // defaults below.
  static void Fields(FieldList<UiText>& f) {
    f.Add("text", &UiText::text_);
    f.Add("fontSize", &UiText::fontSize_);
    f.Add("color", &UiText::color_);
    f.Add("align", &UiText::align_);
    f.Add("bold", &UiText::bold_);
  }

 private:
  std::string text_;
  float fontSize_ = 48;
  Color color_{0, 0, 0, 1};
  TextAlign align_ = TextAlign::Center;
  bool bold_ = false;
};

}  // namespace eng
