#include "engine/core/Component.h"

#include <spdlog/spdlog.h>

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/World.h"

namespace eng {

Component::~Component() = default;

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  if (destroyed_ || !object_) return;
  if (enabled)
    world_->ActivateComponent(*this);
  else
    world_->DeactivateComponent(*this);
}

void Component::NotifyPointerClick() {
  if (!destroyed_) world_->RunGuarded(*this, "OnPointerClick", [this] { OnPointerClick(); });
}

bool Component::IsGone() const {
  if (destroyed_ || !IsAlive()) return true;
  for (const Object* o = object_.get(); o; o = o->Parent())
    if (o->IsDestroying()) return true;
  return !object_.get();
}

void Component::RequireLive() const {
  if (!IsGone()) return;
  const Object& o = object_.Get();  // once the object is destroyed this throws, naming it
  throw DestroyedError("object '" + o.Name() + "' on its way out");
}

bool Component::IsActiveAndEnabled() const {
  Object* o = object_.get();
  return enabled_ && !destroyed_ && o && o->ActiveInHierarchy();
}

RoutineHandle Component::StartRoutine(Task task) {
  std::erase_if(routines_, [](const Routine& r) { return r.task.Done(); });
  if (task.Done()) return {};
  // A routine of an inactive component ends at once, as it would have on deactivation.
  if (destroyed_ || !IsActiveAndEnabled()) {
    task.Kill();
    return {};
  }
  task.h_.promise().routine = true;
  routines_.push_back({++lastRoutine_, std::move(task)});
  return {lastRoutine_};
}

void Component::StopRoutine(RoutineHandle routine) {
  auto it = std::find_if(routines_.begin(), routines_.end(), [&](const Routine& r) { return r.id == routine.id; });
  if (it == routines_.end()) return;
  // Out of the list before the kill, which may run code that starts or stops routines.
  Task task = std::move(it->task);
  routines_.erase(it);
  task.Kill();
}

void Component::StopAllRoutines() {
  // Killing a routine may release the last reference to this component's frame-held state,
  // so move the list out first.
  auto routines = std::move(routines_);
  routines_.clear();
  for (auto& r : routines) r.task.Kill();
}

void Component::Invoke(const std::string& method, float delay) { world_->AddTimedCall(*this, method, delay, 0); }

void Component::InvokeRepeating(const std::string& method, float delay, float rate) {
  world_->AddTimedCall(*this, method, delay, rate);
}

void Component::CancelInvoke() { world_->CancelTimedCalls(*this); }

bool Component::Call(const std::string& method, const CallArg& arg) {
  auto it = methods_.find(method);
  if (it == methods_.end()) return false;
  auto fn = it->second;  // the call may replace the table entry
  fn(arg);
  return true;
}

void Component::Expose(std::string name, std::function<void(const CallArg&)> fn) {
  methods_[std::move(name)] = std::move(fn);
}

void Component::Expose(std::string name, std::function<void()> fn) {
  methods_[std::move(name)] = [fn = std::move(fn)](const CallArg&) { fn(); };
}

}  // namespace eng
