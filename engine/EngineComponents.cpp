/*
 * Ties engine component classes to the names content uses for them, such as the "SpriteRenderer"
 * in a template's "type" entry. The caller fills a Factory here before handing it to the Content
 * that builds objects from templates.
 */
#include "engine/EngineComponents.h"

#include "engine/audio/AudioSource.h"
#include "engine/content/Factory.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/skeleton/SkeletonAnimator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiText.h"

namespace eng {

void RegisterEngineComponents(Factory& f) {
  // The string is matched against content files, so renaming a class can leave it alone, while
  // changing the string breaks templates that use it.
  f.Register<AudioSource>("AudioSource");
  f.Register<Camera>("Camera");
  f.Register<Rigidbody2D>("Rigidbody2D");
  f.Register<BoxCollider2D>("BoxCollider2D");
  f.Register<SpriteRenderer>("SpriteRenderer");
  f.Register<LineRenderer>("LineRenderer");
  f.Register<SkeletonAnimator>("SkeletonAnimator");
  f.Register<Canvas>("Canvas");
  f.Register<UiRect>("UiRect");
  f.Register<UiImage>("UiImage");
  f.Register<UiText>("UiText");
  f.Register<Button>("Button");
  f.Register<GridLayout>("GridLayout");
  f.Register<ScrollRect>("ScrollRect");
}

}  // namespace eng
