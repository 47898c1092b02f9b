#pragma once
#include <functional>
#include <string>

#include "app/Options.h"
#include "engine/core/Handle.h"
#include "engine/core/System.h"

namespace eng {
class Object;
}

namespace app {

// Plays the game from the command line: answers each set of cards once it is shown, acts on the
// result popups, closes full-screen adverts, taps given points, takes a screenshot. Every action is a click at a screen
// point through the user-interface system, as a player's tap would be.
class Autoplay : public eng::System {
 public:
  using Screenshot = std::function<void(eng::World&, const std::string& file)>;
  Autoplay(AutoplayOptions options, Screenshot screenshot);

  void LateTick(eng::World& world, float dt) override;
  void EndFrame(eng::World& world) override;

 private:
  void AnswerCards(eng::World& world);
  void ActOnPopups(eng::World& world);
  void CloseAdvert(eng::World& world);
  void Click(eng::World& world, eng::Object& control);

  AutoplayOptions options_;
  Screenshot screenshot_;
  size_t nextAnswer_ = 0;
  size_t nextTap_ = 0;
  bool shot_ = false;
  eng::Ref<eng::Object> cards_;  // the set of cards seen last
  double cardsShownAt_ = 0;
  uint64_t cardsShownFrame_ = 0;
  bool cardsTapped_ = false;
  eng::Ref<eng::Object> popupActedOn_;
  eng::Ref<eng::Object> controlSeen_;
  eng::Ref<eng::Object> advertCloseSeen_;
};

}  // namespace app
