#pragma once
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/System.h"
#include "engine/core/Trace.h"
#include "engine/math/Vec.h"

namespace eng {
class Object;
class World;
}  // namespace eng

namespace app {

// Something the staging check found a player could not see, or saw wrongly staged.
struct StagingFlag {
  int level = 0, wave = 0;  // 1-based
  std::string answer;       // "pass", "fail", or "cards" for the moment the cards come up
  std::string kind;         // unseen | item-unseen | result-unseen | floating | drawn-over | cards-early
  std::string subject;      // the object (or "object over other")
  double at = 0;            // seconds after the tap (or the game time of the cards)
  // "L6 W2 fail unseen fish": how the exceptions file names it.
  std::string Key() const;
};

// One row of the table: an action of one object between the tap and the popup.
struct StagingRow {
  int level = 0, wave = 0;
  std::string answer;
  std::string what;  // "moved boy", "animated fish", "shown Electric", "sound ELECTRIC", "item", "result"
  double from = 0, to = 0;  // seconds after the tap
  float seen = 0;           // mean share of the drawn box in the open play area, 0..1
};

// Watches a game as it is drawn, frame by frame from each tap on a card to its popup (or to the
// next wave's cards): which of the level's objects act (moved, animated, shown, pushed, sounding),
// where each is drawn on screen, and how much of its drawn box lies in the open play area: the
// screen minus every screen-space picture drawn over the world (the cards while up, the progress
// bar, the banner, the pause control) and minus opaque sprites the scene draws over it. Flags:
// - unseen: an object out of view for most of one of its actions;
// - item-unseen / result-unseen: the wave reveals or asks for its result while what last acted
//   is out of view;
// - floating: a walking character (idle, walk or run) with no body under its feet;
// - drawn-over: an object drawn over one that stands nearer the camera (smaller z);
// - cards-early: a character still moving in the frame its cards come up.
class StagingCheck : public eng::System {
 public:
  // Lines of the trace feed it; `table` (optional) receives a tab-separated row per action.
  explicit StagingCheck(eng::World& world, const std::string& table = "");

  void EndFrame(eng::World& world) override;

  const std::vector<StagingFlag>& Flags() const { return flags_; }
  const std::vector<StagingRow>& Rows() const { return rows_; }

 private:
  struct Action {  // one object's run of acting frames
    std::string what;
    double from = 0, to = 0;
    int frames = 0, seenFrames = 0;
    double seenSum = 0;
    bool floating = false;
  };
  struct Tracked {
    eng::Vec3 position, delta;
    bool active = false, moved = false, appeared = false, seen = false;
  };
  struct ActUntil {  // an object acts up to this game time
    double until;
    const char* kind;
  };

  void OnLine(const eng::Trace::Fields& line);
  void CloseWindow();
  void CloseAction(const eng::Object* o);
  void Flag(const std::string& kind, const std::string& subject, double at, const std::string& answer = "");
  void Row(const std::string& what, double from, double to, float seen);

  std::ofstream table_;
  std::vector<StagingFlag> flags_;
  std::vector<StagingRow> rows_;
  std::set<std::string> flagged_;  // keys already flagged in this window

  int level_ = 0, wave_ = 0;  // of the level on screen, 0-based as stored
  int windowWave_ = 0;        // the wave whose answer opened the window
  std::string answer_;        // empty: no window open
  double tapTime_ = 0;
  bool cardsUp_ = false;
  const eng::Object* lastCards_ = nullptr;
  std::set<const eng::Object*> earlyCandidates_;  // moved in the frame the cards came up
  double earlyAt_ = 0;
  const eng::Object* lastLevel_ = nullptr;

  // What this frame's trace lines said.
  std::set<std::string> animated_;
  std::vector<std::string> sounds_;
  bool item_ = false, result_ = false, popup_ = false;

  std::map<const eng::Object*, Tracked> tracked_;
  std::map<const eng::Object*, Action> actions_;
  std::map<eng::Object*, ActUntil> actUntil_;
  std::map<const eng::Object*, double> floatingSince_;
  eng::Object* subject_ = nullptr;  // the character an item or result is about
  const eng::Object* lastSubject_ = nullptr;
  float lastSubjectSeen_ = 0;  // in the frame before
};

}  // namespace app
