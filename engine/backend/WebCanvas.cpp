#include "engine/backend/WebCanvas.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

#include "engine/core/World.h"
#include "engine/platform/AppEvents.h"
#include "engine/render/Screen.h"
#include "engine/services/AdsService.h"

namespace eng {

namespace {

// Fits the canvas's CSS box to the viewport (centred, design aspect); its backing store is the
// frame's own size, which the compositor scales. Only touches the page when the viewport or the
// frame changed. Returns the CSS box's width in device pixels.
EM_JS(int, FitCanvas, (const char* id, double designW, double designH, int frameW, int frameH), {
  const canvas = Module.baElement(id);
  const vw = window.innerWidth, vh = window.innerHeight, dpr = window.devicePixelRatio || 1;
  const key = vw + 'x' + vh + '@' + dpr + ':' + frameW;
  const scale = Math.min(vw / designW, vh / designH);
  const w = Math.floor(designW * scale), h = Math.floor(designH * scale);
  if (canvas.baFit !== key) {
    canvas.baFit = key;
    Object.assign(canvas.style, {position: 'absolute', width: w + 'px', height: h + 'px',
                                 left: Math.floor((vw - w) / 2) + 'px', top: Math.floor((vh - h) / 2) + 'px'});
    if (canvas.width !== frameW) canvas.width = frameW;
    if (canvas.height !== frameH) canvas.height = frameH;
  }
  return Math.round(w * dpr);
});

// The page's elements by id, looked up once: the calls below run every frame.
EM_JS(void, WatchElements, (), {
  const found = {};
  Module.baElement = (id) => {
    const name = UTF8ToString(id);
    return found[name] || (found[name] = document.getElementById(name));
  };
});

// Whether the page covers the canvas (Module.baCovered(), the page's to say: a card over it).
EM_JS(int, Covered, (), { return Module['baCovered'] && Module['baCovered']() ? 1 : 0; });

// Whether the address asked for the software path.
EM_JS(int, SoftwareAsked, (), { return Module['baRenderer'] === 'software' ? 1 : 0; });

// The software frame onto the 2D canvas, pixel for pixel.
EM_JS(void, PutFrame, (const char* id, const void* pixels, int w, int h), {
  const canvas = Module.baElement(id);
  const ctx = canvas.baContext || (canvas.baContext = canvas.getContext('2d', {alpha: false}));
  ctx.putImageData(new ImageData(new Uint8ClampedArray(HEAPU8.buffer, pixels, w * h * 4), w, h), 0, 0);
});

// The canvas element keeps, for whoever measures the page, the last frames' costs in ms (drawing;
// showing; the whole frame from its input to its showing), which path draws, the frame's size,
// whether the half-size fallback fired, the wasm heap's size and when the first frame showed (baShown,
// ms from navigation). The first frame also tells the
// page (Module.onFirstFrame).
EM_JS(void, NoteFrame, (const char* id, double drawMs, double showMs, double frameMs, const char* path, int w, int h,
                        int reduced), {
  const canvas = Module.baElement(id);
  const costs = canvas.baCosts || (canvas.baCosts = []);
  costs.push([drawMs, showMs, frameMs]);
  if (costs.length > 600) costs.splice(0, costs.length - 600);
  canvas.baPath = UTF8ToString(path);
  canvas.baFrameSize = [w, h];
  canvas.baReduced = !!reduced;
  canvas.baHeapBytes = HEAPU8.length;
  if (!canvas.baShown) {
    canvas.baShown = performance.now();
    if (Module['onFirstFrame']) setTimeout(Module['onFirstFrame'], 0);
  }
});

// A test asks for one frame drawn by both paths (baCompareNext = true on the canvas element) and
// reads the result from it (baMatch): with whether any frame had been shown before it and the
// colour at the software frame's centre, which tell the test which screen was compared.
EM_JS(int, CompareAsked, (const char* id), {
  const canvas = Module.baElement(id);
  if (!canvas.baCompareNext) return 0;
  canvas.baCompareNext = false;
  return 1;
});
EM_JS(void, NoteMatch, (const char* id, int pixels, int over, int maxDiff, double meanDiff, const uint8_t* centre), {
  const canvas = Module.baElement(id);
  canvas.baMatch = {pixels: pixels, over: over, maxDiff: maxDiff, meanDiff: meanDiff,
                    beforeAnyFrame: !canvas.baShown, centre: Array.from(HEAPU8.subarray(centre, centre + 3))};
});

// A test asks for an interstitial advert (baShowInterstitial = true on the canvas element).
EM_JS(int, InterstitialAsked, (const char* id), {
  const canvas = Module.baElement(id);
  if (!canvas.baShowInterstitial) return 0;
  canvas.baShowInterstitial = false;
  return 1;
});

// The canvas's place in the viewport, CSS pixels: left, top, width, height.
EM_JS(void, CanvasRect, (const char* id, double* out), {
  const r = Module.baElement(id).getBoundingClientRect();
  HEAPF64.set([r.left, r.top, r.width, r.height], out >> 3);
});

// The browser's back: an entry of our own on top of the page's, taken again each time the game
// uses a back. A reloaded page is still on it (its state survives the reload): pushing another
// each load would leave older ones behind, which a back or a quit would land on.
EM_JS(void, WatchHistoryBack, (), {
  Module.baBackPresses = 0;
  if (!(history.state && history.state.game)) history.pushState({game: true}, document.title);
  window.addEventListener('popstate', () => { Module.baBackPresses++; });
});
EM_JS(int, TakeHistoryBacks, (), {
  const n = Module.baBackPresses;
  Module.baBackPresses = 0;
  return n;
});
EM_JS(void, KeepHistoryEntry, (), {
  if (!(history.state && history.state.game)) history.pushState({game: true}, document.title);
});
// Leaves the page: back past its own entries to the page before; a window with none before (an
// installed app, a tab opened on the game) is closed instead.
EM_JS(void, LeavePage, (), {
  if (Module.baLeaving) return;
  Module.baLeaving = true;
  const own = (history.state && history.state.game) ? 2 : 1;
  if (history.length > own) history.go(-own);
  else window.close();
});

}  // namespace

void WebCanvas::MakeScreen(int divisor) {
  width_ = static_cast<int>(kScreenWidth) / divisor;
  height_ = static_cast<int>(kScreenHeight) / divisor;
  if (screen_) SDL_FreeSurface(screen_);
  screen_ = nullptr;
  // The WebGL2 path draws into the canvas's own buffer: it needs the surface only to compare.
  if (!gl_) MakeSurface();
}

void WebCanvas::MakeSurface() {
  screen_ = SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_RGBA32);
  if (!screen_) throw std::runtime_error(std::string("cannot create the frame surface: ") + SDL_GetError());
}

