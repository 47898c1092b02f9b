/*
 * Pairs a primitive picture with a colour and the sorting data inherited from Renderer.
 */
#pragma once
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace eng {

class SpriteRenderer : public Renderer {
 public:
  const Sprite& sprite() const { return sprite_; }
  void SetSprite(Sprite s) { sprite_ = std::move(s); }
  Color color() const { return color_; }
  void SetColor(Color c) { color_ = c; }

  static void Fields(FieldList<SpriteRenderer>& f) {
    f.Add("sprite", &SpriteRenderer::sprite_);
    f.Add("color", &SpriteRenderer::color_);
    // Adds the inherited sortingLayer and order, which this class cannot name itself.
    AddSortingFields(f);
  }

 private:
  Sprite sprite_;
  Color color_;
};

}  // namespace eng
