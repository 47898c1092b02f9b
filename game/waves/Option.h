#pragma once
#include "engine/content/Fields.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "game/const/Common.h"

// A wave's pair of answer cards, on the root of a card template. Each card's Button calls the
// exposed "OnClickOption" with true (the pass card) or false (the fail card); the first tap fixes
// the result and forwards it to the game manager, later taps are ignored.
class Option : public eng::Component {
 public:
  static void Fields(eng::FieldList<Option>& f) {
    f.Add("PassOverlay", &Option::PassOverlay);
    f.Add("PassResult", &Option::PassResult);
    f.Add("FailOverlay", &Option::FailOverlay);
    f.Add("FailResult", &Option::FailResult);
    f.Require("optionLeft", &Option::optionLeft);
    f.Require("optionRight", &Option::optionRight);
    f.Add("isSwap", &Option::isSwap);
    f.Add("isRandomSwap", &Option::isRandomSwap);
    f.Add("offsetBottom", &Option::offsetBottom);
  }

  Option();

  void OnClickOption(bool state);
  // The marking over the tapped card.
  void ShowOverlay();
  // The tapped card's result picture.
  void ShowImg();

  Const::Common::WAVE_STATE State() const { return state; }
  bool IsClicked() const { return isClicked; }
  // The cards as authored (before any swap).
  const eng::Ref<eng::Object>& OptionLeft() const { return optionLeft; }
  const eng::Ref<eng::Object>& OptionRight() const { return optionRight; }
  // The pass or the fail card, told apart by which one holds that answer's overlay, for autoplay
  // to find the card to tap; nullptr when neither does.
  eng::Object* Card(bool pass) const;

 protected:
  // Swaps the cards (always with isSwap, half the time with isRandomSwap) and lifts both by
  // offsetBottom. Runs when the cards are first shown.
  void Start() override;

 private:
  // std::logic_error naming the field when the template left it empty.
  eng::Object& Required(const eng::Ref<eng::Object>& ref, const char* field) const;

  eng::Ref<eng::Object> PassOverlay;
  eng::Ref<eng::Object> PassResult;
  eng::Ref<eng::Object> FailOverlay;
  eng::Ref<eng::Object> FailResult;
  eng::Ref<eng::Object> optionLeft;
  eng::Ref<eng::Object> optionRight;
  bool isSwap = false;
  bool isRandomSwap = true;
  float offsetBottom = 200;
  Const::Common::WAVE_STATE state = Const::Common::WAVE_STATE::PASS;
  bool isClicked = false;
};
