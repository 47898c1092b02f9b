#pragma once
#include <any>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/Factory.h"
#include "engine/content/Fields.h"
#include "engine/content/InOrderWorkers.h"
#include "engine/core/System.h"

namespace eng {

class World;

// One object template read from content/templates/<name>.json.
struct Template {
  std::string name;
  std::string file;
  Json root;
};

// A reference to a template, written in content as the template's name. The template is read on
// its first use, and at once during the whole content check: a map names every level's templates,
// and reading them all where the map is read was most of a start-up. Copies share the reading.
class TemplateRef {
 public:
  TemplateRef() = default;
  // Named at `pointer` in `file`, where a template that cannot be read is reported.
  TemplateRef(Content& content, std::string name, std::string file, std::string pointer);
  // Null when no template is named; throws ContentError when the named one cannot be read.
  const Template* get() const;
  explicit operator bool() const { return source_ != nullptr; }
  // Lets go of the template read, which the next get() reads again (copies share the forgetting).
  void Forget() const {
    if (source_) source_->read = nullptr;
  }

 private:
  struct Source {
    Content* content;
    std::string name, file, pointer;
    const Template* read = nullptr;
  };
  std::shared_ptr<Source> source_;
};

// An instance of `added` appended below the object at `path` of the instance being built (spelt
// as references spell it, "." for its root), before the instance wakes: what an instance node's
// "into" does, chosen by code. A null `added` adds nothing.
struct Addition {
  std::string path;
  TemplateRef added;
};

// The loaded content of a run: templates, scenes, shared assets. A world system, so that game
// code reaches it through the world it runs in.
class Content : public System {
 public:
  Content(std::filesystem::path root, Factory factory);

  const std::filesystem::path& Root() const { return root_; }
  const Factory& factory() const { return factory_; }

  // Throws ContentError when the file is missing or malformed.
  const Template& GetTemplate(const std::string& name);
  // An asset of class A read from content/<folder>/<name>.json by `load`, once per run.
  template <class A>
  std::shared_ptr<A> Asset(const std::string& folder, const std::string& name,
                           const std::function<std::shared_ptr<A>(const Json&, BindContext&)>& load) {
    std::string key = folder + "/" + name;
    {
      std::lock_guard lock(cacheMutex_);
      if (auto it = assets_.find(key); it != assets_.end()) return std::any_cast<std::shared_ptr<A>>(it->second);
    }
    auto [json, file] = ReadJson(key + ".json");
    BindContext ctx(this, file);
    auto a = load(json, ctx);
    ctx.RunDeferred();
    // Read outside the lock, so that the check's threads read files at once. Two that need one
    // file at the same moment both read it (waiting for another thread's reading cost more than
    // reading it again, on a busy machine), and the reading stored first is the one shared.
    std::lock_guard lock(cacheMutex_);
    return std::any_cast<std::shared_ptr<A>>(assets_.try_emplace(key, std::move(a)).first->second);
  }

  // Builds a template instance (under `parent`, or at the scene root), with `into` added, and
  // wakes it.
  Object& Instantiate(World& world, const Template& t, Object* parent = nullptr,
                      const std::vector<Addition>& into = {});
  // Replaces the world's scene objects with content/scenes/<name>.json (used as the scene loader).
  void BuildScene(World& world, const std::string& name);
  // Builds and discards every template and scene, so that a broken file fails at start-up. Files
  // are built on up to `threads` threads at once; the error reported is the one of the first
  // broken file in path order (templates before scenes), whatever the threads.
  void ValidateAll(size_t threads = UsableThreads(kCheckThreads));
  // More threads than this add memory (a world each) and gain little over the files' shared reads.
  static constexpr size_t kCheckThreads = 4;
  // True while ValidateAll runs: checks that cost too much for every start run then.
  bool CheckingAll() const { return checkingAll_; }
  // A reference the check read at once: when the check ends it is read again on first use, so
  // that the check's reading of every template can go.
  void ReadByCheck(const TemplateRef& ref) {
    std::lock_guard lock(cacheMutex_);
    checkedRefs_.push_back(ref);
  }
  // Builds and discards one template or scene in `scratch` (no component wakes).
  void ValidateTemplate(World& scratch, const std::string& name);
  void ValidateScene(World& scratch, const std::string& name);

