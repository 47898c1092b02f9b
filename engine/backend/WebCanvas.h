#pragma once
#include <SDL.h>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/backend/PointerPath.h"
#include "engine/backend/WebCanvasGl.h"
#include "engine/draw/FrameRenderer.h"
#include "engine/services/Advert.h"

struct EmscriptenMouseEvent;
struct EmscriptenTouchEvent;
struct EmscriptenKeyboardEvent;
struct EmscriptenVisibilityChangeEvent;

namespace eng {

class World;

// The game's browser page: the 1080x1920 design screen drawn into a canvas of that many pixels,
// which CSS letterboxes (scaled to fit, never stretched) in the viewport; the browser's compositor
// does the scaling. The frame is drawn by the GPU through WebGL2 where the browser has it, else
// by the software raster into memory and put on a 2D canvas as it is (putImageData, no rescale).
// The address may ask for the software path (Module.baRenderer = 'software'). While the page
// covers the canvas (Module.baCovered() answers true: a card over it), the game goes on undrawn.
//
// It turns page input into game input: a mouse press, its moves and release, or a touch's start,
// moves and end, go to the pointer path (a tap acts on its release, as in the window; touches are
// not also delivered as mouse events or clicks); Escape and the browser's back call the back
// handler. A page that goes hidden pauses at once, in the browser's event itself (a hidden page
// gets no more frames): the loop reads the pause and, through AppEvents, the game is told of a
// focus loss.
//
// Back: a history entry of our own is kept on top, so the browser's back stays on the page and is
// the game's back key. A back the game does not handle, or a quit the game asks for (the home's
// QUIT), ends the game (PumpEvents answers false: the loop stops and saves) and leaves the page:
// to the page before the game, or, with none, the window closes (an installed app).
//
// Resolution: the frame is drawn at the design size unless that costs too much. On the software
// path, once the median cost of the last kCostWindow whole frames (input, game steps, drawing and
// showing) exceeds kCostBudgetMs, it is drawn at half the size in each direction (a quarter of
// the pixels) for the rest of the visit. The WebGL2 path keeps the design size: its pixels are the
// GPU's work, and a smaller frame takes next to nothing off the main thread's part. A canvas
// shown no wider than the half-size frame starts at half size on either path.
class WebCanvas {
 public:
  // Draws on the page's canvas `#id`. Throws std::runtime_error when the frame surface cannot be
  // made or a font is missing.
  explicit WebCanvas(std::string id = "screen", TextCache::FontFiles fonts = {});
  ~WebCanvas();
  WebCanvas(const WebCanvas&) = delete;
  WebCanvas& operator=(const WebCanvas&) = delete;

  // Delivers the input that arrived since the last call. False once the game has asked to quit,
  // or a back it did not use has left the page.
  bool PumpEvents(World& world);
  void Present(World& world);
  // Which path draws: "webgl2" or "software".
  const char* Path() const { return gl_ ? "webgl2" : "software"; }

  // True while the page is hidden, and for the first frame after it shows again (the time it
  // was away is not owed to the game).
  bool Paused() const { return hidden_ || returning_; }
  // Real seconds since the page's time origin.
  double Now() const;
  // The handler answers whether the game used the back key.
  void SetBackHandler(std::function<bool()> onBack) { onBack_ = std::move(onBack); }

 private:
  // Two seconds at 60 Hz: the first frames' one-off work (sounds made ahead) stays a minority.
  static constexpr size_t kCostWindow = 120;
  // What the page's own work may take of a 60 Hz frame, the rest left to the browser.
  static constexpr double kCostBudgetMs = 12;
  static constexpr int kReducedDivisor = 2;
  // A pixel whose colour channels differ by more than this between the two paths is counted.
  static constexpr int kMatchTolerance = 8;

  enum class Input { Down, Move, Up, Back, HistoryBack };
  struct Event {
    Input input;
    float x, y;  // design pixels from the top left
  };

  std::string id_;
  std::string selector_;
  FrameRenderer frame_;
  std::unique_ptr<WebCanvasGl> gl_;  // null: the software path
  SDL_Surface* screen_ = nullptr;    // the software path's frame (the WebGL2 path's, once compared)
  int width_ = 0, height_ = 0;       // the frame's size on either path
  World* world_ = nullptr;           // the world of the last PumpEvents, told of a hidden page
  double frameStart_ = 0;
  PointerPath pointer_;
  std::function<bool()> onBack_;
  std::vector<Event> events_;
  bool hidden_ = false;
  bool shownAgain_ = false;  // shown since the last PumpEvents
  bool returning_ = false;
  bool reduced_ = false;
  std::array<double, kCostWindow> recentMs_{};
  size_t recentCount_ = 0;
  int touch_ = -1;  // the identifier of the touch that drives the pointer, -1 for none
  bool mouseDown_ = false;
  std::shared_ptr<Advert> interstitial_;  // loading for a test, until shown

  // Page events arrive between frames and are queued for the next PumpEvents, so the game sees
  // them at a frame's start as it sees a window's.
  void Queue(Input input, double clientX = 0, double clientY = 0);
  void MakeScreen(int divisor);  // a frame of the design size over `divisor`
  void MakeSurface();            // the software frame of that size
  void WatchCost(double frameMs);
  void DrawWithGl(World& world);
  // Draws the frame through both paths and keeps how far they differ on the canvas element.
  void CompareWithSoftware(World& world);
  // Shows the interstitial advert a test asked for once one has loaded (the game shows none).
  void ShowAskedInterstitial(World& world);
  static int OnMouse(int type, const EmscriptenMouseEvent* e, void* self);
  static int OnTouch(int type, const EmscriptenTouchEvent* e, void* self);
  static int OnKey(int type, const EmscriptenKeyboardEvent* e, void* self);
  static int OnVisibility(int type, const EmscriptenVisibilityChangeEvent* e, void* self);
};

}  // namespace eng
