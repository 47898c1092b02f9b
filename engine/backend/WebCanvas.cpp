#include "engine/backend/WebCanvas.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "engine/core/World.h"
#include "engine/platform/AppEvents.h"
#include "engine/render/Screen.h"

namespace eng {

namespace {

// Fits the canvas to the viewport (centred, design aspect) with a backing store of its CSS size
// times the device pixel ratio; only touches the page when the viewport changed. Returns the
// backing store's width.
EM_JS(int, FitCanvas, (const char* id, double designW, double designH), {
  const canvas = document.getElementById(UTF8ToString(id));
  const vw = window.innerWidth, vh = window.innerHeight, dpr = window.devicePixelRatio || 1;
  const key = vw + 'x' + vh + '@' + dpr;
  if (canvas.baFit === key) return canvas.width;
  canvas.baFit = key;
  const scale = Math.min(vw / designW, vh / designH);
  const w = Math.floor(designW * scale), h = Math.floor(designH * scale);
  Object.assign(canvas.style, {position: 'absolute', width: w + 'px', height: h + 'px',
                               left: Math.floor((vw - w) / 2) + 'px', top: Math.floor((vh - h) / 2) + 'px'});
  canvas.width = Math.max(1, Math.round(w * dpr));
  canvas.height = Math.max(1, Math.round(h * dpr));
  return canvas.width;
});

// The design-size frame goes through a canvas of its own size, which drawImage then scales onto
// the page's canvas (putImageData cannot scale). The canvas element keeps the last frames' costs
// (ms of drawing and of showing) and the size of the wasm heap, for whoever measures the page.
EM_JS(void, ShowFrame, (const char* id, const void* pixels, int w, int h, double drawMs), {
  const canvas = document.getElementById(UTF8ToString(id));
  const start = performance.now();
  let frame = canvas.baFrame;
  if (!frame || frame.width !== w || frame.height !== h) {
    frame = canvas.baFrame = document.createElement('canvas');
    frame.width = w;
    frame.height = h;
  }
  const image = new ImageData(new Uint8ClampedArray(HEAPU8.buffer, pixels, w * h * 4), w, h);
  frame.getContext('2d').putImageData(image, 0, 0);
  const ctx = canvas.getContext('2d');
  ctx.imageSmoothingEnabled = true;
  ctx.imageSmoothingQuality = 'high';
  ctx.drawImage(frame, 0, 0, canvas.width, canvas.height);
  const costs = canvas.baCosts || (canvas.baCosts = []);
  costs.push([drawMs, performance.now() - start]);  // drawing, showing
  if (costs.length > 600) costs.splice(0, costs.length - 600);
  canvas.baHeapBytes = HEAPU8.length;
});

// The canvas's place in the viewport, CSS pixels: left, top, width, height.
EM_JS(void, CanvasRect, (const char* id, double* out), {
  const r = document.getElementById(UTF8ToString(id)).getBoundingClientRect();
  HEAPF64.set([r.left, r.top, r.width, r.height], out >> 3);
});

// The browser's back button: a history entry of our own is kept on top, so going back stays on
// the page and is counted instead.
EM_JS(void, WatchHistoryBack, (), {
  Module.baBackPresses = 0;
  history.pushState({game: true}, document.title);
  window.addEventListener('popstate', () => {
    Module.baBackPresses++;
    history.pushState({game: true}, document.title);
  });
});
EM_JS(int, TakeHistoryBacks, (), {
  const n = Module.baBackPresses;
  Module.baBackPresses = 0;
  return n;
});

}  // namespace

void WebCanvas::MakeScreen(int divisor) {
  SDL_Surface* screen = SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(kScreenWidth) / divisor,
                                                       static_cast<int>(kScreenHeight) / divisor, 32, SDL_PIXELFORMAT_RGBA32);
  if (!screen) throw std::runtime_error(std::string("cannot create the frame surface: ") + SDL_GetError());
  if (screen_) SDL_FreeSurface(screen_);
  screen_ = screen;
}

WebCanvas::WebCanvas(std::string id, TextCache::FontFiles fonts)
    : id_(std::move(id)), selector_("#" + id_), frame_(std::move(fonts)) {
  // A canvas with no more pixels than the reduced frame would show none of the full one's detail.
  const bool small = FitCanvas(id_.c_str(), kScreenWidth, kScreenHeight) <= kScreenWidth / kReducedDivisor;
  MakeScreen(small ? kReducedDivisor : 1);
  reduced_ = small;
  const char* canvas = selector_.c_str();
  emscripten_set_mousedown_callback(canvas, this, false, OnMouse);
  emscripten_set_mousemove_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, false, OnMouse);
  emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, false, OnMouse);
  emscripten_set_touchstart_callback(canvas, this, false, OnTouch);
  emscripten_set_touchmove_callback(canvas, this, false, OnTouch);
  emscripten_set_touchend_callback(canvas, this, false, OnTouch);
  emscripten_set_touchcancel_callback(canvas, this, false, OnTouch);
  emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, false, OnKey);
  emscripten_set_visibilitychange_callback(this, false, OnVisibility);
  WatchHistoryBack();
}

WebCanvas::~WebCanvas() {
  const char* canvas = selector_.c_str();
  emscripten_set_mousedown_callback(canvas, nullptr, false, nullptr);
  emscripten_set_mousemove_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, false, nullptr);
  emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, false, nullptr);
  emscripten_set_touchstart_callback(canvas, nullptr, false, nullptr);
  emscripten_set_touchmove_callback(canvas, nullptr, false, nullptr);
  emscripten_set_touchend_callback(canvas, nullptr, false, nullptr);
  emscripten_set_touchcancel_callback(canvas, nullptr, false, nullptr);
  emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, false, nullptr);
  emscripten_set_visibilitychange_callback(nullptr, false, nullptr);
  SDL_FreeSurface(screen_);
}

