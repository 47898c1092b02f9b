#pragma once
#include "engine/core/Object.h"

namespace eng {

// Copies a live object with its children and components as a new object under `parent`
// (nullptr: the scene root), or under the original's parent. The copies keep the originals'
// names, active flags, local transforms, enabled flags and the current values of their declared
// fields; references that point into the copied subtree point into the copy, others are kept.
// The copy wakes as a template instance does (Awake and OnEnable after every field is set).
// Throws std::logic_error, copying nothing, when a component's type is not registered with the
// factory of the world's Content.
Object& CopyObject(const Object& original);
Object& CopyObject(const Object& original, Object* parent);

}  // namespace eng