WebCanvas::WebCanvas(std::string id, TextCache::FontFiles fonts)
    : id_(std::move(id)), selector_("#" + id_), frame_(std::move(fonts)) {
  WatchElements();
  if (!SoftwareAsked()) gl_ = WebCanvasGl::Open(selector_);
  if (!gl_) spdlog::info("no WebGL2 here: the frame is drawn in software");
  // A canvas shown with no more pixels than the reduced frame would show none of the full one's detail.
  const bool small = FitCanvas(id_.c_str(), kScreenWidth, kScreenHeight, static_cast<int>(kScreenWidth),
                               static_cast<int>(kScreenHeight)) <= kScreenWidth / kReducedDivisor;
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
  if (screen_) SDL_FreeSurface(screen_);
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

// Acted on here and now: a hidden page gets no animation frame to do it in.
int WebCanvas::OnVisibility(int, const EmscriptenVisibilityChangeEvent* e, void* self) {
  auto& c = *static_cast<WebCanvas*>(self);
  if (e->hidden && !c.hidden_) {
    c.hidden_ = true;
    if (auto* app = c.world_ ? c.world_->FindSystem<AppEvents>() : nullptr) app->NotifyFocusLost();
  } else if (!e->hidden && c.hidden_) {
    c.hidden_ = false;
    c.shownAgain_ = true;
  }
  return 0;
}

bool WebCanvas::PumpEvents(World& world) {
  // The game's first scene is gone by the first frame's end (its opening step loads the next),
  // so a comparison asked for before then is of the world as the game started it.
  if (frameStart_ == 0 && gl_ && !Covered() && CompareAsked(id_.c_str())) {
    DrawWithGl(world);
    CompareWithSoftware(world);
  }
  frameStart_ = emscripten_get_now();
  world_ = &world;
  returning_ = shownAgain_;
  shownAgain_ = false;
  for (int n = TakeHistoryBacks(); n > 0; --n) events_.push_back({Input::HistoryBack, 0, 0});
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
      case Input::HistoryBack:
        if (onBack_ && onBack_()) {
          KeepHistoryEntry();
        } else {
          LeavePage();
          return false;
        }
        break;
    }
  }
  ShowAskedInterstitial(world);
  if (auto* app = world.FindSystem<AppEvents>(); app && app->QuitRequested()) {
    LeavePage();
    return false;
  }
  return true;
}

