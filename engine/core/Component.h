#pragma once
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/RoutineHandle.h"
#include "engine/core/Task.h"

namespace eng {

class Object;
class World;

// Argument of a method called by name (timed calls, UI click targets).
using CallArg = std::variant<std::monostate, bool, int, float, std::string>;

// Base of every behaviour on a scene object. Hooks are called by the world on the main thread;
// none of them is called during the constructor.
class Component : public Entity, public std::enable_shared_from_this<Component> {
 public:
  Component() = default;
  ~Component() override;

  // The owning object; throws DestroyedError once it is gone (a sequence touching it then ends).
  Object& object() const { return object_.Get(); }
  Ref<Object> objectRef() const { return object_; }
  World& world() const { return *world_; }

  // Destroyed, or on its way out: its object or one above it is destroyed at the end of this frame.
  bool IsGone() const;
  // Throws DestroyedError when the component IsGone: a sequence acting for it ends there, quietly.
  void RequireLive() const;

  bool enabled() const { return enabled_; }
  // Start has run.
  bool Started() const { return started_; }
  void SetEnabled(bool enabled);
  bool IsActiveAndEnabled() const;

  // Frame routines: owned by this component, ended when it is destroyed or its object deactivated.
  // The handle stops that routine alone; stopping one that has ended already does nothing.
  RoutineHandle StartRoutine(Task task);
  void StopRoutine(RoutineHandle routine);
  void StopAllRoutines();

  // Timed calls of a method exposed by name: once after `delay` seconds, or then every `rate`.
  void Invoke(const std::string& method, float delay);
  void InvokeRepeating(const std::string& method, float delay, float rate);
  void CancelInvoke();
  // Calls an exposed method now; false when there is none of that name.
  bool Call(const std::string& method, const CallArg& arg = {});
  bool HasMethod(const std::string& method) const { return methods_.count(method) != 0; }
  // Called by the physics system after a step; forwards to OnContactBegin while the component lives.
  void NotifyContactBegin(Object& other) {
    if (!destroyed_) OnContactBegin(other);
  }
  // Called by the UI system when a pointer click lands on this component's object. Every
  // component that was there at the click hears it, even if an earlier one hid the object.
  void NotifyPointerClick();

 protected:
  void Expose(std::string name, std::function<void(const CallArg&)> fn);
  void Expose(std::string name, std::function<void()> fn);

  // Once, when the object is first active in the hierarchy after creation (inside Instantiate).
  virtual void Awake() {}
  // Each time the component becomes active and enabled (after Awake the first time).
  virtual void OnEnable() {}
  // Once, before the first Tick and before the frame it first takes part in is drawn (what a frame
  // created or activated starts at that frame's end); never inside the call that created it.
  virtual void Start() {}
  // Every frame while active and enabled; dt is the frame's duration in seconds.
  virtual void Tick(float /*dt*/) {}
  // When the component stops being active and enabled.
  virtual void OnDisable() {}
  // At the end of the frame in which the object (or the component) was destroyed.
  virtual void OnDestroy() {}
  // A physics contact with `other` began; delivered after the physics step.
  virtual void OnContactBegin(Object& /*other*/) {}
  // A pointer click (tap) hit this object's user-interface rectangle, front-most first.
  virtual void OnPointerClick() {}

 private:
  friend class World;
  friend class Object;
  World* world_ = nullptr;
  Ref<Object> object_;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enabledCalled_ = false;  // OnEnable delivered and OnDisable not yet
  bool destroyed_ = false;
  struct Routine {
    uint64_t id;
    Task task;
  };
  std::vector<Routine> routines_;
  uint64_t lastRoutine_ = 0;
  std::unordered_map<std::string, std::function<void(const CallArg&)>> methods_;
};

}  // namespace eng
