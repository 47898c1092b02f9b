#pragma once
#include <SDL.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/backend/PointerPath.h"
#include "engine/draw/FrameRenderer.h"

struct EmscriptenMouseEvent;
struct EmscriptenTouchEvent;
struct EmscriptenKeyboardEvent;
struct EmscriptenVisibilityChangeEvent;

namespace eng {

class World;

// The game's browser page: the 1080x1920 design screen drawn into memory and shown on a canvas
// letterboxed (scaled to fit, never stretched) in the viewport, at the device's pixel ratio.
// It turns page input into game input: a mouse press, its moves and release, or a touch's start,
// moves and end, go to the pointer path (a tap acts on its release, as in the window; touches are
// not also delivered as mouse events or clicks); Escape and the browser's back call the back
// handler; a hidden page is a pause the loop reads and, through AppEvents, a focus loss the game
// is told.
//
// Resolution: the frame is drawn at the design size unless that costs too much. Once the median
// drawing time of the last kCostWindow frames exceeds kCostBudgetMs (half of a 60 Hz frame,
// leaving the rest to the game's steps and the browser), it is drawn at half the size in each
// direction (a quarter of the pixels) for the rest of the visit, and scaled up on the canvas.
// A canvas whose backing store is no wider than that starts at half size.
class WebCanvas {
 public:
  // Draws on the page's canvas `#id`. Throws std::runtime_error when the frame surface cannot be
  // made or a font is missing.
  explicit WebCanvas(std::string id = "screen", TextCache::FontFiles fonts = {});
  ~WebCanvas();
  WebCanvas(const WebCanvas&) = delete;
  WebCanvas& operator=(const WebCanvas&) = delete;

  // Delivers the input that arrived since the last call. Never asks the loop to end: a page is
  // closed by its user.
  bool PumpEvents(World& world);
  void Present(World& world);

  // True while the page is hidden, and for the first frame after it shows again (the time it
  // was away is not owed to the game).
  bool Paused() const { return hidden_ || returning_; }
  // Real seconds since the page's time origin.
  double Now() const;
  void SetBackHandler(std::function<void()> onBack) { onBack_ = std::move(onBack); }


 private:
  static constexpr size_t kCostWindow = 30;
  static constexpr double kCostBudgetMs = 8;
  static constexpr int kReducedDivisor = 2;

  enum class Input { Down, Move, Up, Back, Hidden, Shown };
  struct Event {
    Input input;
    float x, y;  // design pixels from the top left
  };

  std::string id_;
  std::string selector_;
  FrameRenderer frame_;
  SDL_Surface* screen_ = nullptr;
  PointerPath pointer_;
  std::function<void()> onBack_;
  std::vector<Event> events_;
  bool hidden_ = false;
  bool returning_ = false;
  bool reduced_ = false;
  std::array<double, kCostWindow> recentMs_{};
  size_t recentCount_ = 0;
  int touch_ = -1;  // the identifier of the touch that drives the pointer, -1 for none
  bool mouseDown_ = false;

  // Page events arrive between frames and are queued for the next PumpEvents, so the game sees
  // them at a frame's start as it sees a window's.
  void Queue(Input input, double clientX = 0, double clientY = 0);
  void MakeScreen(int divisor);  // a frame surface of the design size over `divisor`
  void WatchCost(double drawMs);
  static int OnMouse(int type, const EmscriptenMouseEvent* e, void* self);
  static int OnTouch(int type, const EmscriptenTouchEvent* e, void* self);
  static int OnKey(int type, const EmscriptenKeyboardEvent* e, void* self);
  static int OnVisibility(int type, const EmscriptenVisibilityChangeEvent* e, void* self);
};

}  // namespace eng
