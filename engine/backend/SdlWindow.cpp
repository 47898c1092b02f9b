/*
 * Shows a world in an SDL window and feeds it the window's input. The caller alternates
 * PumpEvents, which hands mouse, finger, wheel and key events on and returns false once quitting
 * is asked for, with Present, which draws the frame in software into a streaming texture, scales
 * that to the window and paces the loop. Window events keep the focus and minimised flags that
 * Paused reads, and the windowed size that the destructor saves.
 */
#include "engine/backend/SdlWindow.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <stdexcept>
#include <string_view>

#include "engine/core/World.h"
#include "engine/platform/AppEvents.h"
#include "engine/render/Screen.h"
#include "engine/ui/UiSystem.h"

namespace eng {

namespace {

// A little under the refresh period, so a real vsync wait still lands on every refresh.
double MinFrameSeconds(SDL_Window* window) {
  SDL_DisplayMode mode;
  // At 60 Hz, also the fallback for an unknown rate, this gives 15 ms against a refresh of 16.7
  // ms.
  int hz = SDL_GetWindowDisplayMode(window, &mode) == 0 && mode.refresh_rate > 0 ? mode.refresh_rate : 60;
  return 0.9 / hz;
}

std::runtime_error SdlError(const std::string& what) { return std::runtime_error(what + ": " + SDL_GetError()); }

std::string_view VideoDriver() {
  // SDL gives null when no driver is running, and a string_view must not be built from null.
  const char* driver = SDL_GetCurrentVideoDriver();
  return driver ? driver : "";
}

// A portrait window filling most of the usable display height.
WindowSize DefaultSize() {
  SDL_Rect usable{0, 0, 0, 0};
  int height = 960;
  // A usable height of 1000 gives a window 900 high and 506 wide; from 1067 upwards the height
  // stays 960.
  if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.h > 0) height = std::min(height, usable.h * 9 / 10);
  height = std::max(height, WindowSizeFile::kMinSide);
  return {static_cast<int>(height * kScreenWidth / kScreenHeight), height};
}

}  // namespace

// frame_ is built from options_.fonts, so options_ has to be declared before it in the class.
SdlWindow::SdlWindow(Options options) : options_(std::move(options)), frame_(options_.fonts) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw SdlError("cannot initialise SDL video");
  // The destructor does not run when a constructor throws, so the handler below releases whatever
  // was made so far. The SDL error text is already copied into the exception by then, so the
  // clean-up calls cannot change it.
  try {
    // Under X11 the software renderer's window framebuffer would otherwise go through OpenGL and
    // load Mesa, some 100 MiB, for nothing.
    if (VideoDriver() == "x11") SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    std::optional<WindowSize> remembered;
    if (!options_.sizeFile.empty()) remembered = WindowSizeFile(options_.sizeFile).Load();
    windowedSize_ = remembered.value_or(DefaultSize());
    window_ = SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               windowedSize_.width, windowedSize_.height, SDL_WINDOW_RESIZABLE);
    if (!window_) throw SdlError("cannot create the window");
    // Headless drivers have no refresh to wait for: they get neither vsync nor a minimum frame
    // time, so frames run as fast as they are drawn.
    const bool headless = VideoDriver() == "dummy" || VideoDriver() == "offscreen";
    Uint32 flags = SDL_RENDERER_SOFTWARE | (headless ? 0 : SDL_RENDERER_PRESENTVSYNC);
    renderer_ = SDL_CreateRenderer(window_, -1, flags);
    if (!renderer_) throw SdlError("cannot create the window renderer");
    // SDL now letterboxes the picture and also converts mouse positions to design coordinates,
    // which is why the event code below does no scaling of its own.
    if (SDL_RenderSetLogicalSize(renderer_, static_cast<int>(kScreenWidth), static_cast<int>(kScreenHeight)) != 0)
      throw SdlError("cannot set the design size");
    screen_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING,
                                static_cast<int>(kScreenWidth), static_cast<int>(kScreenHeight));
    if (!screen_) throw SdlError("cannot create the screen texture");
    SDL_SetTextureScaleMode(screen_, SDL_ScaleModeLinear);
    minFrameSeconds_ = headless ? 0 : MinFrameSeconds(window_);
  } catch (...) {
    if (screen_) SDL_DestroyTexture(screen_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw;
  }
}