void WebCanvas::Present(World& world) {
  const double start = emscripten_get_now();
  // Nothing of a covered canvas shows: the game goes on undrawn.
  const bool covered = Covered();
  if (!covered && gl_) {
    DrawWithGl(world);
  } else if (!covered) {
    frame_.Draw(world, *screen_);
  }
  const double drawn = emscripten_get_now();
  FitCanvas(id_.c_str(), kScreenWidth, kScreenHeight, width_, height_);
  if (!gl_ && !covered) PutFrame(id_.c_str(), screen_->pixels, screen_->w, screen_->h);
  if (gl_ && !covered && CompareAsked(id_.c_str())) CompareWithSoftware(world);
  const double end = emscripten_get_now();
  // A frame after a pause carries no input time of its own.
  const double frameMs = end - (frameStart_ > 0 ? frameStart_ : start);
  NoteFrame(id_.c_str(), drawn - start, end - drawn, frameMs, Path(), width_, height_, reduced_);
  // The GPU fills the pixels: a smaller frame would take nothing off the main thread's part.
  if (!gl_ && !covered) WatchCost(frameMs);
}

void WebCanvas::DrawWithGl(World& world) {
  gl_->Begin(width_, height_);
  frame_.Draw(world, *gl_, width_, height_);
  gl_->End();
}

void WebCanvas::CompareWithSoftware(World& world) {
  const std::vector<uint8_t> gpu = gl_->ReadPixels();
  if (!screen_) MakeSurface();
  frame_.Draw(world, *screen_);
  const auto* cpu = static_cast<const uint8_t*>(screen_->pixels);
  int over = 0, maxDiff = 0;
  double sum = 0;
  const size_t row = static_cast<size_t>(screen_->w) * 4;
  for (int y = 0; y < screen_->h; ++y) {
    for (size_t x = 0; x < row; x += 4) {
      int worst = 0;
      for (int k = 0; k < 3; ++k) {  // the canvas is opaque: colour only
        const int d = std::abs(int{gpu[y * row + x + k]} - int{cpu[y * screen_->pitch + x + k]});
        worst = std::max(worst, d);
        sum += d;
      }
      maxDiff = std::max(maxDiff, worst);
      over += worst > kMatchTolerance;
    }
  }
  const int pixels = screen_->w * screen_->h;
  NoteMatch(id_.c_str(), pixels, over, maxDiff, sum / (3.0 * pixels),
            cpu + static_cast<size_t>(screen_->h / 2) * screen_->pitch + static_cast<size_t>(screen_->w / 2) * 4);
}

void WebCanvas::ShowAskedInterstitial(World& world) {
  const bool asked = InterstitialAsked(id_.c_str());
  auto* ads = world.FindSystem<AdsService>();
  if (!ads) return;
  if (asked && !interstitial_) {
    interstitial_ = std::make_shared<Advert>(AdFormat::Interstitial, ads->settings().interstitialUnitId);
    ads->Load(interstitial_);
  }
  if (!interstitial_ || interstitial_->GetState() == Advert::State::Loading) return;
  if (!interstitial_->IsLoaded() || !ads->Show(interstitial_)) spdlog::warn("the interstitial asked for cannot show");
  interstitial_.reset();
}

void WebCanvas::WatchCost(double frameMs) {
  if (reduced_) return;
  recentMs_[recentCount_++ % recentMs_.size()] = frameMs;
  if (recentCount_ < recentMs_.size()) return;
  std::array<double, kCostWindow> sorted = recentMs_;
  std::nth_element(sorted.begin(), sorted.begin() + kCostWindow / 2, sorted.end());
  const double median = sorted[kCostWindow / 2];
  if (median <= kCostBudgetMs) return;
  MakeScreen(kReducedDivisor);
  reduced_ = true;
  spdlog::info("frames took {:.1f} ms (median of the last {}): drawing at {}x{} from now on", median, kCostWindow,
               screen_->w, screen_->h);
}

double WebCanvas::Now() const { return emscripten_get_now() / 1000.0; }

}  // namespace eng
