/*
 * Duplicates a live object subtree in stages whose order matters. One walk checks that every
 * component has a copier, and a second makes the objects and components, recording each original
 * with its copy. Field values follow in a loop over that record, and only then is the build ended
 * with the new root.
 */
#include "engine/content/CopyObject.h"

#include <stdexcept>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/content/Content.h"
#include "engine/content/CopyMap.h"
#include "engine/core/World.h"

namespace eng {

namespace {

struct CopiedComponent {
  const Component* original;
  Component* copy;
  const Factory::Copier* copier;
};

// Checked before anything is made, so a failed copy leaves nothing behind.
void CheckCopyable(const Factory& factory, const Object& o) {
  for (const auto& c : o.Components()) {
    const Component& component = *c;
    if (!factory.FindCopier(component))
      throw std::logic_error("cannot copy '" + o.Path() + "': component type " + typeid(component).name() +
                             " is not registered with the factory");
  }
  for (const auto& ch : o.Children()) CheckCopyable(factory, *ch);
}

Object& MakeNode(World& world, const Factory& factory, const Object& original, Object* parent, CopyMap& map,
                 std::vector<CopiedComponent>& made) {
  Object& o = world.CreateObject(original.Name(), parent);
  map.Add(original, o);
  o.SetActive(original.ActiveSelf());
  o.SetLocalPosition(original.LocalPosition());
  o.SetLocalRotation(original.LocalRotation());
  o.SetLocalScale(original.LocalScale());
  for (const auto& c : original.Components()) {
    // Not null: CheckCopyable has already found a copier for every component of this subtree.
    const Factory::Copier* copier = factory.FindCopier(*c);
    Component& copy = copier->make(o);
    copy.SetEnabled(c->enabled());
    map.Add(*c, copy);
    made.push_back({c.get(), &copy, copier});
  }
  for (const auto& ch : original.Children()) MakeNode(world, factory, *ch, &o, map, made);
  return o;
}

}  // namespace

Object& CopyObject(const Object& original) { return CopyObject(original, original.Parent()); }

Object& CopyObject(const Object& original, Object* parent) {
  World& world = original.world();
  const Factory& factory = world.GetSystem<Content>().factory();
  CheckCopyable(factory, original);
  CopyMap map;
  std::vector<CopiedComponent> made;
  world.BeginBuild();
  Object& root = MakeNode(world, factory, original, parent, map, made);
  try {
    // The map is complete by now. A parent's component comes before its child's in `made`, yet its
    // reference to the child already finds the copy to point to.
    for (const CopiedComponent& c : made) c.copier->fields(*c.original, *c.copy, map);
  } catch (...) {
    // A field copy that throws discards the whole new subtree, EndBuild is not reached, and the
    // caller gets the same exception.
    root.SetActive(false);
    world.Destroy(root);
    world.CancelBuild();
    throw;
  }
  world.EndBuild(root);
  return root;
}

}  // namespace eng
