#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/services/AdFormat.h"

namespace eng {

// One advert of one ad unit, as an ads SDK hands it out: loaded once through AdsService::Load,
// shown at most once (a banner may be shown and hidden at will).
class Advert {
 public:
  enum class State { Created, Loading, Loaded, Failed, Showing, Closed };

  Advert(AdFormat format, std::string unitId) : format_(format), unitId_(std::move(unitId)) {}

  AdFormat Format() const { return format_; }
  const std::string& UnitId() const { return unitId_; }
  State GetState() const { return state_; }
  bool IsLoaded() const { return state_ == State::Loaded; }
  // A banner asked to show; it is on screen once it has also loaded.
  bool IsVisible() const { return visible_; }

  // Called on the main thread when the player (or the headless auto-close) closes this advert.
  void OnClosed(std::function<void()> handler) { closedHandlers_.push_back(std::move(handler)); }

 private:
  friend class AdsService;
  AdFormat format_;
  std::string unitId_;
  State state_ = State::Created;
  double due_ = 0;  // game time at which a load completes, or at which a shown advert may close
  bool visible_ = false;
  std::vector<std::function<void()>> closedHandlers_;
};

}  // namespace eng
