#pragma once
#include <string>
#include <vector>

#include "engine/content/Content.h"

// A card's picture, written as the name of its template in pictures/ ("gorilla").
struct CardPicture {
  eng::TemplateRef picture;
};

template <>
struct eng::FieldCodec<CardPicture> {
  static void Read(const Json& j, CardPicture& out, BindContext& ctx) {
    if (!j.is_string() || j.get_ref<const std::string&>().empty()) ctx.Fail("expected the name of a picture");
    FieldCodec<TemplateRef>::Read(Json("pictures/" + j.get<std::string>()), out.picture, ctx);
  }
};

// One wave of a level, as authored.
class WaveData {
 public:
  eng::TemplateRef option;  // the answer cards, shared by the waves; may be absent
  // The two cards' pictures, left then right, each placed in its card's "Picture" object.
  std::vector<CardPicture> pictures;
  bool hideOptionOnLoad = false;

  static void Fields(eng::FieldList<WaveData>& f) {
    f.Add("option", &WaveData::option);
    f.Add("pictures", &WaveData::pictures);
    f.Add("hideOptionOnLoad", &WaveData::hideOptionOnLoad);
    f.Check([](const WaveData& d, eng::BindContext& ctx) {
      if (d.pictures.empty() || d.pictures.size() == 2) return;
      auto scope = ctx.At("pictures");
      ctx.Fail("expected two pictures, the left card's and the right card's");
    });
  }

  // What the cards' instance adds: each picture in its card.
  std::vector<eng::Addition> CardPictures() const {
    if (pictures.size() != 2) return {};
    return {{"OptionLeft/Picture", pictures[0].picture}, {"OptionRight/Picture", pictures[1].picture}};
  }
};
