#pragma once
#include <SDL.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "engine/backend/PointerPath.h"
#include "engine/backend/WindowSizeFile.h"
#include "engine/draw/FrameRenderer.h"
#include "engine/math/Vec.h"

namespace eng {

class World;

// The game's desktop window: a resizable window showing the 1080x1920 design screen letterboxed
// (scaled to fit, never stretched): each frame is drawn at design size into a streaming texture,
// which SDL's software renderer scales into the window. It turns window input into
// game input — a left-button or touch press, its moves and its release over the design screen
// go to UiSystem's pointer path at design coordinates (origin bottom left), the wheel to its
// wheel, Escape or the Android back key calls the back handler, F11 toggles desktop fullscreen —
// and reports focus loss and minimising as a pause the loop reads and, through AppEvents, to the
// game. A quit that the game asks of AppEvents closes the window.
class SdlWindow {
 public:
  struct Options {
    std::string title = "Boy Animal";
    // Where the window size is remembered between runs; empty: not remembered.
    std::filesystem::path sizeFile;
    bool pauseOnFocusLoss = true;
    TextCache::FontFiles fonts;
  };

  // Initialises SDL video (a reference each window holds and releases). Throws
  // std::runtime_error with SDL's message when the window or renderer cannot be made.
  explicit SdlWindow(Options options);
  // Saves the windowed size to the size file (a failure is logged, not thrown).
  ~SdlWindow();
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  // Handles every pending event; clicks go to the world's UiSystem, when it has one. False once
  // the window was asked to close.
  bool PumpEvents(World& world);
  // Draws the world's frame and shows it, at most about once a display refresh: the software
  // renderer's vsync request is only honoured by some window systems (not by X11 without
  // framebuffer acceleration), so the wait is done here as well.
  void Present(World& world);

  // True while the window is unfocused or minimised and pausing on focus loss is on.
  bool Paused() const;
  bool QuitRequested() const { return quit_; }
  // Real seconds since the window opened.
  double Now() const;

  void SetBackHandler(std::function<void()> onBack) { onBack_ = std::move(onBack); }
  void SetPauseOnFocusLoss(bool on) { options_.pauseOnFocusLoss = on; }
  bool PauseOnFocusLoss() const { return options_.pauseOnFocusLoss; }
  void ToggleFullscreen();
  bool Fullscreen() const;
  // The last size of the window while not fullscreen, in window pixels.
  WindowSize WindowedSize() const { return windowedSize_; }
  SDL_Window* Native() const { return window_; }

 private:
  void HandleWindowEvent(World& world, const SDL_WindowEvent& e);
  void Wheel(World& world, float notches);

  Options options_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* screen_ = nullptr;  // the design screen, of renderer_
  FrameRenderer frame_;
  std::function<void()> onBack_;
  WindowSize windowedSize_;
  double minFrameSeconds_ = 0;
  double lastPresent_ = 0;
  bool quit_ = false;
  bool focused_ = true;
  bool minimised_ = false;
  PointerPath pointer_;   // SDL's logical coordinates are design pixels from the top left
  Vec2 mouse_{-1, -1};    // the mouse's last design point, from the top left
  Uint64 start_ = SDL_GetPerformanceCounter();
};

}  // namespace eng
