/*
 * Simulates an ads SDK by moving each Advert through its states and telling the overlay what to
 * draw. Load queues an advert with a due time, LateTick settles the due ones as loaded or failed,
 * and Show puts a loaded full-screen advert up until CloseShowing takes it down. Loads and the
 * banner are held weakly, so their owner decides how long they live; the full-screen advert on
 * screen is held strongly. Banner visibility is worked out afresh in RefreshBanner whenever one of
 * its conditions changes.
 */
#include "engine/services/AdsService.h"

#include <spdlog/spdlog.h>

#include <stdexcept>

#include "engine/core/World.h"

namespace eng {

namespace {
void CheckSettings(const AdsSettings& s) {
  if (auto [field, rule] = s.Fault(); !field.empty())
    throw std::invalid_argument("ads: " + std::string(field) + " must " + std::string(rule));
}
}  // namespace

AdsService::AdsService(World& world, AdsSettings settings, uint32_t seed)
    : world_(world), settings_(std::move(settings)), random_(seed) {
  CheckSettings(settings_);
}

void AdsService::Initialize(std::function<void()> onComplete) {
  initialized_ = true;
  // Kept for LateTick rather than called here, so the caller never sees its callback run inside
  // Initialize.
  pendingInitCallback_ = std::move(onComplete);
}

void AdsService::Load(const std::shared_ptr<Advert>& advert) {
  if (!advert) throw std::invalid_argument("ads: load of no advert");
  if (!initialized_) throw std::logic_error("ads: load before Initialize");
  if (advert->state_ != Advert::State::Created)
    throw std::logic_error(std::string("ads: this ") + std::string(AdFormatName(advert->format_)) + " advert was loaded before");
  advert->state_ = Advert::State::Loading;
  // Due on the game clock: a load at 10 s with loadSeconds 1 completes in the first LateTick from
  // 11 s on.
  advert->due_ = world_.Time() + settings_.loadSeconds;
  loading_.push_back(advert);
  Trace("request", advert->format_);
}

bool AdsService::Show(const std::shared_ptr<Advert>& advert) {
  if (!advert) return false;
  if (advert->format_ == AdFormat::Banner) {
    // Recorded even before the banner has loaded; CompleteLoad refreshes again, and the strip
    // appears then. A newer banner replaces the one tracked here.
    advert->visible_ = true;
    banner_ = advert;
    Trace("show", AdFormat::Banner);
    RefreshBanner();
    return true;
  }
  if (!advert->IsLoaded()) return false;
  if (showing_) {
    spdlog::warn("ads: a {} advert is already on screen", AdFormatName(showing_->format_));
    return false;
  }
  advert->state_ = Advert::State::Showing;
  // On the clock that runs through a pause: the game may stand still under the advert.
  advert->due_ = world_.UnpausedTime() + settings_.closableAfterSeconds;
  showing_ = advert;
  overlay_.ShowFullScreen(world_, advert->format_, [this] { CloseShowing(); });
  Trace("show", advert->format_);
  return true;
}

void AdsService::Hide(const std::shared_ptr<Advert>& advert) {
  if (!advert) return;
  if (advert->format_ != AdFormat::Banner) throw std::invalid_argument("ads: only a banner can be hidden");
  advert->visible_ = false;
  RefreshBanner();
}

bool AdsService::CloseShowing() {
  // The small tolerance keeps rounding in the clock from delaying the close by a frame. Shown at
  // 20 s with a 5 s wait, the advert can close from 25 s.
  if (!showing_ || world_.UnpausedTime() + 1e-9 < showing_->due_) return false;
  // Held here: a closed handler usually replaces the caller's own reference with a new advert.
  std::shared_ptr<Advert> closed = std::exchange(showing_, nullptr);
  closed->state_ = Advert::State::Closed;
  overlay_.HideFullScreen(world_);
  Trace("closed", closed->format_);
  // The handlers run from a local list after showing_ is cleared, so one of them may show the next
  // advert or register a handler without disturbing this loop.
  auto handlers = std::move(closed->closedHandlers_);
  closed->closedHandlers_.clear();
  for (auto& handler : handlers) handler();
  return true;
}

void AdsService::LateTick(World& world, float) {
  // The exchange empties the member before the call, so the callback runs once even if it calls
  // Initialize again with a new one.
  if (auto callback = std::exchange(pendingInitCallback_, nullptr)) callback();
  // Completing a load may start another (a handler); take the current list first.
  auto loading = std::move(loading_);
  loading_.clear();
  for (auto& weak : loading) {
    auto advert = weak.lock();
    if (!advert) continue;  // dropped by its owner before it came back
    if (advert->due_ <= world.Time() + 1e-9)
      CompleteLoad(*advert);
    else
      loading_.push_back(advert);
  }
}

void AdsService::EndFrame(World& world) {
  if (showing_ && world.UnpausedTime() + 1e-9 >= showing_->due_) {
    overlay_.SetClosable(true);
    // CloseShowing repeats the same time test, which has just passed, so auto-close takes the same
    // path as a tap.
    if (settings_.autoClose) CloseShowing();
  }
}

void AdsService::CompleteLoad(Advert& advert) {
  if (advert.unitId_.empty())
    spdlog::warn("ads: no ad unit id for the {} advert; nothing loads", AdFormatName(advert.format_));
  // The random source is drawn from only with a unit id and a rate below 1. At a rate of 0.25, a
  // draw of 0.1 fills and one of 0.4 fails.
  bool filled = !advert.unitId_.empty() && (settings_.fillRate >= 1 || random_.Value() < settings_.fillRate);
  advert.state_ = filled ? Advert::State::Loaded : Advert::State::Failed;
  Trace(filled ? "loaded" : "failed", advert.format_);
  if (filled && advert.format_ == AdFormat::Banner) RefreshBanner();
}

void AdsService::SetBannerCovered(bool covered) {
  bannerCovered_ = covered;
  RefreshBanner();
}

void AdsService::RefreshBanner() {
  auto banner = banner_.lock();
  // An expired banner locks to null and hides the strip.
  overlay_.SetBannerVisible(world_, banner && banner->visible_ && banner->IsLoaded() && !bannerCovered_);
}

void AdsService::Trace(std::string_view op, AdFormat format) const {
  world_.trace().Write("ads", {{"op", op}, {"format", AdFormatName(format)}});
}

}  // namespace eng
