#include "engine/core/World.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <unordered_set>

#include <spdlog/spdlog.h>

#include "engine/content/ContentError.h"

namespace eng {

namespace {
// One per thread: the content check builds files in worlds of their own on several threads.
thread_local World* gCurrent = nullptr;
}  // namespace

// Worlds nest: each remembers the one that was current before it, so they must be destroyed in
// reverse order of creation.
World::World(WorldConfig config) : config_(config), previous_(gCurrent), random_(config.seed) {
  gCurrent = this;
}

World::~World() {
  // Components first (their routines die with them), then sequences nobody owns.
  std::vector<std::unique_ptr<Object>> gone;
  while (!roots_.empty()) {
    RetireTree(*roots_.back());
    gone.push_back(Detach(*roots_.back()));
  }
  Release(gone);
  FlushDestroyed();
  scheduler_.DestroyDetached();
  systems_.clear();
  gCurrent = previous_;
}

namespace {

std::string TypeName(const Component& c) {
  const char* mangled = typeid(c).name();
  int status = 0;
  std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), &std::free);
  return status == 0 && name ? name.get() : mangled;
}

}  // namespace

void World::RunGuarded(Component& c, std::string_view hook, const std::function<void()>& fn) {
  try {
    fn();
  } catch (const ContentError&) {
    throw;
  } catch (const std::exception& e) {
    Object* o = c.object_.get();
    const std::string object = o ? o->Name() : std::string("?");
    const std::string type = TypeName(c);
    spdlog::error("{} on '{}' threw in {}: {}; the component is disabled", type, object, hook, e.what());
    trace_.Write("error", {{"object", object}, {"component", type}, {"hook", hook}, {"message", e.what()}});
    try {
      c.SetEnabled(false);
    } catch (const std::exception& again) {
      spdlog::error("{} on '{}' threw again while being disabled: {}", type, object, again.what());
    }
  }
}

World& World::Current() {
  if (!gCurrent) throw std::logic_error("no world is running");
  return *gCurrent;
}

bool World::HasCurrent() { return gCurrent != nullptr; }

Object& World::CreateObject(std::string name, Object* parent) {
  auto o = std::make_unique<Object>(*this, std::move(name));
  Object& ref = *o;
  Adopt(ref);
  o->parent_ = parent;
  if (parent)
    parent->children_.push_back(std::move(o));
  else
    roots_.push_back(std::move(o));
  return ref;
}

void World::Adopt(Object& object) {
  object.registry_ = registry_;
  object.index_ = registry_->Add(&object);
  object.generation_ = registry_->At(object.index_).generation;
}

void World::Adopt(Component& c) {
  c.registry_ = registry_;
  c.index_ = registry_->Add(&c);
  c.generation_ = registry_->At(c.index_).generation;
  c.world_ = this;
  components_.push_back(&c);
}

void World::EndBuild(Object& root) {
  // Nested builds only lower the count; the outermost EndBuild does the waking, and nothing wakes
  // under an inactive root.
  if (--building_ > 0 || !root.ActiveInHierarchy()) return;
  // Awake and OnEnable for the whole instance, parents before children.
  std::vector<Object*> stack{&root};
  while (!stack.empty()) {
    Object* o = stack.back();
    stack.pop_back();
    if (!o->ActiveSelf()) continue;
    // A copy, because Awake or OnEnable may add components to the object while the loop runs.
    auto comps = o->components_;
    for (auto& c : comps) ActivateComponent(*c);
    for (auto it = o->children_.rbegin(); it != o->children_.rend(); ++it) stack.push_back(it->get());
  }
}

void World::ActivateComponent(Component& c) {
  if (c.destroyed_) return;
  if (!c.awoken_) {
    c.awoken_ = true;
    c.Awake();
  }
  // Checked after Awake, which may have disabled the component or its object. enabledCalled_ pairs
  // each OnEnable with one OnDisable.
  if (c.enabled_ && !c.enabledCalled_ && c.IsActiveAndEnabled()) {
    c.enabledCalled_ = true;
    c.OnEnable();
  }
}

