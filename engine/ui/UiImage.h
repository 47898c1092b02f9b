#pragma once
#include "engine/render/Sprite.h"
#include "engine/core/Component.h"

namespace eng {

// A user-interface picture filling its UiRect. With fillRadial set, only the share fillAmount
// of it is drawn, clockwise from the top (a countdown ring).
class UiImage : public Component {
 public:
  const Sprite& sprite() const { return sprite_; }
  void SetSprite(Sprite s) { sprite_ = std::move(s); }
  Color color() const { return color_; }
  void SetColor(Color c) { color_ = c; }
  float FillAmount() const { return fillAmount_; }
  void SetFillAmount(float f) { fillAmount_ = f; }
  bool FillRadial() const { return fillRadial_; }

  static void Fields(FieldList<UiImage>& f) {
    f.Add("sprite", &UiImage::sprite_);
    f.Add("color", &UiImage::color_);
    f.Add("fillAmount", &UiImage::fillAmount_);
    f.Add("fillRadial", &UiImage::fillRadial_);
  }

 private:
  Sprite sprite_;
  Color color_;
  float fillAmount_ = 1;
  bool fillRadial_ = false;
};

}  // namespace eng
