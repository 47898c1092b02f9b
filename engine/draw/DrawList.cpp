/*
 * Maps meshes to pixel-space triangles and collects them until Flush sends them to the renderer in
 * one call. A switch between opaque and translucent meshes, or a textured quad, forces a flush
 * first, so everything is drawn in the order given. After the last mesh the caller must call Flush
 * itself.
 */
#include "engine/draw/DrawList.h"

#include <algorithm>
#include <stdexcept>

#include "engine/render/Screen.h"
#include <string>

namespace eng {

namespace {

void Check(int status) {
  if (status != 0) throw std::runtime_error(std::string("drawing failed: ") + SDL_GetError());
}

// Tests the bounding box, so a triangle slipping past a screen corner is kept, while one merely
// touching an edge is dropped.
bool OnScreen(SDL_FPoint p, SDL_FPoint q, SDL_FPoint r) {
  return std::max({p.x, q.x, r.x}) > 0 && std::min({p.x, q.x, r.x}) < kScreenWidth && std::max({p.y, q.y, r.y}) > 0 &&
         std::min({p.y, q.y, r.y}) < kScreenHeight;
}

}  // namespace

void DrawList::Append(const Mesh& mesh, const Affine2& toPixels) {
  // One translucent vertex makes the whole mesh blended.
  const bool opaque = std::all_of(mesh.colors.begin(), mesh.colors.end(), [](SDL_Color c) { return c.a == 255; });
  if (opaque != opaque_) {
    Flush();
    opaque_ = opaque;
  }
  mapped_.clear();
  // Needs a colour for every point.
  for (size_t i = 0; i < mesh.points.size(); ++i) {
    Vec2 p = toPixels.Apply(mesh.points[i]);
    mapped_.push_back({{p.x, p.y}, mesh.colors[i], {0, 0}});
  }
  // Steps by whole triples; one or two leftover indices are ignored.
  for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3)
    AddTriangle(mapped_[mesh.indices[i]], mapped_[mesh.indices[i + 1]], mapped_[mesh.indices[i + 2]]);
}

void DrawList::AddTriangle(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c) {
  if (!OnScreen(a.position, b.position, c.position)) return;
  for (const SDL_Vertex* v : {&a, &b, &c}) {
    indices_.push_back(static_cast<int>(vertices_.size()));
    vertices_.push_back(*v);
  }
}

void DrawList::DrawTexturedQuad(SDL_Texture* texture, const std::array<Vec2, 4>& corners, SDL_Color tint) {
  Flush();
  static constexpr SDL_FPoint kUv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  // Two triangles split the quad along the diagonal from corner 0 to corner 2.
  static constexpr int kIndices[6] = {0, 1, 2, 0, 2, 3};
  SDL_Vertex quad[4];
  for (int i = 0; i < 4; ++i) quad[i] = {{corners[i].x, corners[i].y}, tint, kUv[i]};
  Check(SDL_RenderGeometry(renderer_, texture, quad, 4, kIndices, 6));
}

void DrawList::Flush() {
  // Cleared before any error is thrown, so a failed frame leaves nothing behind for the next.
  int status = 0;
  if (!indices_.empty()) {
    status = SDL_SetRenderDrawBlendMode(renderer_, opaque_ ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    if (status == 0)
      status = SDL_RenderGeometry(renderer_, nullptr, vertices_.data(), static_cast<int>(vertices_.size()),
                                  indices_.data(), static_cast<int>(indices_.size()));
  }
  vertices_.clear();
  indices_.clear();
  Check(status);
}

}  // namespace eng
