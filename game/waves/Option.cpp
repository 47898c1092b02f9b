/*
 * Lets the player pick one of two answer cards and remembers the choice. Start arranges the cards;
 * a tap arrives through the exposed call, is stored in state, shows the matching overlay and goes
 * on to the game manager. ShowImg reads the same state later to reveal the result picture, so it
 * belongs after a tap: before one, state is still PASS.
 */
#include "game/waves/Option.h"

#include <stdexcept>
#include <variant>

#include "engine/core/World.h"
#include "game/core/Gamemanager.h"

using Const::Common;

Option::Option() {
  Expose("OnClickOption", [this](const eng::CallArg& arg) {
    // get_if gives null for any alternative other than bool, so a wrongly typed argument throws
    // instead of being converted to an answer.
    const bool* pass = std::get_if<bool>(&arg);
    if (!pass) throw std::invalid_argument("OnClickOption takes true (pass card) or false (fail card)");
    OnClickOption(*pass);
  });
}

eng::Object& Option::Required(const eng::Ref<eng::Object>& ref, const char* field) const {
  if (eng::Object* o = ref.get()) return *o;
  throw std::logic_error("cards '" + object().Name() + "' have no " + field);
}

void Option::Start() {
  eng::Object& left = Required(optionLeft, "optionLeft");
  eng::Object& right = Required(optionRight, "optionRight");
  // A negative draw keeps the authored sides, zero or above swaps them. With isSwap set, no random
  // number is drawn.
  const bool swapped = isSwap || (isRandomSwap && world().random().Range(-1, 1) >= 0);
  if (swapped) {
    const eng::Vec3 leftAt = left.Position();
    left.SetPosition(right.Position());
    right.SetPosition(leftAt);
  }
  for (eng::Object* card : {&left, &right}) {
    // Read after the swap, so the lift applies to the final places: with the default 200, a card
    // at y 100 ends at 300.
    const eng::Vec3 p = card->Position();
    card->SetPosition({p.x, p.y + offsetBottom, p.z});
  }
  world().trace().Write("cards", {{"op", "init"}, {"swapped", swapped}});
}

// Climbs from the answer's overlay through its parents until it meets one of the cards, so the
// overlay may sit at any depth. Positions play no part, so a swap does not change the result.
eng::Object* Option::Card(bool pass) const {
  const eng::Object* overlay = (pass ? PassOverlay : FailOverlay).get();
  for (eng::Object* card : {optionLeft.get(), optionRight.get()})
    for (const eng::Object* o = overlay; card && o; o = o->Parent())
      if (o == card) return card;
  return nullptr;
}

void Option::OnClickOption(bool pass) {
  if (isClicked) return;
  state = pass ? Common::WAVE_STATE::PASS : Common::WAVE_STATE::FAIL;
  // Set before OnAction runs, so a further tap raised from inside that call is already ignored.
  isClicked = true;
  world().trace().Write("cards", {{"op", "tap"}, {"state", Const::Name(state)}});
  ShowOverlay();
  Gamemanager::Require().OnAction(pass);
}

void Option::ShowOverlay() {
  const bool fail = state == Common::WAVE_STATE::FAIL;
  Required(fail ? FailOverlay : PassOverlay, fail ? "FailOverlay" : "PassOverlay").SetActive(true);
}

void Option::ShowImg() {
  const bool fail = state == Common::WAVE_STATE::FAIL;
  Required(fail ? FailResult : PassResult, fail ? "FailResult" : "PassResult").SetActive(true);
  world().trace().Write("cards", {{"op", "reveal"}, {"state", Const::Name(state)}});
}
