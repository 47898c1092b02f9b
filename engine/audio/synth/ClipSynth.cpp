#include "engine/audio/synth/ClipSynth.h"

#include <algorithm>
#include <cstdint>
#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/audio/ClipLibrary.h"
#include "engine/audio/synth/Recipes.h"

namespace eng {
namespace {

struct Recipe {
  ClipSynth::Entry entry;
  synth::SynthTask (*render)(synth::SynthBuffer&);
};

// How loud each clip is made (engine/audio/Loudness.h), so that the game's mix is even as heard:
// the game music plays at volume 0.1 and the menu music at 0.5, both heard at -32.5 dB; every
// effect sits 3 dB over the music it plays with at the volume the game plays it: full, or
// Dragon and Earthquake 0.6, Wind 0.5, Breathing 0.2, Transfigure 0.1 (20 log10 of it added back).
constexpr double kGameMusic = -12.5;
constexpr double kMenuMusic = -26.5;
constexpr double kEffect = -29.5;

// Lengths are fixed here, not measured from a render, so a clip's duration is known for free.
constexpr Recipe kRecipes[] = {
    {{"Airplane", 3.0, 1, false, kEffect}, synth::recipes::Airplane},
    {{"Breathing", 2.4, 1, true, kEffect + 14.0}, synth::recipes::Breathing},
    {{"Dino1", 1.6, 1, false, kEffect}, synth::recipes::Dino1},
    {{"Dino2", 1.2, 1, false, kEffect}, synth::recipes::Dino2},
    {{"Door", 1.5, 1, false, kEffect}, synth::recipes::Door},
    {{"Dragon", 2.2, 1, false, kEffect + 4.4}, synth::recipes::Dragon},
    {{"Earthquake", 3.0, 1, false, kEffect + 4.4}, synth::recipes::Earthquake},
    {{"Electric", 1.5, 1, false, kEffect}, synth::recipes::Electric},
    {{"FailChoose1", 0.6, 1, false, kEffect}, synth::recipes::FailChoose1},
    {{"FailChoose2", 0.8, 1, false, kEffect}, synth::recipes::FailChoose2},
    {{"Fly", 2.5, 1, false, kEffect}, synth::recipes::Fly},
    {{"GameOver", 2.0, 1, false, kEffect}, synth::recipes::GameOver},
    {{"Gorilla", 1.6, 1, false, kEffect}, synth::recipes::Gorilla},
    {{"InGameBackground", 8.0, 2, true, kGameMusic}, synth::recipes::InGameBackground},
    {{"Karate", 0.7, 1, false, kEffect}, synth::recipes::Karate},
    {{"Laser", 0.5, 1, false, kEffect}, synth::recipes::Laser},
    {{"Mountain", 2.6, 1, false, kEffect}, synth::recipes::Mountain},
    {{"Pass", 0.9, 1, false, kEffect}, synth::recipes::Pass},
    {{"Robot", 2.0, 1, true, kEffect}, synth::recipes::Robot},
    {{"Run1", 0.5, 1, false, kEffect}, synth::recipes::Run1},
    {{"Run2", 0.5, 1, false, kEffect}, synth::recipes::Run2},
    {{"Scream", 1.3, 1, false, kEffect}, synth::recipes::Scream},
    {{"TouchUI1", 0.06, 1, false, kEffect}, synth::recipes::TouchUI1},
    {{"Transfigure", 1.2, 1, false, kEffect + 20.0}, synth::recipes::Transfigure},
    {{"UiBackground", 10.0, 2, true, kMenuMusic}, synth::recipes::UiBackground},
    {{"Walk", 0.8, 1, false, kEffect}, synth::recipes::Walk},
    {{"WallFall", 1.6, 1, false, kEffect}, synth::recipes::WallFall},
    {{"Whale", 3.2, 1, false, kEffect}, synth::recipes::Whale},
    {{"Wind", 3.0, 1, false, kEffect + 6.0}, synth::recipes::Wind},
    {{"WinPopup", 1.6, 1, false, kEffect}, synth::recipes::WinPopup},
    {{"WinPopupAdded", 0.8, 1, false, kEffect}, synth::recipes::WinPopupAdded},
};

// Closing fade for clips that do not loop, so that they do not stop on an abrupt step.
constexpr double kEndFade = 0.03;

// Matches the exact name, case included. The reference points into the constant table and so stays
// valid for the whole run, which Make's callback depends on.
const Recipe& Find(std::string_view name) {
  auto it = std::find_if(std::begin(kRecipes), std::end(kRecipes),
                         [name](const Recipe& r) { return r.entry.name == name; });
  if (it == std::end(kRecipes))
    throw std::out_of_range("no synthesized clip named '" + std::string(name) + "'");
  return *it;
}

// Rounds rather than truncates, since a product such as 0.06 times the rate can fall just below a
// whole number and lose a frame.
size_t FramesOf(const ClipSynth::Entry& e) {
  return static_cast<size_t>(std::llround(e.seconds * AudioClip::kSampleRate));
}

synth::SynthTask RenderInto(const Recipe& r, synth::SynthBuffer& buffer, std::vector<int16_t>& pcm) {
  co_await r.render(buffer);
  if (!r.entry.loops) buffer.FadeOut(kEndFade);
  co_await buffer.ToPcm(r.entry.loudness, pcm);
}

// A recipe's render, made in as many parts as its caller likes.
class RecipeRender final : public ClipRender {
 public:
  explicit RecipeRender(const Recipe& r)
      : buffer_(FramesOf(r.entry), r.entry.channels), task_(RenderInto(r, buffer_, pcm_)) {}
  bool Continue(size_t work) override { return buffer_.Continue(task_, work); }
  std::vector<int16_t> Take() override { return std::move(pcm_); }

 private:
  synth::SynthBuffer buffer_;
  std::vector<int16_t> pcm_;
  synth::SynthTask task_;  // last: it refers to the two above
};

}  // namespace

std::span<const ClipSynth::Entry> ClipSynth::Entries() {
  // Entries sit between function pointers in the table, so a span needs them copied side by side.
  // The copy is made on the first call and is static, which keeps returned spans valid.
  static const auto entries = [] {
    std::vector<Entry> e;
    for (const Recipe& r : kRecipes) e.push_back(r.entry);
    return e;
  }();
  return entries;
}

std::shared_ptr<const AudioClip> ClipSynth::Make(std::string_view name) {
  const Recipe& r = Find(name);
  return std::make_shared<const AudioClip>(std::string(r.entry.name), r.entry.channels, FramesOf(r.entry),
                                           AudioClip::PartRenderer([&r] { return std::make_unique<RecipeRender>(r); }));
}

std::vector<int16_t> ClipSynth::Render(std::string_view name) {
  RecipeRender render(Find(name));
  render.Continue(SIZE_MAX);
  return render.Take();
}

void ClipSynth::AddAll(ClipLibrary& library) {
  for (const Recipe& r : kRecipes) library.Add(Make(r.entry.name));
}

}  // namespace eng
