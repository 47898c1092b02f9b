#pragma once
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Scheduler.h"
#include "engine/core/System.h"
#include "engine/core/Trace.h"
#include "engine/math/Random.h"
#include "engine/platform/Platform.h"

namespace eng {

struct WorldConfig {
  uint32_t seed = 1;
  Platform platform = Platform::Desktop;
  float fixedStep = 1.0f / 50.0f;  // physics rate
};

// The running game: objects, the frame loop, time, deferred work and the world-wide systems.
// Game code reaches the world that runs the current frame through World::Current(), the stand-in
// for the engine statics the scripts are written against. The current world is the calling
// thread's: the one it made last and has not yet destroyed.
class World {
 public:
  explicit World(WorldConfig config = {});
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  static World& Current();
  static bool HasCurrent();

  // --- objects
  Object& CreateObject(std::string name, Object* parent = nullptr);
  // Takes effect at the end of the frame; the object and its children stay usable until then.
  void Destroy(Object& object);
  void DontDestroyOnLoad(Object& object);
  bool IsPersistent(const Object& object) const;
  const std::vector<std::unique_ptr<Object>>& Roots() const { return roots_; }
  Object* Find(std::string_view path) const;  // "Root/Child" from the scene root

  // The first loaded component of type T whose object is active in the hierarchy.
  template <class T>
  T* FindFirst() const {
    for (Component* c : components_)
      if (auto* t = dynamic_cast<T*>(c); t && !c->destroyed_ && c->object_.get()->ActiveInHierarchy()) return t;
    return nullptr;
  }

  // Calls fn(T&) for every live component of type T, in creation order, active or not.
  template <class T, class F>
  void ForEach(F&& fn) const {
    for (Component* c : components_)
      if (auto* t = dynamic_cast<T*>(c); t && !c->destroyed_) fn(*t);
  }

  // While building a batch (a template instance), Awake and OnEnable wait for EndBuild.
  void BeginBuild() { ++building_; }
  void EndBuild(Object& root);
  void CancelBuild() { --building_; }  // a batch that failed or that must not wake

  // --- scenes
  using SceneLoader = std::function<void(World&, const std::string& name)>;
  void SetSceneLoader(SceneLoader loader) { sceneLoader_ = std::move(loader); }
  // Replaces every non-persistent object with the named scene at the end of the frame.
  void LoadScene(std::string name) { pendingScene_ = std::move(name); }
  // Loads now (used at start-up, outside a frame).
  void LoadSceneNow(const std::string& name);
  const std::string& SceneName() const { return sceneName_; }

  // --- frame
  // While paused a step advances the frame but not the game clock: only input (the systems'
  // BeginFrame), end-of-frame destruction, scene loads and drawing run, so a pause panel can be
  // used and seen while sequences, ticks, timed calls, physics and sound stand still.
  void Step(double dt);
  // Runs one hook of `c` (its start-up, tick, a click or timed call). An exception that escapes it
  // is logged with the object and component, written to the trace as "error" and disables the
  // component; the game plays on. Content errors still end the run.
  void RunGuarded(Component& c, std::string_view hook, const std::function<void()>& fn);
  void SetPaused(bool paused) { paused_ = paused; }
  bool Paused() const { return paused_; }
  double Time() const { return time_; }
  // Runs on through a pause: for what must keep time while the game stands still (an advert).
  double UnpausedTime() const { return unpausedTime_; }
  float DeltaTime() const { return dt_; }
  uint64_t FrameCount() const { return frame_; }

  // --- services
  Scheduler& scheduler() { return scheduler_; }
  Random& random() { return random_; }
  Trace& trace() { return trace_; }
  Platform platform() const { return config_.platform; }
  const WorldConfig& config() const { return config_; }

  template <class T>
  T* FindSystem() const {
    auto it = systemIndex_.find(typeid(T));
    return it == systemIndex_.end() ? nullptr : static_cast<T*>(it->second);
  }
  template <class T>
  T& GetSystem() const {
    if (T* s = FindSystem<T>()) return *s;
    throw std::logic_error(std::string("no system ") + typeid(T).name());
  }
  template <class T, class... A>
  T& AddSystem(A&&... args) {
    auto s = std::make_unique<T>(std::forward<A>(args)...);
    T& ref = *s;
    systemIndex_[typeid(T)] = s.get();
    systems_.push_back(std::move(s));
    return ref;
  }

 private:
  friend class Object;
  friend class Component;
  struct TimedCall {
    Ref<Component> target;
    std::string method;
    double due;
    float rate;  // 0: once
    uint64_t order;
  };

  void Adopt(Object& object);
  void Adopt(Component& component);
  void ActivateComponent(Component& c);
  void DeactivateComponent(Component& c);
  void RunStarts();
  void RunTicks(float dt);
  void RunTimedCalls();
  void FlushDestroyed();
  // `advanced`: the clock moved on in this frame (it was not paused).
  void FinishFrame(bool advanced);
  void RetireTree(Object& object);
  void Retire(Component& c);
  void Release(std::vector<std::unique_ptr<Object>>& gone);
  std::unique_ptr<Object> Detach(Object& object);
  void AddTimedCall(Component& c, std::string method, float delay, float rate);
  void CancelTimedCalls(const Component& c);

  WorldConfig config_;
  World* previous_ = nullptr;
  std::shared_ptr<Registry> registry_ = std::make_shared<Registry>();
  std::vector<std::unique_ptr<Object>> roots_;
  std::vector<Component*> components_;  // creation order; tick order
  int retired_ = 0;                     // retired components still in components_
  std::vector<Ref<Object>> destroyQueue_;
  std::vector<Ref<Object>> persistent_;
  std::vector<TimedCall> timedCalls_;
  uint64_t timedOrder_ = 0;
  int building_ = 0;
  Scheduler scheduler_;
  Random random_;
  Trace trace_;
  std::vector<std::unique_ptr<System>> systems_;
  std::unordered_map<std::type_index, System*> systemIndex_;
  SceneLoader sceneLoader_;
  std::string pendingScene_;
  std::string sceneName_;
  double time_ = 0;
  double fixedTime_ = 0;
  float dt_ = 0;
  uint64_t frame_ = 0;
  bool paused_ = false;
  double unpausedTime_ = 0;
};

}  // namespace eng
