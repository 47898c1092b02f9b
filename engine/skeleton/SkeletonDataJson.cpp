// The JSON form of SkeletonData. Fields bind through the content layer's declarations; names that
// refer to other entries (parents, bones of parts and tracks, animations of mixes) are resolved
// here, with the pointer of the offending field in the error.
#include <algorithm>
#include <filesystem>

#include "engine/content/Fields.h"
#include "engine/skeleton/SkeletonData.h"

namespace eng {

namespace {

// Plain target for BindFields. The parent is still a name here; ReadBones turns it into an index
// and builds the BoneData.
struct BoneJson {
  std::string name, parent;
  float x = 0, y = 0, rotation = 0, length = 0;
  static void Fields(FieldList<BoneJson>& f) {
    f.Add("name", &BoneJson::name);
    f.Add("parent", &BoneJson::parent);
    f.Add("x", &BoneJson::x);
    f.Add("y", &BoneJson::y);
    f.Add("rotation", &BoneJson::rotation);
    f.Add("length", &BoneJson::length);
  }
};

// Inherits the fields that bind directly. boneName and shapeName receive the JSON strings that
// ReadParts resolves into the inherited bone and shape.
struct PartJson : PartData {
  std::string boneName, shapeName;
  static void Fields(FieldList<PartJson>& f) {
    f.Add("name", &PartData::name);
    f.Add("bone", &PartJson::boneName);
    f.Add("shape", &PartJson::shapeName);
    f.Add("offset", &PartData::offset);
    f.Add("rotation", &PartData::rotation);
    f.Add("size", &PartData::size);
    f.Add("radius", &PartData::radius);
    f.Add("points", &PartData::points);
    f.Add("color", &PartData::color);
    f.Add("order", &PartData::order);
  }
};

// Adds only the field list, so a bound key can be stored directly as an Animation::Key.
struct KeyJson : Animation::Key {
  static void Fields(FieldList<KeyJson>& f) {
    f.Add("time", &Animation::Key::time);
    f.Add("rotation", &Animation::Key::rotation);
    f.Add("x", &Animation::Key::x);
    f.Add("y", &Animation::Key::y);
    f.Add("scaleX", &Animation::Key::scaleX);
    f.Add("scaleY", &Animation::Key::scaleY);
  }
};

struct TrackJson {
  std::string bone;
  std::vector<KeyJson> keys;
  static void Fields(FieldList<TrackJson>& f) {
    f.Add("bone", &TrackJson::bone);
    f.Add("keys", &TrackJson::keys);
  }
};

struct AnimationJson {
  std::string name;
  float duration = 0;
  std::vector<TrackJson> tracks;
  static void Fields(FieldList<AnimationJson>& f) {
    f.Add("name", &AnimationJson::name);
    f.Add("duration", &AnimationJson::duration);
    f.Add("tracks", &AnimationJson::tracks);
  }
};

struct MixJson : SkeletonData::MixPair {
  static void Fields(FieldList<MixJson>& f) {
    f.Add("from", &SkeletonData::MixPair::from);
    f.Add("to", &SkeletonData::MixPair::to);
    f.Add("duration", &SkeletonData::MixPair::duration);
  }
};

// The whole rig as bound, before references between entries are checked. The readers below take it
// together with the JSON it came from.
struct SkeletonJson {
  std::vector<BoneJson> bones;
  std::vector<PartJson> parts;
  std::vector<AnimationJson> animations;
  float defaultMix = 0;
  std::vector<MixJson> mixes;
  static void Fields(FieldList<SkeletonJson>& f) {
    f.Add("bones", &SkeletonJson::bones);
    f.Add("parts", &SkeletonJson::parts);
    f.Add("animations", &SkeletonJson::animations);
    f.Add("defaultMix", &SkeletonJson::defaultMix);
    f.Add("mixes", &SkeletonJson::mixes);
  }
};

// Looks at the JSON rather than the bound value, because a bound 0 or empty string does not tell
// whether the field was written.
void Require(const Json& obj, const char* key, BindContext& ctx) {
  if (!obj.contains(key)) ctx.Fail(std::string("missing field '") + key + "'");
}

void NotNegative(float value, const char* key, BindContext& ctx) {
  // Not read again, but it has to stay in scope: it puts key on the pointer that Fail reports.
  auto at = ctx.At(key);
  if (value < 0) ctx.Fail("must not be negative");
}

// Walks the bound entries of one list together with their JSON, under the list's pointer. A list
// left out of the file bound as empty, so its JSON is never reached.
template <class E, class F>
void EachEntry(const Json& root, const char* list, std::vector<E>& entries, BindContext& ctx, F visit) {
  auto at = ctx.At(list);
  for (size_t i = 0; i < entries.size(); ++i) {
    auto item = ctx.At(i);
    // The index pairs an entry with its own JSON, which the visitor needs for Require. By now ctx
    // points at the entry, for example /parts/2.
    visit(root.at(list).at(i), entries[i], ctx);
  }
}

// Resolves a bone name to its position in the list, the form in which parents, parts and tracks
// store it. Fail throws, so an unknown name yields no index.
int BoneIndex(const std::vector<BoneData>& bones, const std::string& name, const char* key,
              BindContext& ctx) {
  auto at = ctx.At(key);
  for (size_t i = 0; i < bones.size(); ++i)
    if (bones[i].name == name) return static_cast<int>(i);
  ctx.Fail("no bone '" + name + "'");
}

PartShape ShapeNamed(const std::string& name, BindContext& ctx) {
  auto at = ctx.At("shape");
  if (name == "rect") return PartShape::Rect;
  if (name == "roundrect") return PartShape::RoundRect;
  if (name == "ellipse") return PartShape::Ellipse;
  if (name == "poly") return PartShape::Poly;
  ctx.Fail("unknown shape '" + name + "' (rect, roundrect, ellipse or poly)");
}

// Keeps the bones in file order, since the indices handed out by BoneIndex are positions in this
// list.
std::vector<BoneData> ReadBones(const Json& root, SkeletonJson& raw, BindContext& ctx) {
  if (raw.bones.empty()) {
    auto at = ctx.At("bones");
    ctx.Fail("a skeleton needs at least one bone");
  }
  std::vector<BoneData> bones;
  EachEntry(root, "bones", raw.bones, ctx, [&](const Json& j, BoneJson& b, BindContext& c) {
    Require(j, "name", c);
    // Parents, parts and tracks refer to bones by name, so a name must be present and unique.
    if (b.name.empty() ||
        std::any_of(bones.begin(), bones.end(), [&](const BoneData& o) { return o.name == b.name; })) {
      auto at = c.At("name");
      c.Fail(b.name.empty() ? "must not be empty" : "another bone is named '" + b.name + "'");
    }
    NotNegative(b.length, "length", c);
    // Parents come first so that a pose resolves in one pass over the bones.
    const int parent = j.contains("parent") ? BoneIndex(bones, b.parent, "parent", c) : -1;
    // The JSON has no bone scale, so the setup scale is 1. BoneIndex saw only the bones pushed so
    // far, which puts a parent before its child: the bone at index 2 can have parent 0 or 1, or -1
    // when the field is absent. A bone naming itself is rejected the same way.
    bones.push_back({b.name, parent, {b.x, b.y, b.rotation, 1, 1}, b.length});
  });
  return bones;
}

std::vector<PartData> ReadParts(const Json& root, SkeletonJson& raw, const std::vector<BoneData>& bones,
                                BindContext& ctx) {
  std::vector<PartData> parts;
  EachEntry(root, "parts", raw.parts, ctx, [&](const Json& j, PartJson& p, BindContext& c) {
    Require(j, "bone", c);
    Require(j, "shape", c);
    p.bone = BoneIndex(bones, p.boneName, "bone", c);
    p.shape = ShapeNamed(p.shapeName, c);
    // A poly is outlined by its points and the other shapes by their size, so each kind has to
    // supply only the field it uses.
    if (p.shape == PartShape::Poly) {
      auto at = c.At("points");
      if (p.points.size() < 3) c.Fail("a poly needs at least 3 points");
    } else {
      Require(j, "size", c);
      auto at = c.At("size");
      if (p.size.x < 0 || p.size.y < 0) c.Fail("must not be negative");
    }
    NotNegative(p.radius, "radius", c);
    // Copies just the PartData base into the list; the two name strings are resolved by now and
    // stay behind.
    parts.push_back(std::move(p));
  });
  return parts;
}

// Checks the keys of one track against the duration of its animation, which the caller has already
// found not to be negative.
std::vector<Animation::Key> ReadKeys(const Json& track, TrackJson& t, float duration, BindContext& ctx) {
  Require(track, "keys", ctx);
  auto at = ctx.At("keys");
  if (t.keys.empty()) ctx.Fail("a track needs at least one key");
  std::vector<Animation::Key> keys;
  for (size_t i = 0; i < t.keys.size(); ++i) {
    auto item = ctx.At(i);
    Require(track.at("keys").at(i), "time", ctx);
    auto time = ctx.At("time");
    const float k = t.keys[i].time;
    // Both ends are allowed, so a key may sit exactly at 0 or at the duration.
    if (k < 0 || k > duration) ctx.Fail("must lie within the animation's duration");
    // Times must strictly rise: with a duration of 1, keys at 0, 0.5 and 1 pass, while 0, 0.5 and
    // 0.5 fail at the third. A duration of 0 leaves room for a single key at 0.
    if (i > 0 && k <= keys.back().time) ctx.Fail("must be later than the key before");
    keys.push_back(t.keys[i]);
  }
  return keys;
}

// Tracks are read by a nested EachEntry, so an error pointer grows to something like
// /animations/1/tracks/0/bone. Track bones are resolved against the finished bone list.
std::vector<Animation> ReadAnimations(const Json& root, SkeletonJson& raw, const std::vector<BoneData>& bones,
                                      BindContext& ctx) {
  std::vector<Animation> animations;
  EachEntry(root, "animations", raw.animations, ctx, [&](const Json& j, AnimationJson& a, BindContext& c) {
    Require(j, "name", c);
    Require(j, "duration", c);
    if (a.name.empty()) {
      auto at = c.At("name");
      c.Fail("must not be empty");
    }
    NotNegative(a.duration, "duration", c);
    std::vector<Animation::BoneTrack> tracks;
    EachEntry(j, "tracks", a.tracks, c, [&](const Json& tj, TrackJson& t, BindContext& tc) {
      Require(tj, "bone", tc);
      const int bone = BoneIndex(bones, t.bone, "bone", tc);
      // One track per bone; compared by index, as the names are already resolved.
      if (std::any_of(tracks.begin(), tracks.end(), [&](const auto& o) { return o.bone == bone; })) {
        auto at = tc.At("bone");
        tc.Fail("bone '" + t.bone + "' already has a track in this animation");
      }
      tracks.push_back({bone, ReadKeys(tj, t, a.duration, tc)});
    });
    animations.emplace_back(a.name, a.duration, std::move(tracks));
  });
  return animations;
}

std::vector<SkeletonData::MixPair> ReadMixes(const Json& root, SkeletonJson& raw,
                                             const std::vector<Animation>& animations, BindContext& ctx) {
  auto known = [&](const std::string& name) {
    return std::any_of(animations.begin(), animations.end(),
                       [&](const Animation& a) { return a.Name() == name; });
  };
  std::vector<SkeletonData::MixPair> mixes;
  EachEntry(root, "mixes", raw.mixes, ctx, [&](const Json& j, MixJson& m, BindContext& c) {
    for (const char* key : {"from", "to", "duration"}) Require(j, key, c);
    // Pointers spare copying the names, and each is checked under its own key so that the error
    // points at the wrong one of the two.
    for (const auto& [key, name] : {std::pair{"from", &m.from}, std::pair{"to", &m.to}}) {
      auto at = c.At(key);
      if (!known(*name)) c.Fail("no animation '" + *name + "'");
    }
    NotNegative(m.duration, "duration", c);
    // A pair listed twice is stored twice, and SkeletonData::Mix then uses the first.
    mixes.push_back(m);
  });
  return mixes;
}

}  // namespace

// Binds everything into raw first, then runs the readers in order of dependency: parts and tracks
// need the bones, and mixes need the animations.
SkeletonData SkeletonData::FromJson(const Json& json, BindContext& ctx) {
  SkeletonJson raw;
  BindFields(json, raw, ctx);
  Require(json, "bones", ctx);
  NotNegative(raw.defaultMix, "defaultMix", ctx);
  std::vector<BoneData> bones = ReadBones(json, raw, ctx);
  std::vector<PartData> parts = ReadParts(json, raw, bones, ctx);
  std::vector<Animation> animations = ReadAnimations(json, raw, bones, ctx);
  std::vector<MixPair> mixes = ReadMixes(json, raw, animations, ctx);
  // The rig is named after its file without folder and extension, so skeletons/hero.json gives
  // hero.
  return SkeletonData(std::filesystem::path(ctx.File()).stem().string(), std::move(bones), std::move(parts),
                      std::move(animations), std::move(mixes), raw.defaultMix);
}

}  // namespace eng