  std::pair<Json, std::string> ReadJson(const std::string& relative) const;

  // The names content may give for a kind of thing kept outside the content files (sorting
  // layers, audio clips). A kind never declared is not checked, as in a world without that system.
  void DeclareNames(const std::string& kind, const std::vector<std::string>& names);
  // Fails through ctx, at its pointer, when `kind` is declared and has no `name`.
  void CheckName(const BindContext& ctx, std::string_view kind, const std::string& name) const;

  // Component types whose scripts a scene cannot run without: building the scene fails when one
  // is missing, and so does the start-up check.
  template <class... T>
  void RequireInScene(const std::string& scene) {
    (sceneNeeds_[scene].push_back({std::string(TypeName<T>()), [](const Object& root) {
       return root.GetComponentInChildren<T>() != nullptr;
     }}), ...);
  }

 private:
  struct Need {
    std::string type;
    std::function<bool(const Object&)> presentIn;
  };
  void CheckSceneNeeds(const std::string& name, const std::string& file, const std::vector<Object*>& roots) const;

  std::vector<Object*> BuildSceneObjects(World& world, const std::string& name);
  Object& BuildNode(World& world, const Json& node, Object* parent, BindContext& ctx, int depth);
  // The "into" of an instance node: objects appended below paths of the instance.
  void BuildInto(World& world, const Json& into, Object& instance, const Template& t, BindContext& ctx, int depth);
  // The "set" of an instance node: transforms of its objects and fields of their components,
  // given anew over what the template says.
  void Override(const Json& set, Object& instance, const Template& t, BindContext& ctx);
  void BuildAddition(World& world, const Addition& a, Object& instance, const Template& t);

  std::filesystem::path root_;
  Factory factory_;
  // Guards the readings below, which the check's threads share.
  std::mutex cacheMutex_;
  std::map<std::string, std::unique_ptr<Template>, std::less<>> templates_;
  std::map<std::string, std::any, std::less<>> assets_;
  std::vector<TemplateRef> checkedRefs_;
  std::map<std::string, std::set<std::string, std::less<>>, std::less<>> names_;
  std::map<std::string, std::vector<Need>, std::less<>> sceneNeeds_;
  // Of the instance being built on this thread (the check builds files on several).
  static thread_local int nesting_;  // BuildNode calls in progress
  static thread_local int built_;    // objects made by the instance being built
  bool checkingAll_ = false;
};

// A template given by name; null writes no template.
template <>
struct FieldCodec<TemplateRef> {
  static void Read(const Json& j, TemplateRef& out, BindContext& ctx);
};

// A shared asset of a class with declared fields: a name (content/assets/<name>.json, shared by
// every reference) or an inline object.
template <HasFields A>
struct FieldCodec<std::shared_ptr<A>> {
  static void Read(const Json& j, std::shared_ptr<A>& out, BindContext& ctx) {
    if (j.is_null()) {
      out = nullptr;
    } else if (j.is_object()) {
      out = std::make_shared<A>();
      BindFields(j, *out, ctx);
    } else if (j.is_string() && !j.get_ref<const std::string&>().empty()) {
      try {
        out = ctx.content().Asset<A>("assets", j.get<std::string>(), [](const Json& aj, BindContext& actx) {
          auto a = std::make_shared<A>();
          BindFields(aj, *a, actx);
          return a;
        });
      } catch (const MissingContentFile&) {
        ctx.Fail("no asset '" + j.get<std::string>() + "'");
      }
    } else {
      ctx.Fail("expected an asset name or an object");
    }
  }
};

// Instantiates through the content of the world running the current frame.
Object& Instantiate(const TemplateRef& t, Object* parent = nullptr, const std::vector<Addition>& into = {});

}  // namespace eng
