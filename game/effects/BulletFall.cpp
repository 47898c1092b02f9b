/*
 * Start records the position and body before launching the delayed drop; later contacts with the
 * ground only reset the position, without another wait.
 */
#include "game/effects/BulletFall.h"

#include <spdlog/spdlog.h>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody2D.h"

namespace {
constexpr float kMaxWait = 10;  // seconds
constexpr const char* kGround = "Collider";
}  // namespace

void BulletFall::Start() {
  const eng::Vec3 p = object().Position();
  originPosition = {p.x, p.y};
  body = eng::Ref<eng::Rigidbody2D>(object().GetComponent<eng::Rigidbody2D>());
  if (!body) spdlog::warn("BulletFall on '{}' has no Rigidbody2D to drop", object().Name());
  Drop();
}

eng::Task BulletFall::Drop() {
  const float wait = world().random().Range(0.0f, kMaxWait);
  // The delay takes whole milliseconds, so a wait of 2.3456 s becomes 2345.
  co_await eng::Delay(static_cast<int>(wait * 1000));
  // Null when Start found no body, since it only warns and still calls Drop.
  if (eng::Rigidbody2D* rb = body.get()) rb->SetGravityScale(1);
}

void BulletFall::OnContactBegin(eng::Object& other) {
  // The body keeps its velocity: only the position goes back.
  if (other.Name() == kGround) object().SetPosition({originPosition.x, originPosition.y, 0});
}