void World::DeactivateComponent(Component& c) {
  if (c.enabledCalled_) {
    c.enabledCalled_ = false;
    c.OnDisable();
  }
  c.StopAllRoutines();
}

void World::Destroy(Object& object) {
  if (object.destroying_) return;
  object.destroying_ = true;
  destroyQueue_.emplace_back(&object);
}

void World::DontDestroyOnLoad(Object& object) {
  // LoadSceneNow tests roots only, so the mark goes on the topmost ancestor.
  Object* root = &object;
  while (root->parent_) root = root->parent_;
  if (!IsPersistent(*root)) persistent_.emplace_back(root);
}

bool World::IsPersistent(const Object& object) const {
  return std::any_of(persistent_.begin(), persistent_.end(), [&](const Ref<Object>& r) { return r.get() == &object; });
}

Object* World::Find(std::string_view path) const {
  auto slash = path.find('/');
  std::string_view head = path.substr(0, slash);
  // The first root with a matching name settles the search; a second root of that name is not
  // tried, even when the rest of the path is missing under the first.
  for (auto& r : roots_)
    if (r->Name() == head)
      return slash == std::string_view::npos ? r.get() : r->FindDescendant(path.substr(slash + 1));
  return nullptr;
}

std::unique_ptr<Object> World::Detach(Object& object) {
  auto& list = object.parent_ ? object.parent_->children_ : roots_;
  // From the back: teardown and scene changes destroy the newest first.
  auto it = std::find_if(list.rbegin(), list.rend(), [&](const auto& p) { return p.get() == &object; });
  std::unique_ptr<Object> self = std::move(*it);
  list.erase(std::next(it).base());
  return self;
}

void World::Retire(Component& c) {
  if (c.destroyed_) return;
  if (c.enabledCalled_) {
    c.enabledCalled_ = false;
    c.OnDisable();
  }
  c.destroyed_ = true;
  if (c.awoken_) c.OnDestroy();
  c.StopAllRoutines();
  CancelTimedCalls(c);
  registry_->Remove(c.index_, c.object_.get() ? c.object_.get()->Name() : std::string());
  ++retired_;
}

// A retired component stays in the tick list, flagged and skipped, until its batch is released:
// taking each out on its own made tearing down a scene quadratic in its components. The objects
// are held until then, so nothing in the list dangles while the hooks of the batch run.
void World::Release(std::vector<std::unique_ptr<Object>>& gone) {
  if (retired_ > 0) std::erase_if(components_, [](const Component* c) { return c->destroyed_; });
  retired_ = 0;
  // Components outlive their object only when a running sequence still holds them.
  for (auto& o : gone) o->components_.clear();
  gone.clear();
}

// Children go first, so a parent's OnDestroy still finds its object whole above them. Children
// are not detached one by one: their parent's list goes with it, and erasing each from
// the front of a long list would make destroying it quadratic.
void World::RetireTree(Object& object) {
  std::vector<Object*> kids;
  for (auto& ch : object.children_) kids.push_back(ch.get());
  for (Object* k : kids) RetireTree(*k);
  auto comps = object.components_;
  for (auto& c : comps) Retire(*c);
  registry_->Remove(object.index_, object.Name());
}

void World::FlushDestroyed() {
  // OnDestroy may destroy more; keep going until the queue is empty.
  while (!destroyQueue_.empty()) {
    auto queue = std::move(destroyQueue_);
    destroyQueue_.clear();
    std::vector<std::unique_ptr<Object>> gone;
    for (auto& r : queue)
      if (Object* o = r.get()) {
        RetireTree(*o);
        gone.push_back(Detach(*o));
      }
    Release(gone);
  }
}

void World::LoadSceneNow(const std::string& name) {
  std::vector<Object*> doomed;
  for (auto& r : roots_)
    if (!IsPersistent(*r)) doomed.push_back(r.get());
  for (Object* o : doomed) RetireTree(*o);
  // One pass over the roots, not one search per root: a scene may hold many.
  const std::unordered_set<Object*> gone(doomed.begin(), doomed.end());
  std::vector<std::unique_ptr<Object>> detached;
  std::erase_if(roots_, [&](std::unique_ptr<Object>& r) {
    if (!gone.count(r.get())) return false;
    detached.push_back(std::move(r));
    return true;
  });
  Release(detached);
  FlushDestroyed();
  std::erase_if(persistent_, [](const Ref<Object>& r) { return !r; });
  sceneName_ = name;
  if (sceneLoader_) sceneLoader_(*this, name);
  trace_.Write("scene", {{"name", name}});
}

