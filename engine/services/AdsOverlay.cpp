/*
 * Builds the advert placeholders out of ordinary user-interface objects under one canvas that is
 * created on first use. The banner is built once and then only switched on and off, while the
 * full-screen panel is built anew for each advert and destroyed when hidden. The overlay holds
 * Refs to these objects and tests them before use. It keeps no timing of its own: the caller
 * decides when the close control appears and what a tap on it does.
 */
#include "engine/services/AdsOverlay.h"

#include "engine/content/BindContext.h"
#include "engine/core/World.h"
#include "engine/render/Screen.h"
#include "engine/render/SortingLayers.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiText.h"

namespace eng {

namespace {

// Above every canvas the game can author.
constexpr int kOverlayOrder = 30000;

// Position is set relative to the parent, so the same helper places panels on the canvas and the
// close control inside a panel. Size and tap handling go in through BindFields, the route content
// takes, with a context that names the overlay.
Object& Panel(World& world, const std::string& name, Object& parent, Vec2 centre, Vec2 size, Color color,
              bool takesTaps) {
  Object& o = world.CreateObject(name, &parent);
  o.SetLocalPosition({centre.x, centre.y, 0});
  auto* rect = o.AddComponent<UiRect>();
  BindContext ctx(nullptr, "ads overlay");
  BindFields(Json{{"size", {size.x, size.y}}, {"raycastTarget", takesTaps}}, *rect, ctx);
  o.AddComponent<UiImage>()->SetColor(color);
  return o;
}

void Label(World& world, Object& parent, std::string text, float fontSize, Color color) {
  Object& o = world.CreateObject("Label", &parent);
  auto* rect = o.AddComponent<UiRect>();
  // The label takes its parent's full size, so the parent must already have a UiRect; Panel sees
  // to that.
  rect->SetSize(parent.GetComponent<UiRect>()->Size());
  auto* label = o.AddComponent<UiText>();
  BindContext ctx(nullptr, "ads overlay");
  BindFields(Json{{"fontSize", fontSize}, {"bold", true}}, *label, ctx);
  label->SetText(std::move(text));
  label->SetColor(color);
}

}  // namespace

Object& AdsOverlay::Root(World& world) {
  // The canvas is made again if the Ref no longer yields an object.
  if (Object* root = root_.get()) return *root;
  Object& root = world.CreateObject("AdsOverlay");
  auto* canvas = root.AddComponent<Canvas>();
  BindContext ctx(nullptr, "ads overlay");
  BindFields(Json{{"mode", "screen"}, {"order", kOverlayOrder}}, *canvas, ctx);
  // The last layer name has the highest position and so draws on top. Without a SortingLayers
  // system or names, the canvas keeps its default layer.
  if (auto* layers = world.FindSystem<SortingLayers>(); layers && !layers->Names().empty())
    canvas->SetSortingLayer(layers->Names().back());
  world.DontDestroyOnLoad(root);
  root_ = Ref<Object>(&root);
  return root;
}

void AdsOverlay::SetBannerVisible(World& world, bool visible) {
  // Hiding a banner that was never built creates nothing, so a game without banners gets no strip.
  if (!banner_) {
    if (!visible) return;
    // The strip takes its taps, as an SDK's banner does: none reaches the game underneath.
    Object& strip = Panel(world, "Banner", Root(world), {kScreenWidth / 2, kBannerHeight / 2},
                          {kScreenWidth, kBannerHeight}, {0.85f, 0.85f, 0.85f, 1}, true);
    Label(world, strip, "Advertisement", 44, {0.3f, 0.3f, 0.3f, 1});
    strip.AddComponent<Button>()->AddListener(
        [&world] { world.trace().Write("ads", {{"op", "tap"}, {"format", "banner"}}); });
    banner_ = Ref<Object>(&strip);
  }
  banner_->SetActive(visible);
}

void AdsOverlay::ShowFullScreen(World& world, AdFormat format, std::function<void()> onClose) {
  HideFullScreen(world);
  // The panel takes every tap, so the game underneath cannot be played while it shows.
  Object& panel = Panel(world, "Advert", Root(world), {kScreenWidth / 2, kScreenHeight / 2},
                        {kScreenWidth, kScreenHeight}, {0.08f, 0.08f, 0.12f, 1}, true);
  Label(world, panel, std::string(format == AdFormat::Rewarded ? "Rewarded advert" : "Advert"), 72, {1, 1, 1, 1});
  // Placed from the panel's centre, which is the screen's.
  const float inset = kCloseMargin + kCloseSize / 2;
  // The inset is 40 + 140 / 2 = 110, which puts the control's centre at (540 - 110, 960 - 110) =
  // (430, 850) from the panel's centre.
  Object& close = Panel(world, "CloseAdvert", panel, {kScreenWidth / 2 - inset, kScreenHeight / 2 - inset},
                        {kCloseSize, kCloseSize}, {1, 1, 1, 1}, true);
  Sprite round;
  round.shape = Shape::Ellipse;
  round.outline = {0.1f, 0.1f, 0.12f, 1};
  round.outlineWidth = 6;
  close.GetComponent<UiImage>()->SetSprite(round);
  Label(world, close, "X", 72, {0.1f, 0.1f, 0.12f, 1});
  close.AddComponent<Button>()->AddListener(std::move(onClose));
  // Starts inactive, so the advert cannot be closed by a tap until SetClosable(true).
  close.SetActive(false);
  fullScreen_ = Ref<Object>(&panel);
  close_ = Ref<Object>(&close);
}

void AdsOverlay::SetClosable(bool closable) {
  if (Object* close = close_.get()) close->SetActive(closable);
}

void AdsOverlay::HideFullScreen(World& world) {
  // The close control is a child of the panel, so only the panel is destroyed by name; both Refs
  // are then cleared.
  if (Object* panel = fullScreen_.get()) world.Destroy(*panel);
  fullScreen_ = {};
  close_ = {};
}

}  // namespace eng