SdlWindow::~SdlWindow() {
  if (!options_.sizeFile.empty()) {
    // An exception leaving a destructor would end the program, so a failed save is only logged.
    try {
      WindowSizeFile(options_.sizeFile).Save(windowedSize_);
    } catch (const std::exception& e) {
      spdlog::warn("window size not remembered: {}", e.what());
    }
  }
  // Taken down in reverse order of creation: the texture belongs to the renderer, and the renderer
  // draws to the window.
  SDL_DestroyTexture(screen_);
  SDL_DestroyRenderer(renderer_);
  SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool SdlWindow::PumpEvents(World& world) {
  const Uint32 id = SDL_GetWindowID(window_);
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT:
        quit_ = true;
        break;
      case SDL_WINDOWEVENT:
        if (e.window.windowID == id) HandleWindowEvent(world, e.window);
        break;
      case SDL_KEYDOWN:
        // Key repeats are ignored, or holding F11 would keep flipping the window in and out of
        // fullscreen.
        if (e.key.windowID != id || e.key.repeat) break;
        if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.scancode == SDL_SCANCODE_AC_BACK) {
          if (onBack_) onBack_();
        } else if (e.key.keysym.sym == SDLK_F11) {
          ToggleFullscreen();
        }
        break;
      // Touches also arrive as mouse events; they are taken from the finger events instead.
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        if (e.button.windowID == id && e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID)
          pointer_.Send(world, e.type == SDL_MOUSEBUTTONDOWN ? PointerPath::Phase::Down : PointerPath::Phase::Up,
                  static_cast<float>(e.button.x), static_cast<float>(e.button.y));
        break;
      case SDL_MOUSEMOTION:
        if (e.motion.windowID != id || e.motion.which == SDL_TOUCH_MOUSEID) break;
        // Kept even when no button is down, because Wheel needs to know where the mouse is.
        mouse_ = {static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)};
        if (e.motion.state & SDL_BUTTON_LMASK) pointer_.Send(world, PointerPath::Phase::Move, mouse_.x, mouse_.y);
        break;
      case SDL_MOUSEWHEEL:
        // A flipped wheel reports the opposite sign; turning it back gives the UI one convention.
        if (e.wheel.windowID == id) Wheel(world, e.wheel.preciseY * (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1 : 1));
        break;
      // The renderer has already normalised finger positions to the design screen (clamping
      // touches on the letterbox bars to its nearest edge).
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP:
        // Finger positions run from 0 to 1, so x = 0.5 becomes 540 on a screen 1080 wide.
        if (e.tfinger.windowID == id)
          pointer_.Send(world,
                  e.type == SDL_FINGERDOWN   ? PointerPath::Phase::Down
                  : e.type == SDL_FINGERUP ? PointerPath::Phase::Up
                                           : PointerPath::Phase::Move,
                  e.tfinger.x * kScreenWidth, e.tfinger.y * kScreenHeight);
        break;
      default:
        break;
    }
  }
  // Asked after the queue is drained, so a quit requested by an input handler above takes effect
  // in this same call.
  if (auto* app = world.FindSystem<AppEvents>(); app && app->QuitRequested()) quit_ = true;
  return !quit_;
}

void SdlWindow::HandleWindowEvent(World& world, const SDL_WindowEvent& e) {
  switch (e.event) {
    case SDL_WINDOWEVENT_FOCUS_LOST:
      focused_ = false;
      if (auto* app = world.FindSystem<AppEvents>()) app->NotifyFocusLost();
      break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      focused_ = true;
      break;
    case SDL_WINDOWEVENT_MINIMIZED:
      minimised_ = true;
      break;
    // A minimised window may come back maximised, so either event ends that state.
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
      minimised_ = false;
      break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      // The fullscreen size is not recorded, so closing the game in fullscreen still remembers the
      // last windowed size.
      if (!Fullscreen()) windowedSize_ = {e.data1, e.data2};
      break;
    case SDL_WINDOWEVENT_CLOSE:
      quit_ = true;
      break;
    default:
      break;
  }
}

void SdlWindow::Wheel(World& world, float notches) {
  auto* ui = world.FindSystem<UiSystem>();
  // Over the letterbox bars the mouse lies outside the design range, and the wheel does nothing
  // there. The y flip below matches the UI's origin at the bottom left.
  if (!ui || notches == 0 || mouse_.x < 0 || mouse_.y < 0 || mouse_.x > kScreenWidth || mouse_.y > kScreenHeight) return;
  ui->Wheel({mouse_.x, kScreenHeight - mouse_.y}, notches);
}

void SdlWindow::Present(World& world) {
  SDL_Surface* screen = nullptr;
  if (SDL_LockTextureToSurface(screen_, nullptr, &screen) != 0) throw SdlError("cannot lock the screen texture");
  // The frame is drawn straight into the locked texture, which must be unlocked even if drawing
  // throws.
  try {
    frame_.Draw(world, *screen);
  } catch (...) {
    SDL_UnlockTexture(screen_);
    throw;
  }
  SDL_UnlockTexture(screen_);
  // Black bars around the design screen.
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  if (SDL_RenderClear(renderer_) != 0) throw SdlError("SDL_RenderClear failed");
  if (SDL_RenderCopy(renderer_, screen_, nullptr, nullptr) != 0) throw SdlError("SDL_RenderCopy failed");
  if (minFrameSeconds_ > 0) {
    // If 5 ms of a 15 ms minimum have gone by, this sleeps 10 ms and leaves the rest of the
    // refresh to vsync. Where presenting does not block, the sleep alone keeps the loop from
    // spinning.
    double wait = lastPresent_ + minFrameSeconds_ - Now();
    if (wait > 0) SDL_Delay(static_cast<Uint32>(wait * 1000));
  }
  SDL_RenderPresent(renderer_);
  // Read after presenting, so the next interval counts from the end of any vsync wait.
  lastPresent_ = Now();
}

bool SdlWindow::Paused() const { return options_.pauseOnFocusLoss && (!focused_ || minimised_); }

double SdlWindow::Now() const {
  // Subtracting the integer counters first keeps the precision that a large counter would lose as
  // a double.
  return static_cast<double>(SDL_GetPerformanceCounter() - start_) / static_cast<double>(SDL_GetPerformanceFrequency());
}

// The desktop flag includes the plain fullscreen bit, so this holds for either kind of fullscreen.
bool SdlWindow::Fullscreen() const { return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0; }

void SdlWindow::ToggleFullscreen() {
  // A refusal is only logged, and the window stays usable as it was.
  if (SDL_SetWindowFullscreen(window_, Fullscreen() ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
    spdlog::warn("cannot toggle fullscreen: {}", SDL_GetError());
}

}  // namespace eng