void WebCanvas::Queue(Input input, double clientX, double clientY) {
  double rect[4];
  CanvasRect(id_.c_str(), rect);
  const float x = rect[2] > 0 ? static_cast<float>((clientX - rect[0]) / rect[2] * kScreenWidth) : -1;
  const float y = rect[3] > 0 ? static_cast<float>((clientY - rect[1]) / rect[3] * kScreenHeight) : -1;
  events_.push_back({input, x, y});
}

int WebCanvas::OnMouse(int type, const EmscriptenMouseEvent* e, void* self) {
  auto& c = *static_cast<WebCanvas*>(self);
  if (e->button != 0 && type != EMSCRIPTEN_EVENT_MOUSEMOVE) return 0;
  switch (type) {
    case EMSCRIPTEN_EVENT_MOUSEDOWN:
      c.mouseDown_ = true;
      c.Queue(Input::Down, e->clientX, e->clientY);
      return 1;
    case EMSCRIPTEN_EVENT_MOUSEMOVE:
      if (c.mouseDown_) c.Queue(Input::Move, e->clientX, e->clientY);
      return 0;
    case EMSCRIPTEN_EVENT_MOUSEUP:
      if (!c.mouseDown_) return 0;
      c.mouseDown_ = false;
      c.Queue(Input::Up, e->clientX, e->clientY);
      return 0;
    default:
      return 0;
  }
}

// One touch drives the pointer: the first that starts while none does. Handling the touch
// (preventDefault) keeps the browser from sending the mouse events and click it would emulate.
int WebCanvas::OnTouch(int type, const EmscriptenTouchEvent* e, void* self) {
  auto& c = *static_cast<WebCanvas*>(self);
  for (int i = 0; i < e->numTouches; ++i) {
    const EmscriptenTouchPoint& t = e->touches[i];
    if (!t.isChanged) continue;
    if (type == EMSCRIPTEN_EVENT_TOUCHSTART && c.touch_ < 0) {
      c.touch_ = t.identifier;
      c.Queue(Input::Down, t.clientX, t.clientY);
    } else if (t.identifier == c.touch_ && type == EMSCRIPTEN_EVENT_TOUCHMOVE) {
      c.Queue(Input::Move, t.clientX, t.clientY);
    } else if (t.identifier == c.touch_ && (type == EMSCRIPTEN_EVENT_TOUCHEND || type == EMSCRIPTEN_EVENT_TOUCHCANCEL)) {
      c.touch_ = -1;
      c.Queue(Input::Up, t.clientX, t.clientY);
    }
  }
  return 1;
}

int WebCanvas::OnKey(int, const EmscriptenKeyboardEvent* e, void* self) {
  if (std::strcmp(e->key, "Escape") != 0 || e->repeat) return 0;
  static_cast<WebCanvas*>(self)->events_.push_back({Input::Back, 0, 0});
  return 1;
}

int WebCanvas::OnVisibility(int, const EmscriptenVisibilityChangeEvent* e, void* self) {
  static_cast<WebCanvas*>(self)->events_.push_back({e->hidden ? Input::Hidden : Input::Shown, 0, 0});
  return 0;
}

bool WebCanvas::PumpEvents(World& world) {
  returning_ = false;
  for (int n = TakeHistoryBacks(); n > 0; --n) events_.push_back({Input::Back, 0, 0});
  // A handler may queue more (a back that opens a popup does not), so take the list first.
  std::vector<Event> events;
  events.swap(events_);
  for (const Event& e : events) {
    switch (e.input) {
      case Input::Down:
        pointer_.Send(world, PointerPath::Phase::Down, e.x, e.y);
        break;
      case Input::Move:
        pointer_.Send(world, PointerPath::Phase::Move, e.x, e.y);
        break;
      case Input::Up:
        pointer_.Send(world, PointerPath::Phase::Up, e.x, e.y);
        break;
      case Input::Back:
        if (onBack_) onBack_();
        break;
      case Input::Hidden:
        hidden_ = true;
        if (auto* app = world.FindSystem<AppEvents>()) app->NotifyFocusLost();
        break;
      case Input::Shown:
        hidden_ = false;
        returning_ = true;
        break;
    }
  }
  return true;
}

void WebCanvas::Present(World& world) {
  const double start = emscripten_get_now();
  frame_.Draw(world, *screen_);
  const double drawMs = emscripten_get_now() - start;
  FitCanvas(id_.c_str(), kScreenWidth, kScreenHeight);
  ShowFrame(id_.c_str(), screen_->pixels, screen_->w, screen_->h, drawMs);
  WatchCost(drawMs);
}

void WebCanvas::WatchCost(double drawMs) {
  if (reduced_) return;
  recentMs_[recentCount_++ % recentMs_.size()] = drawMs;
  if (recentCount_ < recentMs_.size()) return;
  std::array<double, kCostWindow> sorted = recentMs_;
  std::nth_element(sorted.begin(), sorted.begin() + kCostWindow / 2, sorted.end());
  const double median = sorted[kCostWindow / 2];
  if (median <= kCostBudgetMs) return;
  MakeScreen(kReducedDivisor);
  reduced_ = true;
  spdlog::info("frames took {:.1f} ms to draw (median of the last {}): drawing at {}x{} from now on", median,
               kCostWindow, screen_->w, screen_->h);
}

double WebCanvas::Now() const { return emscripten_get_now() / 1000.0; }

}  // namespace eng
