#include "app/staging/StagingCheck.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <initializer_list>
#include <optional>
#include <set>
#include <string_view>

#include "app/staging/DrawnBoxes.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/skeleton/SkeletonAnimator.h"
#include "game/waves/LevelMap.h"
#include "game/waves/OptionController.h"

namespace app {

namespace {

constexpr float kMoved = 1e-4f;
// Acting frames closer than this belong to one action.
constexpr double kActionGap = 0.3;
// A placement (a jump cut, one frame of a move) is not an action anyone could watch.
constexpr double kShortestAction = 0.1;
// What counts as seen: at least half of the drawn box in the open play area.
constexpr float kSeen = 0.5f;
// A newly shown object is what the eye should find for this long.
constexpr double kShownHold = 0.5;
// A step longer than this in one frame is a placement (a cut), not a motion.
constexpr float kPlacement = 0.5f;
// Slower than this along the ground is a shake or a shuffle, not a walk (world units a second).
constexpr float kWalkingSpeed = 0.7f;
// Seconds with nothing underfoot before it counts.
constexpr double kFloatingFor = 0.7;
// Feet within this of a body's top stand on it.
constexpr float kFooting = 0.2f;

// Rigs that fly, swim or hang: their idle and run poses need nothing under them.
bool NeverStands(const std::string& rig) {
  static const std::set<std::string> names{
      "airplane", "bat",          "bird",  "dolphin",        "eagle",          "eel",       "eyes",
      "fan",      "firefly",      "fish",  "flyingdinosaur", "flyingsquirrel", "mosquito",  "net",
      "shark",    "sharkmachine", "snake", "whale",          "woodbridge",     "smallbird", "locust"};
  return names.contains(rig);
}

bool Named(std::string_view anim, std::initializer_list<std::string_view> words) {
  for (std::string_view word : words)
    if (anim.find(word) != std::string_view::npos) return true;
  return false;
}

// Standing or walking: a pose named so, or going along the ground in a pose that is not a leap,
// a flight, a fall or a climb (the rigs name some of those in Vietnamese: "nga" falls, "roi"
// drops, "bay" flies, "keo len" hauls up).
bool Walking(std::string_view anim, eng::Vec3 step, float dt) {
  if (Named(anim, {"idle", "walk", "run"})) return true;
  const bool along = std::abs(step.x) > kWalkingSpeed * dt && std::abs(step.x) >= std::abs(step.y);
  return along && !Named(anim, {"jump", "fly", "fall", "nga", "roi", "bay", "swim", "keo len", "climb"});
}

bool Draws(const eng::Object& o) {
  if (!o.ActiveInHierarchy()) return false;
  if (DrawsItself(o)) return true;
  for (const auto& child : o.Children())
    if (child->ActiveSelf() && Draws(*child)) return true;
  return false;
}

void Walk(eng::Object& o, const std::function<void(eng::Object&)>& fn) {
  fn(o);
  for (const auto& child : o.Children()) Walk(*child, fn);
}

// World boxes of every body's collider, for footing.
std::vector<WorldBox> Bodies(eng::World& world) {
  std::vector<WorldBox> out;
  world.ForEach<eng::BoxCollider2D>([&](const eng::BoxCollider2D& box) {
    if (!box.IsActiveAndEnabled() || box.IsTrigger()) return;
    const eng::Object& o = box.object();
    const eng::Vec3 s = o.LossyScale();
    const eng::Vec3 c = o.TransformPoint({box.Offset().x, box.Offset().y, 0});
    const float hw = std::abs(box.Size().x * s.x) / 2, hh = std::abs(box.Size().y * s.y) / 2;
    out.push_back({{c.x - hw, c.y - hh}, {c.x + hw, c.y + hh}, &o});
  });
  return out;
}

}  // namespace

std::string StagingFlag::Key() const {
  return "L" + std::to_string(level) + " W" + std::to_string(wave) + " " + answer + " " + kind + " " +
         subject;
}

StagingCheck::StagingCheck(eng::World& world, const std::string& table) {
  if (!table.empty()) {
    table_.open(table);
    table_ << "level\twave\tanswer\twhat\twhen\tseen\n";
  }
  world.trace().AddSink([this](const eng::Trace::Fields& line) { OnLine(line); });
}

void StagingCheck::OnLine(const eng::Trace::Fields& line) {
  const std::string ev = line["ev"];
  const double t = line["t"].get<double>();
  if (ev == "level") {
    CloseWindow();
    level_ = line["level"];
    wave_ = line["wave"];
  } else if (ev == "nextwave") {
    wave_ = line["wave"];
  } else if (ev == "cards" && line["op"] == "tap") {
    CloseWindow();
    answer_ = line["state"] == "FAIL" ? "fail" : "pass";
    tapTime_ = t;
    windowWave_ = wave_;
  } else if (ev == "anim") {
    animated_.insert(line["object"].get<std::string>());
  } else if (ev == "audio" && line["op"] == "play") {
    sounds_.push_back(line["clip"]);
  } else if (ev == "item") {
    item_ = true;
  } else if (ev == "result") {
    result_ = true;
  } else if (ev == "popup") {
    popup_ = true;
  }
}

void StagingCheck::Flag(const std::string& kind, const std::string& subject, double at,
                        const std::string& answer) {
  StagingFlag f{level_ + 1,
                (answer.empty() ? windowWave_ : wave_) + 1,
                answer.empty() ? answer_ : answer,
                kind,
                subject,
                at};
  if (!flagged_.insert(f.Key()).second) return;
  flags_.push_back(f);
  Row("FLAG " + kind + " " + subject, at, at, 0);
}

void StagingCheck::Row(const std::string& what, double from, double to, float seen) {
  rows_.push_back({level_ + 1, windowWave_ + 1, answer_, what, from, to, seen});
  if (!table_.is_open()) return;
  char when[48];
  std::snprintf(when, sizeof when, from == to ? "%.2f" : "%.2f-%.2f", from, to);
  table_ << rows_.back().level << '\t' << rows_.back().wave << '\t' << answer_ << '\t' << what << '\t' << when
         << '\t' << std::lround(seen * 100) << "%\n";
}

void StagingCheck::CloseAction(const eng::Object* o) {
  auto it = actions_.find(o);
  if (it == actions_.end()) return;
  const Action& a = it->second;
  Row(a.what, a.from, a.to, a.frames ? static_cast<float>(a.seenSum / a.frames) : 0);
  if (a.to - a.from >= kShortestAction && a.seenFrames * 2 < a.frames)
    Flag("unseen", a.what.substr(a.what.find(' ') + 1), a.from);
  actions_.erase(it);
}

void StagingCheck::CloseWindow() {
  while (!actions_.empty()) CloseAction(actions_.begin()->first);
  answer_.clear();
  flagged_.clear();
  subject_ = nullptr;
  floatingSince_.clear();
  actUntil_.clear();
}

void StagingCheck::EndFrame(eng::World& world) {
  const double now = world.Time();
  const LevelMap* levelMap = world.FindFirst<LevelMap>();
  eng::Object* level = levelMap ? &levelMap->object() : nullptr;
  const eng::Camera* camera = eng::Camera::Main(world);
  if (level != lastLevel_) tracked_.clear();
  lastLevel_ = level;

  // Which objects moved or came into view since the last frame drawn.
  std::vector<eng::Object*> movedRoots, appeared;
  std::vector<eng::Object*> rigs;
  if (level) {
    Walk(*level, [&](eng::Object& o) {
      Tracked& was = tracked_[&o];
      const bool known = was.seen;
      const eng::Vec3 p = o.Position();
      const bool active = o.ActiveInHierarchy();
      was.delta = known ? p - was.position : eng::Vec3{};
      was.moved = known && active && std::hypot(was.delta.x, was.delta.y) > kMoved;
      was.appeared = known && active && !was.active;
      if (known && active && &o != level) {
        // Moved with its parent: the parent is the one acting.
        const eng::Object* parent = o.Parent();
        auto pw = parent ? tracked_.find(parent) : tracked_.end();
        const bool carried = pw != tracked_.end() && pw->second.moved &&
                             std::abs(pw->second.delta.x - was.delta.x) < kMoved &&
                             std::abs(pw->second.delta.y - was.delta.y) < kMoved;
        if (was.moved && !carried && Draws(o)) movedRoots.push_back(&o);
        const bool shownWith = pw != tracked_.end() && pw->second.appeared;
        if (was.appeared && !shownWith && Draws(o)) appeared.push_back(&o);
      }
      if (active && o.GetComponent<eng::SkeletonAnimator>()) rigs.push_back(&o);
      was.position = p;
      was.active = active;
      was.seen = true;
    });
  }

  // The cards coming up: everyone the danger depends on should stand still by now.
  const OptionController* options = OptionController::Instance();
  const eng::Object* cards = options ? options->CurrentOption() : nullptr;
  const bool up = cards && cards->ActiveInHierarchy();
  // A move may take its last step in the frame the cards come up (Util.MoveGameObject runs its
  // arrival in the step that arrives): still moving means moving in the frame after as well.
  const auto moving = [&](eng::Object* rig) {
    const Tracked& t = tracked_[rig];
    return t.moved && std::hypot(t.delta.x, t.delta.y) < kPlacement;
  };
  for (eng::Object* rig : rigs)
    if (earlyCandidates_.contains(rig) && moving(rig)) Flag("cards-early", rig->Name(), earlyAt_, "cards");
  earlyCandidates_.clear();
  if (up && (!cardsUp_ || cards != lastCards_)) {
    if (!answer_.empty()) CloseWindow();
    earlyAt_ = now;
    for (eng::Object* rig : rigs)
      if (moving(rig)) earlyCandidates_.insert(rig);
  }
  cardsUp_ = up;
  lastCards_ = cards;

  if (!answer_.empty() && level && camera) {
    const double at = now - tapTime_;
    const ScreenView view(world, *camera);
    auto actUntil = [&](eng::Object& o, double until, const char* kind) {
      auto [it, fresh] = actUntil_.try_emplace(&o, ActUntil{until, kind});
      if (!fresh && it->second.until < until) it->second.until = until;
    };
    for (eng::Object* o : movedRoots) actUntil(*o, now, "moved");
    for (eng::Object* o : appeared) actUntil(*o, now + kShownHold, "shown");
    for (eng::Object* rig : rigs) {
      if (!animated_.contains(rig->Name())) continue;
      const auto* animator = rig->GetComponent<eng::SkeletonAnimator>();
      const float length = animator->Data() ? animator->Data()->Duration(animator->CurrentName()) : 0;
      actUntil(*rig, now + length, "animated");
    }

    float bestSeen = -1;
    for (auto it = actUntil_.begin(); it != actUntil_.end();) {
      eng::Object* o = it->first;
      const bool alive = tracked_.contains(o) && o->ActiveInHierarchy();
      if (!alive || it->second.until < now - 1e-9) {
        it = actUntil_.erase(it);
        continue;
      }
      const std::optional<ActorBox> box = view.Box(*o);
      const float seen = box ? view.Seen(*box) : 0;
      auto [action, fresh] =
          actions_.try_emplace(o, Action{std::string(it->second.kind) + " " + o->Name(), at, at});
      if (!fresh && at - action->second.to > kActionGap) {
        CloseAction(o);
        action =
            actions_.try_emplace(o, Action{std::string(it->second.kind) + " " + o->Name(), at, at}).first;
      }
      Action& a = action->second;
      a.to = at;
      ++a.frames;
      a.seenSum += seen;
      a.seenFrames += seen >= kSeen;
      if (box)
        for (const std::string& over : view.DrawnOverNearer(*box))
          Flag("drawn-over", o->Name() + " over " + over, at);
      bestSeen = std::max(bestSeen, seen);
      ++it;
    }
    for (const std::string& clip : sounds_) Row("sound " + clip, at, at, std::max(bestSeen, 0.0f));
    // The outcome's subject: the character that last started to act (the new form, the one
    // that falls, attacks or runs) or what last came into view, wherever it stands now.
    // Hidden, it has handed the scene on (to the form or the wreck shown in its place).
    if (subject_ && (!tracked_.contains(subject_) || !subject_->ActiveInHierarchy())) subject_ = nullptr;
    // Characters come first; a flashing light does not take over from one.
    std::vector<eng::Object*> fresh;
    for (eng::Object* rig : rigs) {
      const Tracked& t = tracked_[rig];
      if (animated_.contains(rig->Name()) || t.appeared || (t.moved && !actions_.contains(rig)))
        fresh.push_back(rig);
    }
    if (fresh.empty() && !subject_) fresh = appeared;
    float freshSeen = -1;
    for (eng::Object* o : fresh) {
      const std::optional<ActorBox> box = view.Box(*o);
      const float seen = box ? view.Seen(*box) : 0;
      if (seen > freshSeen) {
        freshSeen = seen;
        subject_ = o;
      }
    }
    const std::optional<ActorBox> subjectBox =
        subject_ && subject_->ActiveInHierarchy() ? view.Box(*subject_) : std::nullopt;
    const float subjectSeen = subjectBox ? view.Seen(*subjectBox) : 0;
    for (const char* what : {"item", "result"}) {
      if (!(what[0] == 'i' ? item_ : result_) || !subject_) continue;
      // The result's popup covers the screen in the frame it is asked for: the frame before is
      // the last look the player has.
      const float seen = what[0] == 'r' && subject_ == lastSubject_ ? lastSubjectSeen_ : subjectSeen;
      const std::string name = subject_->Name();
      Row(std::string(what) + " " + name, at, at, seen);
      if (seen < kSeen) Flag(std::string(what) + "-unseen", name, at);
    }
    lastSubject_ = subject_;
    lastSubjectSeen_ = subjectSeen;

    // Walking characters need something under their feet.
    const std::vector<WorldBox> bodies = Bodies(world);
    for (eng::Object* rig : rigs) {
      const auto* animator = rig->GetComponent<eng::SkeletonAnimator>();
      const Tracked& t = tracked_[rig];
      if (!animator->Data() || NeverStands(animator->Data()->Name()) ||
          !Walking(animator->CurrentName(), t.delta, world.DeltaTime()))
        continue;
      // Rising or falling in this step more than going along, whatever its pose.
      if (std::abs(t.delta.y) > kMoved && std::abs(t.delta.y) > std::abs(t.delta.x)) continue;
      const std::optional<ActorBox> box = view.Box(*rig);
      if (!box || view.Seen(*box) < kSeen) continue;
      const float feet = box->world.min.y, mid = (box->world.min.x + box->world.max.x) / 2;
      const bool footing = std::any_of(bodies.begin(), bodies.end(), [&](const WorldBox& b) {
        return !Within(*b.owner, rig) && b.min.x <= mid && mid <= b.max.x &&
               std::abs(b.max.y - feet) <= kFooting;
      });
      if (footing || view.DrawnGroundAt(mid, feet, kFooting, *rig)) {
        floatingSince_.erase(rig);
        continue;
      }
      // A crossfade between poses or a hop lifts the feet for a moment; standing on air lasts.
      const double since = floatingSince_.try_emplace(rig, at).first->second;
      if (at - since >= kFloatingFor) Flag("floating", rig->Name(), since);
    }
  }

  animated_.clear();
  sounds_.clear();
  item_ = result_ = false;
  if (popup_) CloseWindow();
  popup_ = false;
}

}  // namespace app
