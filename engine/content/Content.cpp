/*
 * Turns JSON templates and scenes into objects of a World. BuildNode does the work recursively: it
 * makes an object, its components and its children, or builds another template and applies the
 * node's changes to it. References between objects wait in a BindContext until the whole instance
 * exists, and RunDeferred then resolves them. Instantiate and BuildScene go on to wake what was
 * built, while the Validate methods stop before that. Templates are cached behind a mutex, since
 * ValidateAll builds on several threads. Errors carry the file and the JSON pointer of the place
 * at fault.
 */
#include "engine/content/Content.h"

#include <algorithm>
#include <fstream>
#include <iterator>

#include <spdlog/spdlog.h>

#include "engine/content/InOrderWorkers.h"
#include "engine/content/JsonReader.h"
#include "engine/core/World.h"

namespace eng {

namespace {

// An instance node takes "into" and "set" where a plain node has "components" and "children". The
// transform keys are the ones that "set" does not read as component types.
const char* const kNodeKeys[] = {"name", "active", "position", "rotation", "scale", "components", "children"};
const char* const kTransformKeys[] = {"active", "position", "rotation", "scale"};
const char* const kInstanceKeys[] = {"template", "name", "active", "position", "rotation", "scale", "into", "set"};
constexpr int kMaxNesting = 32;  // a template that contains itself stops here
constexpr int kMaxObjectNesting = 256;
constexpr int kMaxObjects = 100000;

// A misspelt key fails, with the pointer on the key itself, instead of being silently ignored.
template <size_t N>
void CheckKeys(const Json& node, const char* const (&allowed)[N], BindContext& ctx) {
  for (auto& [key, value] : node.items()) {
    bool ok = false;
    for (const char* a : allowed) ok = ok || key == a;
    if (!ok) {
      auto scope = ctx.At(key);
      ctx.Fail("unknown key");
    }
  }
}

// Touches only what the node gives, so it serves new objects and changes to existing ones alike.
void ApplyTransform(Object& o, const Json& node, BindContext& ctx) {
  if (auto it = node.find("active"); it != node.end()) {
    auto scope = ctx.At("active");
    bool active = true;
    FieldCodec<bool>::Read(*it, active, ctx);
    o.SetActive(active);
  }
  if (auto it = node.find("position"); it != node.end()) {
    auto scope = ctx.At("position");
    Vec3 p;
    FieldCodec<Vec3>::Read(*it, p, ctx);
    o.SetLocalPosition(p);
  }
  if (auto it = node.find("rotation"); it != node.end()) {
    auto scope = ctx.At("rotation");
    Quat q;
    FieldCodec<Quat>::Read(*it, q, ctx);
    o.SetLocalRotation(q);
  }
  if (auto it = node.find("scale"); it != node.end()) {
    auto scope = ctx.At("scale");
    // A single number scales all axes: 2 gives (2, 2, 2). A pair leaves depth alone: [2, 3] gives
    // (2, 3, 1).
    if (it->is_number()) {
      float s = it->get<float>();
      o.SetLocalScale({s, s, s});
    } else {
      Vec3 s;
      FieldCodec<Vec3>::Read(*it, s, ctx);
      if (it->size() == 2) s.z = 1;
      o.SetLocalScale(s);
    }
  }
}

std::string ObjectLimitMessage() {
  return "one instance may create at most " + std::to_string(kMaxObjects) + " objects";
}

// The object limit met inside a template: the instance node that holds it reports it instead.
struct ObjectLimit : ContentError {
  using ContentError::ContentError;
};

// A half-built instance is hidden at once, so nothing of it starts or ticks before it goes.
void Discard(World& world, Object& o) {
  o.SetActive(false);
  world.Destroy(o);
}

}  // namespace

// ---- BindContext

Content& BindContext::content() const {
  if (!content_) Fail("no content to load from");
  return *content_;
}

void BindContext::CheckName(std::string_view field, std::string_view kind, const std::string& name) {
  if (!content_) return;
  auto scope = At(field);
  content_->CheckName(*this, kind, name);
}

// Drops the name index even when the root is the same, which is how BuildInto makes later
// additions findable.
void BindContext::SetInstanceRoot(Object* root) {
  root_ = root;
  indexed_ = false;
}

void BindContext::SetSceneRoots(std::vector<Object*> roots) {
  sceneRoots_ = std::move(roots);
  indexed_ = false;
}

// Tries the text as a path first and as a name after that. Text with a slash is only a path:
// "Panel/Title" that leads nowhere gives nullptr, while "Title" is still looked for at any depth.
// An instance root takes precedence over the world.
Object* BindContext::Resolve(std::string_view path, Object* carrier) {
  if (root_ && (path.empty() || path == ".")) return root_;
  if (Object* o = root_ ? root_->FindDescendant(path) : world_ ? world_->Find(path) : nullptr) return o;
  if (path.empty() || path.find('/') != std::string_view::npos) return nullptr;
  return FindByName({path}, carrier);
}

Object* BindContext::FindByName(std::initializer_list<std::string_view> names, Object* carrier) {
  // The index holds names as they are now; an object renamed or added later is not seen until the
  // root is set again.
  if (!indexed_) {
    byName_.clear();
    std::vector<Object*> stack = root_ ? std::vector<Object*>{root_} : sceneRoots_;
    // The stack gives back the last pushed first, so roots and children go on reversed. The walk
    // then meets each parent before its children, and an error lists its matches in that order.
    std::reverse(stack.begin(), stack.end());  // file order
    while (!stack.empty()) {
      Object* o = stack.back();
      stack.pop_back();
      byName_[o->Name()].push_back(o);
      for (auto it = o->Children().rbegin(); it != o->Children().rend(); ++it) stack.push_back(it->get());
    }
    indexed_ = true;
  }
  std::vector<Object*> all;
  for (const std::string_view* n = names.begin(); n != names.end(); ++n) {
    if (std::find(names.begin(), n, *n) != n) continue;  // a name given twice counts once
    if (auto it = byName_.find(std::string(*n)); it != byName_.end())
      all.insert(all.end(), it->second.begin(), it->second.end());
  }
  // The carrier does not count as being below itself.
  auto below = [carrier](const Object* o) {
    for (const Object* p = o->Parent(); p; p = p->Parent())
      if (p == carrier) return true;
    return false;
  };
  std::vector<Object*> inside;
  if (carrier) std::copy_if(all.begin(), all.end(), std::back_inserter(inside), below);
  // A match below the carrier hides those elsewhere: of two objects called "Label", one of them
  // below the carrier, that one is taken. With both outside the carrier, the name is ambiguous and
  // fails.
  std::vector<Object*>& found = inside.empty() ? all : inside;
  if (found.empty()) return nullptr;
  if (found.size() > 1) {
    std::string list;
    for (size_t i = 0; i < found.size(); ++i)
      list += (i == 0 ? "" : i + 1 == found.size() ? " and " : ", ") + PathOf(*found[i]);
    Fail("'" + std::string(*names.begin()) + "' matches " + (found.size() == 2 ? "two" : std::to_string(found.size())) +
         " objects: " + list);
  }
  return found.front();
}

// The instance root shows as "." and is left out of the paths below it. Without one, the path goes
// up to the topmost parent.
std::string BindContext::PathOf(const Object& o) const {
  if (&o == root_) return ".";
  std::string path = o.Name();
  for (const Object* p = o.Parent(); p && p != root_; p = p->Parent()) path = p->Name() + "/" + path;
  return path;
}

// The Scope guards are gone when `fn` runs, so the pointer is copied now and put back then, and an
// error still names the field. The carrier is not kept: a function that needs it must capture it.
// The context must stay where it is until RunDeferred.
void BindContext::Defer(std::function<void()> fn) {
  deferred_.push_back([this, fn = std::move(fn), pointer = pointer_] {
    std::string saved = std::exchange(pointer_, pointer);
    fn();
    pointer_ = saved;
  });
}

void BindContext::RunDeferred() {
  // Moved out first, so a function that defers another does not grow the list being walked; the
  // new one waits for the next RunDeferred.
  auto list = std::move(deferred_);
  deferred_.clear();
  for (auto& fn : list) fn();
}

// The caller has checked that `j` has an element `i`; the scope puts the index into the error's
// pointer.
float ReadComponent(const Json& j, size_t i, BindContext& ctx) {
  auto scope = ctx.At(i);
  if (!j[i].is_number()) ctx.Fail("expected a number");
  return j[i].get<float>();
}

void FieldCodec<Color>::Read(const Json& j, Color& out, BindContext& ctx) {
  if (j.is_string()) {
    std::string s = j.get<std::string>();
    // With only hex digits let through, std::stoi below cannot throw.
    if ((s.size() != 7 && s.size() != 9) || s[0] != '#' ||
        s.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string::npos)
      ctx.Fail("expected a colour like \"#rrggbb\" or \"#rrggbbaa\"");
    // Digits start after the '#': "#ff8000" reads ff, 80 and 00 at 1, 3 and 5, giving about (1,
    // 0.502, 0) and, without a fourth pair, alpha 1.
    auto byte = [&](size_t at) { return std::stoi(s.substr(at, 2), nullptr, 16) / 255.0f; };
    out = {byte(1), byte(3), byte(5), s.size() == 9 ? byte(7) : 1.0f};
    return;
  }
  if (!j.is_array() || (j.size() != 3 && j.size() != 4)) ctx.Fail("expected a colour");
  out = {ReadComponent(j, 0, ctx), ReadComponent(j, 1, ctx), ReadComponent(j, 2, ctx),
         j.size() == 4 ? ReadComponent(j, 3, ctx) : 1.0f};
}

// A single number turns about z alone; otherwise the value is read as angles about x, y and z.
void FieldCodec<Quat>::Read(const Json& j, Quat& out, BindContext& ctx) {
  if (j.is_number()) {
    out = Quat::Euler(0, 0, j.get<float>());
    return;
  }
  Vec3 e;
  FieldCodec<Vec3>::Read(j, e, ctx);
  out = Quat::Euler(e.x, e.y, e.z);
}

// Null is a valid value and gives an empty reference. A name is normally just remembered, with its
// place in the file, and read on first use.
void FieldCodec<TemplateRef>::Read(const Json& j, TemplateRef& out, BindContext& ctx) {
  if (j.is_null()) {
    out = {};
    return;
  }
  if (!j.is_string() || j.get_ref<const std::string&>().empty()) ctx.Fail("expected a template name");
  out = TemplateRef(ctx.content(), j.get<std::string>(), ctx.File(), ctx.Pointer());
  // During the full check the template is read at once, so a wrong name shows up even if nothing
  // would use the reference. It is also noted, so that the check can make it forget what it read.
  if (ctx.content().CheckingAll()) {
    out.get();
    ctx.content().ReadByCheck(out);
  }
}

// Copies of a reference share one Source, so a template read through one of them is there for the
// others.
TemplateRef::TemplateRef(Content& content, std::string name, std::string file, std::string pointer)
    : source_(std::make_shared<Source>(Source{&content, std::move(name), std::move(file), std::move(pointer)})) {}

// An empty reference gives nullptr. A missing file is reported where the name was written, not as
// an unreadable file; faults inside the template's own file pass through unchanged.
const Template* TemplateRef::get() const {
  if (!source_ || source_->read) return source_ ? source_->read : nullptr;
  try {
    source_->read = &source_->content->GetTemplate(source_->name);
  } catch (const MissingContentFile&) {
    throw ContentError(source_->file, source_->pointer, "no template '" + source_->name + "'");
  }
  return source_->read;
}

// ---- Content

Content::Content(std::filesystem::path root, Factory factory) : root_(std::move(root)), factory_(std::move(factory)) {}

// Also returns the full path, for use in later errors. A file that cannot be opened has its own
// exception type, by which TemplateRef::get tells it from a malformed one.
std::pair<Json, std::string> Content::ReadJson(const std::string& relative) const {
  std::string file = (root_ / relative).string();
  std::ifstream in(file, std::ios::binary);
  if (!in) throw MissingContentFile(file, "", "cannot read the file");
  std::string text;
  char chunk[16384];
  while (in.read(chunk, sizeof chunk) || in.gcount() > 0) text.append(chunk, static_cast<size_t>(in.gcount()));
  return {ParseContentJson(text, file), file};
}

// One pair of counters per thread, so builds running side by side in ValidateAll do not use up
// each other's limits.
thread_local int Content::nesting_ = 0;
thread_local int Content::built_ = 0;

// Two threads may read the same file at once; the later one's copy is dropped and both get the
// stored template.
const Template& Content::GetTemplate(const std::string& name) {
  {
    std::lock_guard lock(cacheMutex_);
    if (auto it = templates_.find(name); it != templates_.end()) return *it->second;
  }
  auto [json, file] = ReadJson("templates/" + name + ".json");
  auto t = std::make_unique<Template>(Template{name, file, std::move(json)});
  if (!t->root.is_object()) throw ContentError(file, "", "expected an object");
  // As for assets: read outside the lock, and the first reading stored is the one kept.
  std::lock_guard lock(cacheMutex_);
  return *templates_.try_emplace(name, std::move(t)).first->second;
}

// `depth` counts templates inside templates and stays the same for children, while `nesting_`
// counts every level of the recursion. On failure each level discards its own object before the
// error goes on, so a caller has nothing to clean up for the call that threw.
Object& Content::BuildNode(World& world, const Json& node, Object* parent, BindContext& ctx, int depth) {
  // Bounds on what one instance may ask for, whatever its templates do: the building recursion
  // (objects inside objects, across templates) and the objects made (templates that each hold the
  // next twice would double at every step).
  if (nesting_ == 0) built_ = 0;
  // Tested before counting: the outermost node sees 0 and the 256th level sees 255, so the 257th
  // fails. An instance node and its template's root take a level each.
  if (nesting_ >= kMaxObjectNesting)
    ctx.Fail("objects nest deeper than " + std::to_string(kMaxObjectNesting) + " levels");
  ++nesting_;
  // Counts back on exceptions too; otherwise one failed build would leave the thread above 0, and
  // `built_` would not start afresh.
  struct Leave {
    int& nesting;
    ~Leave() { --nesting; }
  } leave{nesting_};
  if (!node.is_object()) ctx.Fail("expected an object");
  if (node.contains("template")) {
    CheckKeys(node, kInstanceKeys, ctx);
    if (depth > kMaxNesting) ctx.Fail("templates nest too deep");
    const Template* t = nullptr;
    {
      auto scope = ctx.At("template");
      // A field may leave a template out with null; an instance node cannot be an instance of nothing.
      if (node["template"].is_null()) ctx.Fail("expected a template name");
      // Read through the codec like any reference, so the full check notes it and a missing
      // template is reported at this node.
      TemplateRef ref;
      FieldCodec<TemplateRef>::Read(node["template"], ref, ctx);
      t = ref.get();
      if (!t) ctx.Fail("expected a template name");
    }
    // The template gets its own context: its errors name its own file, and its references look
    // only inside the instance.
    BindContext inner(this, t->file);
    Object* built = nullptr;
    try {
      // The template's root hangs directly from `parent`; the instance node makes no object of its
      // own.
      built = &BuildNode(world, t->root, parent, inner, depth + 1);
    } catch (const ObjectLimit&) {
      // Named where the repeating is: this node, not the template it repeats.
      ctx.Fail(ObjectLimitMessage());
    }
    Object& o = *built;
    try {
      // The order matters. The template binds its references while its root still has its own
      // name; additions come next, so that "set" can reach them; the node's own name and transform
      // come last and win over what "set" gave the root.
      inner.SetInstanceRoot(&o);
      inner.RunDeferred();
      if (auto it = node.find("into"); it != node.end()) BuildInto(world, *it, o, *t, ctx, depth);
      if (auto it = node.find("set"); it != node.end()) Override(*it, o, *t, ctx);
      if (auto it = node.find("name"); it != node.end()) {
        auto scope = ctx.At("name");
        std::string name;
        FieldCodec<std::string>::Read(*it, name, ctx);
        o.SetName(name);
      }
      ApplyTransform(o, node, ctx);
    } catch (...) {
      Discard(world, o);
      throw;
    }
    return o;
  }
  CheckKeys(node, kNodeKeys, ctx);
  std::string name;
  {
    auto scope = ctx.At("name");
    if (!node.contains("name")) ctx.Fail("every object needs a name");
    FieldCodec<std::string>::Read(node["name"], name, ctx);
  }
  // Thrown as its own type so that the nearest instance node above can report it as its own fault.
  // That node throws a plain ContentError, which instance nodes further out let pass.
  if (++built_ > kMaxObjects) throw ObjectLimit(ctx.File(), ctx.Pointer(), ObjectLimitMessage());
  Object& o = world.CreateObject(name, parent);
  try {
    ApplyTransform(o, node, ctx);
    // Components are made before the children, so a field naming an object further down has to be
    // deferred.
    if (auto it = node.find("components"); it != node.end()) {
      auto scope = ctx.At("components");
      if (!it->is_array()) ctx.Fail("expected a list of components");
      for (size_t i = 0; i < it->size(); ++i) {
        auto cs = ctx.At(i);
        const Json& cj = (*it)[i];
        if (!cj.is_object() || !cj.contains("type") || !cj["type"].is_string()) ctx.Fail("a component needs a \"type\"");
        const Factory::Maker* make = factory_.Find(cj["type"].get<std::string>());
        if (!make) {
          auto ts = ctx.At("type");
          ctx.Fail("unknown component type '" + cj["type"].get<std::string>() + "'");
        }
        // Lets the fields being read find out whose component they belong to; the guard puts the
        // previous carrier back.
        BindContext::CarrierScope carrier(ctx, &o);
        (*make)(o, cj, ctx);
      }
    }
    if (auto it = node.find("children"); it != node.end()) {
      auto scope = ctx.At("children");
      if (!it->is_array()) ctx.Fail("expected a list of objects");
      for (size_t i = 0; i < it->size(); ++i) {
        auto cs = ctx.At(i);
        // Children belong to the same template, so `depth` stays; only `nesting_` limits them.
        BuildNode(world, (*it)[i], &o, ctx, depth);
      }
    }
  } catch (...) {
    Discard(world, o);
    throw;
  }
  return o;
}

// The template's own references are bound before the additions exist, so that a template
// checked on its own binds the same way in every instance; the additions' references resolve in
// the whole instance, additions included.
void Content::BuildInto(World& world, const Json& into, Object& instance, const Template& t, BindContext& ctx,
                        int depth) {
  auto scope = ctx.At("into");
  if (!into.is_object()) ctx.Fail("expected an object of paths in the instance, each with a list of objects");
  // Starts from the current pointer, which now ends in "into", so errors show the full place in
  // the file. The caller's context will not do: its root is the enclosing instance, which is not
  // finished yet.
  BindContext added(this, ctx.File(), ctx.Pointer());
  added.SetInstanceRoot(&instance);
  for (auto& [path, nodes] : into.items()) {
    auto ps = added.At(path);
    Object* at = added.Resolve(path);
    if (!at) added.Fail("no object '" + path + "' in template '" + t.name + "'");
    if (!nodes.is_array()) added.Fail("expected a list of objects");
    for (size_t i = 0; i < nodes.size(); ++i) {
      auto ns = added.At(i);
      BuildNode(world, nodes[i], at, added, depth);
    }
  }
  added.SetInstanceRoot(&instance);  // index the additions too
  added.RunDeferred();
}

// Set after the additions, so that they too may be given fields; references in the values
// resolve in the whole instance, from the object that carries the component.
void Content::Override(const Json& set, Object& instance, const Template& t, BindContext& ctx) {
  auto scope = ctx.At("set");
  if (!set.is_object()) ctx.Fail("expected an object of paths in the instance, each with what it sets");
  // A separate context again, because these paths start at this instance and its references are
  // resolved before the enclosing one is complete.
  BindContext over(this, ctx.File(), ctx.Pointer());
  over.SetInstanceRoot(&instance);
  for (auto& [path, given] : set.items()) {
    auto ps = over.At(path);
    Object* o = over.Resolve(path);
    if (!o) over.Fail("no object '" + path + "' in template '" + t.name + "'");
    if (!given.is_object()) over.Fail("expected an object of transform keys and component types");
    ApplyTransform(*o, given, over);
    for (auto& [key, fields] : given.items()) {
      // ApplyTransform has dealt with these. Any other key must be a component type, so "name"
      // fails here as an unknown one.
      if (std::find(std::begin(kTransformKeys), std::end(kTransformKeys), key) != std::end(kTransformKeys)) continue;
      auto ks = over.At(key);
      const Factory::Overrider* give = factory_.FindOverrider(key);
      if (!give) over.Fail("unknown component type '" + key + "'");
      BindContext::CarrierScope carrier(over, o);
      // False from the overrider means that the object carries no such component; "set" changes
      // components and does not add them.
      if (!(*give)(*o, fields, over)) over.Fail("object '" + path + "' has no " + key);
    }
  }
  over.RunDeferred();
}

// An empty reference adds nothing. The depth starts at 1, as for a template held by a node of `t`.
// The addition's references are resolved within itself, and a new context each time lets a later
// addition go into an earlier one.
void Content::BuildAddition(World& world, const Addition& a, Object& instance, const Template& t) {
  const Template* added = a.added.get();
  if (!added) return;
  BindContext at(this, t.file);
  at.SetInstanceRoot(&instance);
  Object* slot = at.Resolve(a.path);
  if (!slot) throw ContentError(t.file, "", "no object '" + a.path + "' to add '" + added->name + "' into");
  BindContext inner(this, added->file);
  Object& o = BuildNode(world, added->root, slot, inner, 1);
  inner.SetInstanceRoot(&o);
  inner.RunDeferred();
}

// Additions are built before EndBuild, so the instance wakes with them in place. A failure at any
// point discards the whole instance, additions included, and passes the error on.
Object& Content::Instantiate(World& world, const Template& t, Object* parent, const std::vector<Addition>& into) {
  world.BeginBuild();
  Object* root = nullptr;
  try {
    BindContext ctx(this, t.file);
    root = &BuildNode(world, t.root, parent, ctx, 0);
    ctx.SetInstanceRoot(root);
    ctx.RunDeferred();
    for (const Addition& a : into) BuildAddition(world, a, *root, t);
  } catch (...) {
    // Still null when BuildNode itself threw; it has then discarded its own object.
    if (root) Discard(world, *root);
    world.CancelBuild();
    throw;
  }
  try {
    world.EndBuild(*root);
  } catch (...) {
    Discard(world, *root);  // a component that failed to wake leaves nothing of the instance running
    throw;
  }
  return *root;
}

// Builds all roots before resolving any reference, so an object may name one from a later root.
// The roots are returned without having been woken: BuildScene does that next, and ValidateScene
// leaves it.
std::vector<Object*> Content::BuildSceneObjects(World& world, const std::string& name) {
  auto [json, file] = ReadJson("scenes/" + name + ".json");
  BindContext ctx(this, file);
  ctx.SetWorld(&world);
  if (!json.is_object() || !json.contains("objects") || !json["objects"].is_array())
    throw ContentError(file, "", "a scene is an object with a list \"objects\"");
  world.BeginBuild();
  std::vector<Object*> roots;
  try {
    auto scope = ctx.At("objects");
    for (size_t i = 0; i < json["objects"].size(); ++i) {
      auto os = ctx.At(i);
      roots.push_back(&BuildNode(world, json["objects"][i], nullptr, ctx, 0));
    }
    ctx.SetSceneRoots(roots);
    ctx.RunDeferred();
    CheckSceneNeeds(name, file, roots);
  } catch (...) {
    // Holds only the finished roots; the one that failed was discarded by BuildNode.
    for (Object* r : roots) Discard(world, *r);
    world.CancelBuild();
    throw;
  }
  // Ends the build on success too, without waking anything.
  world.CancelBuild();
  return roots;
}

// A scene without declared needs passes. Otherwise each need must be met by at least one root, and
// the first that is not met is the one reported.
void Content::CheckSceneNeeds(const std::string& name, const std::string& file,
                              const std::vector<Object*>& roots) const {
  auto it = sceneNeeds_.find(name);
  if (it == sceneNeeds_.end()) return;
  for (const Need& need : it->second)
    if (std::none_of(roots.begin(), roots.end(), [&](const Object* r) { return need.presentIn(*r); }))
      throw ContentError(file, "/objects", "the scene needs a " + need.type + " and has none");
}

// Declaring a kind again replaces its earlier names.
void Content::DeclareNames(const std::string& kind, const std::vector<std::string>& names) {
  names_[kind] = {names.begin(), names.end()};
}

void Content::CheckName(const BindContext& ctx, std::string_view kind, const std::string& name) const {
  auto it = names_.find(kind);
  // A kind that was not declared accepts any name.
  if (it == names_.end() || it->second.contains(name)) return;
  std::string known;
  for (const std::string& n : it->second) known += (known.empty() ? "" : ", ") + n;
  ctx.Fail("no " + std::string(kind) + " '" + name + "' (there are: " + known + ")");
}

void Content::BuildScene(World& world, const std::string& name) {
  // Roots wake in file order, each whole before the next.
  for (Object* r : BuildSceneObjects(world, name)) {
    // The objects already exist; this pair only opens a build for EndBuild to close, which wakes
    // one root.
    world.BeginBuild();
    world.EndBuild(*r);
  }
}

// Checks a template by building it and resolving its references. Nothing is woken, and the objects
// stay in `scratch`, to go with that world.
void Content::ValidateTemplate(World& scratch, const std::string& name) {
  const Template& t = GetTemplate(name);
  BindContext ctx(this, t.file);
  scratch.BeginBuild();
  try {
    Object& root = BuildNode(scratch, t.root, nullptr, ctx, 0);
    ctx.SetInstanceRoot(&root);
    ctx.RunDeferred();
  } catch (...) {
    scratch.CancelBuild();
    throw;
  }
  scratch.CancelBuild();
}

void Content::ValidateScene(World& scratch, const std::string& name) { BuildSceneObjects(scratch, name); }

// Builds every template and then every scene found on disk, each as its own job, and puts the
// caches back at the end whether or not a file failed.
void Content::ValidateAll(size_t threads) {
  // Assets read before the check are read again, so that its checks see them too; the ones in
  // use stay, and the check's readings of the others are kept. Templates too are read again; the
  // check's readings go with it (most of its memory), and the references it read, in assets it
  // keeps, read theirs again on first use, as in a start without the check.
  checkingAll_ = true;
  struct Reset {
    Content& c;
    std::map<std::string, std::any, std::less<>> kept;
    std::map<std::string, std::unique_ptr<Template>, std::less<>> templates;
    ~Reset() {
      c.checkingAll_ = false;
      // With {a} before the check and {a, b} read during it, the swap brings back the old a, and
      // merge adds only b. The check's a is freed with `kept`.
      c.assets_.swap(kept);
      c.assets_.merge(kept);
      // Before the check's templates can go for good, so no reference is left pointing at one of
      // them.
      for (const TemplateRef& ref : c.checkedRefs_) ref.Forget();
      c.checkedRefs_.clear();
      // The templates from before come back as the same objects, so pointers to them taken earlier
      // still hold. Any left over from a check that failed go with this struct.
      c.templates_.swap(templates);
    }
  } reset{*this, std::exchange(assets_, {}), std::exchange(templates_, {})};
  struct File {
    bool scene;
    std::string name;
  };
  std::vector<File> files;
  for (const char* folder : {"templates", "scenes"}) {
    std::filesystem::path dir = root_ / folder;
    if (!std::filesystem::exists(dir)) continue;
    std::vector<std::filesystem::path> paths;
    for (auto& e : std::filesystem::recursive_directory_iterator(dir))
      if (e.path().extension() == ".json") paths.push_back(e.path());
    // Directory iteration has no fixed order; sorting makes each run take the files in the same
    // one.
    std::sort(paths.begin(), paths.end());
    // The name is the path below the folder without its extension, as GetTemplate and ReadJson's
    // callers expect: "templates/ui/button.json" becomes "ui/button".
    for (auto& p : paths)
      files.push_back({std::string(folder) == "scenes",
                       std::filesystem::relative(p, dir).replace_extension().generic_string()});
  }
  RunInOrder(files.size(), threads, [&](size_t i) {
    // A world of its own: a scene finds none of another file's objects, and each file's objects
    // are freed before the thread builds its next.
    World scratch;
    if (files[i].scene)
      ValidateScene(scratch, files[i].name);
    else
      ValidateTemplate(scratch, files[i].name);
  });
  // The check's readings of templates are freed on the threads too (freeing their trees is near
  // a tenth of the check's work). The references the check resolved point at them until the
  // reset forgets them, and nothing follows those in between.
  std::vector<std::unique_ptr<Template>> read;
  // Leaves null pointers in the map, so it is cleared before anything can look a template up.
  for (auto& [name, t] : templates_) read.push_back(std::move(t));
  templates_.clear();
  RunInOrder(read.size(), threads, [&](size_t i) { read[i].reset(); });
}

// Builds in the current world, with the Content that world holds as a system. An empty reference
// is an error here, unlike in an Addition, where it means nothing to add.
Object& Instantiate(const TemplateRef& t, Object* parent, const std::vector<Addition>& into) {
  World& world = World::Current();
  const Template* read = t.get();
  if (!read) throw std::invalid_argument("no template to instantiate");
  return world.GetSystem<Content>().Instantiate(world, *read, parent, into);
}

}  // namespace eng
