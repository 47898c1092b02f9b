/*
 * Checks the ads service each frame, holds or releases the sounds and the world only when an
 * advert appears or goes, and then runs the timed calls that are due.
 */
#include "game/services/AdvertHold.h"

#include <spdlog/spdlog.h>

#include <exception>
#include <utility>

#include "engine/core/World.h"
#include "engine/services/AdsService.h"

// Timed from the clock read at the latest BeginFrame, and run from a later one.
void AdvertHold::After(double seconds, std::function<void()> fn) { due_.push_back({now_ + seconds, std::move(fn)}); }

void AdvertHold::BeginFrame(eng::World& world) {
  now_ = world.UnpausedTime();
  auto* ads = world.FindSystem<eng::AdsService>();
  const bool covered = ads && ads->Showing();
  if (covered != holding_) {
    holding_ = covered;
    if (covered)
      sounds_.Hold(world);
    else
      sounds_.Release();
    world.SetPaused(covered);
    world.trace().Write("pause", {{"op", covered ? "pause" : "resume"}, {"reason", "advert"}});
  }
  // A callback may add another; take the due ones first.
  std::vector<Due> now;
  std::erase_if(due_, [&](Due& d) {
    if (d.at > now_ + 1e-9) return false;
    now.push_back(std::move(d));
    return true;
  });
  for (Due& d : now) {
    // A call that throws a std::exception is logged and dropped; the others still run.
    try {
      d.fn();
    } catch (const std::exception& e) {
      spdlog::error("advert hold: a timed call threw: {}", e.what());
    }
  }
}
