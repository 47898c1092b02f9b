/*
 * Fills the level's progress bar when it wakes: it builds marks if a template is given, writes the
 * level numbers, and sets the marks to normal or passed. Later, SetState redraws the current
 * wave's mark from the answer that OptionController holds. Picture changes go through Mark, which
 * checks the index and writes a trace.
 */
#include "game/waves/Progress.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/core/World.h"
#include "engine/math/Saturating.h"
#include "engine/ui/UiImage.h"
#include "game/const/Common.h"
#include "game/core/Data.h"
#include "game/waves/OptionController.h"

void Progress::Awake() {
  // Has to come first, because the loops below run over listProgress, which this call extends.
  BuildMarks();
  const Data& data = Data::Require();
  const int level = data.IndexLevel();
  // The stored level counts from 0, so level 4 shows 5 and 6; the saturating sum keeps a huge
  // stored value from overflowing.
  if (eng::UiText* from = From.get()) from->SetText(std::to_string(eng::SaturatingAdd(level, 1)));
  if (eng::UiText* to = To.get()) to->SetText(std::to_string(eng::SaturatingAdd(level, 2)));
  for (size_t i = 0; i < listProgress.size(); ++i) SetNormal(static_cast<int>(i));
  // Only marks that exist: a stored wave index may be anything.
  const int passed = std::min<long long>(data.IndexWave(), static_cast<long long>(listProgress.size()));
  // With 3 marks, a stored index of 2 passes marks 0 and 1, an index of 7 passes all three, and a
  // negative one passes none.
  for (int i = 0; i < passed; ++i) SetPass(i);
}

void Progress::BuildMarks() {
  if (!mark) return;
  eng::Object* row = marks.get();
  if (!row) throw std::logic_error("progress bar '" + object().Name() + "' has marks but no 'marks' to hold them");
  const LevelData* level = Data::Require().CurrentLevelData();
  const size_t waves = level ? level->listWave.size() : 0;
  auto& content = world().GetSystem<eng::Content>();
  for (size_t i = 0; i < waves; ++i) {
    eng::Object& m = content.Instantiate(world(), *mark.get(), row);
    m.SetName("Mark" + std::to_string(i));
    // Centres the row on x = 0: with a spacing of 100, three waves stand at -100, 0 and 100, and
    // four at -150, -50, 50 and 150.
    const float x = (static_cast<float>(i) - static_cast<float>(waves - 1) / 2) * markSpacing;
    m.SetLocalPosition({x, 0, 0});
    eng::Object* picture = markPicture == "." ? &m : m.FindDescendant(markPicture);
    if (!picture) throw std::logic_error("progress mark '" + mark.get()->name + "' has no '" + markPicture + "'");
    // The mark of wave i gets index i only if listProgress was empty before; entries already bound
    // keep the lower indices.
    listProgress.emplace_back(picture);
  }
}

void Progress::SetState() {
  const int wave = Data::Require().IndexWave();
  if (OptionController::Require().GetState() == Const::Common::WAVE_STATE::PASS)
    SetPass(wave);
  else
    SetFail(wave);
}

void Progress::SetNormal(int index) { Mark(index, Normal, "Normal"); }

void Progress::SetPass(int index) { Mark(index, Pass, "Pass"); }

void Progress::SetFail(int index) { Mark(index, Fail, "Fail"); }

void Progress::Mark(int index, const eng::Sprite& picture, const char* name) {
  eng::Object* mark = index >= 0 && static_cast<size_t>(index) < listProgress.size()
                          ? listProgress[static_cast<size_t>(index)].get()
                          : nullptr;
  // A bad index, a dead handle and a mark without an image all end in the same warning, and no
  // trace is written.
  eng::UiImage* image = mark ? mark->GetComponent<eng::UiImage>() : nullptr;
  if (!image) {
    spdlog::warn("progress bar '{}': no mark image at index {}", object().Name(), index);
    return;
  }
  image->SetSprite(picture);
  world().trace().Write("bar", {{"op", "mark"}, {"index", index}, {"picture", name}});
}
