#pragma once
#include <string>
#include <vector>

#include "engine/content/Content.h"
#include "tests/engine/content/TempDir.h"

namespace eng::testing_content {

// A shared asset (content/assets/<name>.json) or an inline object.
struct Palette {
  Color main;
  static void Fields(FieldList<Palette>& f) { f.Add("main", &Palette::main); }
};

// A component with a field of every kind the tests bind.
struct Walker : Component {
  float speed = 0;
  std::string label;
  Vec3 offset;
  Color tint;
  Ref<Object> target;
  Ref<Walker> partner;
  std::vector<Ref<Object>> stops;
  TemplateRef spawn;
  std::shared_ptr<Palette> palette;
  bool targetBoundBeforeAwake = false;
  static inline int starts = 0;  // across instances, to see hooks of objects that are gone

  static void Fields(FieldList<Walker>& f) {
    f.Add("speed", &Walker::speed);
    f.Add("label", &Walker::label);
    f.Add("offset", &Walker::offset);
    f.Add("tint", &Walker::tint);
    f.Add("target", &Walker::target);
    f.Add("partner", &Walker::partner);
    f.Add("stops", &Walker::stops);
    f.Add("spawn", &Walker::spawn);
    f.Add("palette", &Walker::palette);
  }

 protected:
  void Awake() override { targetBoundBeforeAwake = static_cast<bool>(target); }
  void Start() override { ++starts; }
};

// A component that declares no fields.
struct Marker : Component {};

// A component whose one field content must give.
struct Leash : Component {
  Ref<Object> holder;
  static void Fields(FieldList<Leash>& f) { f.Require("holder", &Leash::holder); }
};

inline Factory TestFactory() {
  Factory f;
  f.Register<Walker>("Walker");
  f.Register<Marker>("Marker");
  f.Register<Leash>("Leash");
  return f;
}

}  // namespace eng::testing_content