void World::RunStarts() {
  size_t n = components_.size();
  for (size_t i = 0; i < n && i < components_.size(); ++i) {
    Component* c = components_[i];
    if (!c->started_ && c->IsActiveAndEnabled()) {
      c->started_ = true;
      RunGuarded(*c, "Start", [c] { c->Start(); });
    }
  }
}

void World::RunTicks(float dt) {
  size_t n = components_.size();
  for (size_t i = 0; i < n && i < components_.size(); ++i) {
    Component* c = components_[i];
    if (c->started_ && c->IsActiveAndEnabled()) RunGuarded(*c, "Tick", [c, dt] { c->Tick(dt); });
  }
}

void World::AddTimedCall(Component& c, std::string method, float delay, float rate) {
  timedCalls_.push_back({Ref<Component>(&c), std::move(method), time_ + std::max(0.0f, delay), rate, timedOrder_++});
}

void World::CancelTimedCalls(const Component& c) {
  std::erase_if(timedCalls_, [&](const TimedCall& t) { return t.target.get() == &c || !t.target; });
}

void World::RunTimedCalls() {
  // Calls come due in time order; one made during this pass waits for the next frame.
  uint64_t limit = timedOrder_;
  for (;;) {
    auto due = timedCalls_.end();
    for (auto it = timedCalls_.begin(); it != timedCalls_.end(); ++it)
      if (it->order < limit && it->due <= time_ + 1e-9 && (due == timedCalls_.end() || it->due < due->due)) due = it;
    if (due == timedCalls_.end()) break;
    TimedCall call = *due;
    if (call.rate > 0) {
      due->due += call.rate;
      due->order = timedOrder_++;
    } else {
      timedCalls_.erase(due);
    }
    Component* c = call.target.get();
    if (!c) continue;
    bool called = true;
    RunGuarded(*c, call.method, [&] { called = c->Call(call.method); });
    if (!called) spdlog::warn("timed call: {} has no method '{}'", c->object_.get() ? c->object_.get()->Name() : "?", call.method);
  }
}

void World::Step(double dt) {
  ++frame_;
  unpausedTime_ += dt;
  if (paused_) {
    dt_ = 0;
    trace_.SetClock(time_, frame_);
    for (auto& s : systems_) s->BeginFrame(*this);
    FinishFrame(false);
    return;
  }
  dt_ = static_cast<float>(dt);
  time_ += dt;
  trace_.SetClock(time_, frame_);
  scheduler_.BeginFrame(time_);
  // Start-ups first: what was created last frame (a level and its cards) sets itself up before
  // this frame's input can reach it.
  RunStarts();
  for (auto& s : systems_) s->BeginFrame(*this);
  fixedTime_ += dt;
  while (fixedTime_ + 1e-9 >= config_.fixedStep) {
    fixedTime_ -= config_.fixedStep;
    for (auto& s : systems_) s->FixedStep(*this, config_.fixedStep);
  }
  RunTicks(dt_);
  scheduler_.RunDue(time_);
  RunTimedCalls();
  for (auto& s : systems_) s->LateTick(*this, dt_);
  FinishFrame(true);
}

void World::FinishFrame(bool advanced) {
  FlushDestroyed();
  if (!pendingScene_.empty()) {
    std::string name = std::exchange(pendingScene_, {});
    LoadSceneNow(name);
  }
  // What this frame created (a scene, a level, its cards) sets itself up before it is first drawn.
  // Not in a paused frame: its duration is 0, and start-ups take theirs for their step lengths.
  if (advanced) RunStarts();
  for (auto& s : systems_) s->EndFrame(*this);
  trace_.Flush();
}

}  // namespace eng
