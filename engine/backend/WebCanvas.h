#pragma once
#include <SDL.h>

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
  int touch_ = -1;  // the identifier of the touch that drives the pointer, -1 for none
  bool mouseDown_ = false;

  // Page events arrive between frames and are queued for the next PumpEvents, so the game sees
  // them at a frame's start as it sees a window's.
  void Queue(Input input, double clientX = 0, double clientY = 0);
  static int OnMouse(int type, const EmscriptenMouseEvent* e, void* self);
  static int OnTouch(int type, const EmscriptenTouchEvent* e, void* self);
  static int OnKey(int type, const EmscriptenKeyboardEvent* e, void* self);
  static int OnVisibility(int type, const EmscriptenVisibilityChangeEvent* e, void* self);
};

}  // namespace eng
