/*
 * Drives an SDL window from outside: tests push SDL events into the queue, PumpEvents takes them
 * out and acts on the window or the world, and a world step follows before UI results are read.
 * Nothing happens to a pushed event until the pump, so several can be tried in one go. The fixture
 * seeds the size file before the window opens, which fixes the mapping the tests count on: design
 * x is twice window x, and design y is 1920 - 2 * (window y - 120).
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/backend/SdlWindow.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/platform/AppEvents.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSystem.h"
#include "tests/engine/content/TempDir.h"
#include "tests/engine/draw/DrawScene.h"

namespace eng::test {
namespace {

// A 540x1200 window: the design screen shows at half size with 120-pixel bars above and below.
struct WindowFixture : ::testing::Test {
  // Declared first, so it is destroyed last. A window held in a test body is gone before that,
  // while the folder of its size file still exists.
  testing_support::TempDir dir;
  std::filesystem::path sizeFile = dir.path() / "window.json";
  World world;
  std::vector<std::string> clicks;

  std::unique_ptr<SdlWindow> Open(bool pauseOnFocusLoss = true) {
    // Written anew on each call, so a size saved by an earlier window doesn't carry over to the
    // next one.
    WindowSizeFile(sizeFile).Save({540, 1200});
    SdlWindow::Options options;
    options.sizeFile = sizeFile;
    options.pauseOnFocusLoss = pauseOnFocusLoss;
    return std::make_unique<SdlWindow>(options);
  }

  // Puts a 20 by 20 button at a design point under a canvas of its own, adding the UI system on
  // first use. The listener appends the button's name, so clicks shows which buttons fired and in
  // what order.
  void AddButton(const std::string& name, Vec2 at) {
    if (!world.FindSystem<UiSystem>()) world.AddSystem<UiSystem>();
    Object& canvas = world.CreateObject("canvas");
    canvas.AddComponent<Canvas>();
    Object& b = world.CreateObject(name, &canvas);
    b.SetLocalPosition({at.x, at.y, 0});
    auto* rect = b.AddComponent<UiRect>();
    rect->SetSize({20, 20});
    DrawScene::Bind(*rect, {{"raycastTarget", true}});
    b.AddComponent<Button>()->AddListener([this, name] { clicks.push_back(name); });
  }

  // SDL copies the event, so a local is enough. The result is 1 when queued and 0 when an event
  // filter drops it. A failed assertion ends just this helper, not the test that called it.
  static void Push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }
  static void PushWindowEvent(const SdlWindow& w, SDL_WindowEventID id) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.windowID = SDL_GetWindowID(w.Native());
    e.window.event = id;
    Push(e);
  }
  static void PushKey(const SdlWindow& w, SDL_Keycode key) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.windowID = SDL_GetWindowID(w.Native());
    e.key.keysym.sym = key;
    e.key.keysym.scancode = SDL_GetScancodeFromKey(key);
    Push(e);
  }
  // Motion and button data are separate members of the event union, so each kind fills its own.
  // Motion reports the left button as held, as in a drag. SDL_TOUCH_MOUSEID as which marks the
  // event as SDL's mouse copy of a touch.
  static void PushMouse(const SdlWindow& w, Uint32 type, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
      e.motion.windowID = SDL_GetWindowID(w.Native());
      e.motion.which = which;
      e.motion.state = SDL_BUTTON_LMASK;
      e.motion.x = x;
      e.motion.y = y;
    } else {
      e.button.windowID = SDL_GetWindowID(w.Native());
      e.button.button = SDL_BUTTON_LEFT;
      e.button.which = which;
      e.button.x = x;
      e.button.y = y;
    }
    Push(e);
  }
  // A press and its release at one point.
  static void PushMouseTap(const SdlWindow& w, int x, int y, Uint32 which = 0) {
    PushMouse(w, SDL_MOUSEBUTTONDOWN, x, y, which);
    PushMouse(w, SDL_MOUSEBUTTONUP, x, y, which);
  }
  // Finger positions run from 0 to 1 across the window, not in pixels. The zeroed event gives both
  // halves finger 0, so the release pairs with the press.
  static void PushFingerTap(const SdlWindow& w, float x, float y) {
    for (Uint32 type : {SDL_FINGERDOWN, SDL_FINGERUP}) {
      SDL_Event e{};
      e.type = type;
      e.tfinger.windowID = SDL_GetWindowID(w.Native());
      e.tfinger.x = x;
      e.tfinger.y = y;
      Push(e);
    }
  }
};

TEST_F(WindowFixture, OpensAtTheRememberedSizeAndRemembersTheNewOne) {
  auto window = Open();
  int w = 0, h = 0;
  SDL_GetWindowSize(window->Native(), &w, &h);
  EXPECT_EQ(w, 540);
  EXPECT_EQ(h, 1200);
  SDL_SetWindowSize(window->Native(), 700, 1000);
  window->PumpEvents(world);
  EXPECT_EQ(window->WindowedSize(), (WindowSize{700, 1000}));
  // Fullscreen sizes are not the windowed size.
  window->ToggleFullscreen();
  window->PumpEvents(world);
  EXPECT_TRUE(window->Fullscreen());
  EXPECT_EQ(window->WindowedSize(), (WindowSize{700, 1000}));
  // The window closes while fullscreen, yet the file must hold the windowed size.
  window.reset();
  EXPECT_EQ(WindowSizeFile(sizeFile).Load(), (WindowSize{700, 1000}));
}

TEST_F(WindowFixture, ClicksAndTouchesReachTheUiAtDesignCoordinates) {
  auto window = Open();
  AddButton("upper", {540, 1440});  // design point, origin bottom left
  AddButton("corner", {50, 1870});
  PushMouseTap(*window, 270, 360);  // window pixels: y 360 is design y 480 from the top
  // x 25 is design 50; y 145 is 25 pixels below the top bar, so 50 units from the top and 1870
  // from the bottom.
  PushMouseTap(*window, 25, 145);
  PushMouseTap(*window, 270, 360, SDL_TOUCH_MOUSEID);  // a touch's mouse echo: ignored
  PushFingerTap(*window, 0.5f, 0.3f);  // normalised window position: y 360 of 1200
  EXPECT_TRUE(window->PumpEvents(world));
  world.Step(0.016);
  // A fourth click would mean that the echo was taken as a press as well.
  EXPECT_EQ(clicks, (std::vector<std::string>{"upper", "corner", "upper"}));
}

TEST_F(WindowFixture, ClicksOnTheLetterboxBarsAreDropped) {
  auto window = Open();
  // The click below maps to design y 2040, above the 1920-high screen. The button sits close to
  // the edge, so a click clamped to 1920 instead of dropped would come down 5 units from its
  // position.
  AddButton("top edge", {540, 1915});
  PushMouseTap(*window, 270, 60);  // in the top bar
  window->PumpEvents(world);
  world.Step(0.016);
  EXPECT_TRUE(clicks.empty());
}

// A press that travels drags the scroll view under it and taps nothing; the wheel scrolls it.
TEST_F(WindowFixture, MouseDragsAndTheWheelScrollTheViewUnderThePointer) {
  auto window = Open();
  world.AddSystem<UiSystem>();
  Object& canvas = world.CreateObject("canvas");
  canvas.AddComponent<Canvas>();
  Object& view = world.CreateObject("view", &canvas);
  view.SetLocalPosition({540, 960, 0});
  // The view is as large as the design screen and its content is 4000 high, which leaves 2080
  // units to scroll, well over the 200 the drag asks for.
  DrawScene::Bind(*view.AddComponent<UiRect>(), {{"size", {1080, 1920}}, {"raycastTarget", true}});
  Object& content = world.CreateObject("content", &view);
  DrawScene::Bind(*content.AddComponent<UiRect>(), {{"size", {1080, 4000}}});
  Object& cell = world.CreateObject("cell", &content);
  cell.SetLocalPosition({0, -500, 0});
  DrawScene::Bind(*cell.AddComponent<UiRect>(), {{"size", {600, 600}}, {"raycastTarget", true}});
  cell.AddComponent<Button>()->AddListener([this] { clicks.push_back("cell"); });
  view.AddComponent<ScrollRect>()->SetContent(content);
  auto* scroll = view.GetComponent<ScrollRect>();
  world.Step(0.016);

  // Window pixels are half design pixels: 100 up the window is 200 up the design screen.
  PushMouse(*window, SDL_MOUSEBUTTONDOWN, 270, 250);  // on the cell
  PushMouse(*window, SDL_MOUSEMOTION, 270, 200);
  PushMouse(*window, SDL_MOUSEMOTION, 270, 150);
  PushMouse(*window, SDL_MOUSEBUTTONUP, 270, 150);
  window->PumpEvents(world);
  world.Step(0.016);
  EXPECT_TRUE(clicks.empty()) << "the release ends a drag, not a tap";
  // From y 250 to 150 is 100 pixels, so 200 units: the whole way counts, with nothing taken off
  // for telling a drag from a tap.
  EXPECT_FLOAT_EQ(scroll->Offset(), 200);

  SDL_Event wheel{};
  wheel.type = SDL_MOUSEWHEEL;
  wheel.wheel.windowID = SDL_GetWindowID(window->Native());
  // One notch away from the user, which takes the offset back towards the start.
  wheel.wheel.y = 1;
  wheel.wheel.preciseY = 1;
  Push(wheel);
  window->PumpEvents(world);
  world.Step(0.016);
  EXPECT_FLOAT_EQ(scroll->Offset(), 200 - ScrollRect::kWheelStep);
}

TEST_F(WindowFixture, EscapeCallsBackAndF11TogglesFullscreen) {
  auto window = Open();
  int backs = 0;
  window->SetBackHandler([&] { ++backs; });
  PushKey(*window, SDLK_ESCAPE);
  // The Android back key shares the handler with Escape, hence two calls from one pump.
  PushKey(*window, SDLK_AC_BACK);
  PushKey(*window, SDLK_F11);
  window->PumpEvents(world);
  EXPECT_EQ(backs, 2);
  EXPECT_TRUE(window->Fullscreen());
  PushKey(*window, SDLK_F11);
  window->PumpEvents(world);
  EXPECT_FALSE(window->Fullscreen());
}

TEST_F(WindowFixture, FocusLossAndMinimisingPauseWhenTheSettingIsOn) {
  for (bool setting : {true, false}) {
    // The window lives for one pass of the loop, so the second setting starts with a new, unpaused
    // one.
    auto window = Open(setting);
    SCOPED_TRACE(setting);
    EXPECT_FALSE(window->Paused());
    PushWindowEvent(*window, SDL_WINDOWEVENT_FOCUS_LOST);
    window->PumpEvents(world);
    EXPECT_EQ(window->Paused(), setting);
    PushWindowEvent(*window, SDL_WINDOWEVENT_FOCUS_GAINED);
    window->PumpEvents(world);
    EXPECT_FALSE(window->Paused());
    PushWindowEvent(*window, SDL_WINDOWEVENT_MINIMIZED);
    window->PumpEvents(world);
    EXPECT_EQ(window->Paused(), setting);
    PushWindowEvent(*window, SDL_WINDOWEVENT_RESTORED);
    window->PumpEvents(world);
    EXPECT_FALSE(window->Paused());
  }
}

TEST_F(WindowFixture, FocusLossIsToldToTheGameAndItsQuitRequestClosesTheWindow) {
  auto window = Open();
  auto& app = world.AddSystem<AppEvents>();
  int lost = 0;
  app.AddFocusLostHandler([&] { ++lost; });
  PushWindowEvent(*window, SDL_WINDOWEVENT_FOCUS_LOST);
  // The handler runs within the pump itself, with no world step. The quit request, made on the
  // world's side, shows in the next pump's return value.
  EXPECT_TRUE(window->PumpEvents(world));
  EXPECT_EQ(lost, 1);
  app.RequestQuit();
  EXPECT_FALSE(window->PumpEvents(world));
}

TEST_F(WindowFixture, QuitEndsTheLoop) {
  auto window = Open();
  EXPECT_TRUE(window->PumpEvents(world));
  EXPECT_FALSE(window->QuitRequested());
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  Push(quit);
  EXPECT_FALSE(window->PumpEvents(world));
  EXPECT_TRUE(window->QuitRequested());
}

TEST_F(WindowFixture, PresentLetterboxesTheDesignScreenWithoutStretching) {
  auto window = Open();
  Object& cam = world.CreateObject("camera");
  DrawScene::Bind(*cam.AddComponent<Camera>(), {{"background", "#3366ff"}});
  window->Present(world);
  SDL_Surface* surface = SDL_GetWindowSurface(window->Native());
  ASSERT_NE(surface, nullptr);
  auto at = [surface](int x, int y) {
    Uint32 pixel = 0;
    // Rows are pitch bytes apart, which can be more than width * 4. The copy reads four bytes a
    // pixel without relying on alignment.
    std::memcpy(&pixel, static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch + x * 4, 4);
    SDL_Color c;
    SDL_GetRGBA(pixel, surface->format, &c.r, &c.g, &c.b, &c.a);
    // Set to opaque so that colour alone decides the comparison.
    c.a = 255;
    return c;
  };
  EXPECT_TRUE(Near(at(270, 60), kBlack));    // top bar
  EXPECT_TRUE(Near(at(270, 1140), kBlack));  // bottom bar
  // The picture covers rows 120 to 1079 and all 540 columns. The points are its middle and two
  // near opposite corners, so a picture that is too small or shifted by a few pixels fails.
  // #3366ff is 51, 102, 255.
  for (auto [x, y] : {std::pair{270, 600}, {2, 123}, {537, 1077}}) EXPECT_TRUE(Near(at(x, y), {51, 102, 255, 255})) << x << "," << y;
}

TEST_F(WindowFixture, NowCountsRealSeconds) {
  auto window = Open();
  double a = window->Now();
  // The lower limit sits under the 20 ms asked for, to leave room for clock steps. The upper one
  // catches a clock that counts milliseconds, which would read about 20.
  SDL_Delay(20);
  double b = window->Now();
  EXPECT_GE(b - a, 0.015);
  EXPECT_LT(b - a, 1.0);
}

}  // namespace
}  // namespace eng::test
