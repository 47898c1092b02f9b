#include <gtest/gtest.h>

#include <string>

#include "game/audio/SettingsController.h"
#include "tests/game/menu/ContentWorld.h"

namespace {

using content_test::ContentWorld;
using AUDIOS = Const::Common::AUDIOS;

constexpr const char* kPanel = "MenuCanvas/Settings/Switches/";

// The real menu with the settings panel opened over stored switches S (sound) and A (all sound).
struct SettingsRun {
  ContentWorld w;
  SettingsRun(bool sound, bool all, bool reducedMotion = false) {
    w.store->SetInt("IS_MUTE_SOUND", sound ? 1 : 0);
    if (reducedMotion) w.store->SetInt("IS_REDUCED_MOTION", 1);
    w.store->SetInt("IS_MUTE_SOUND_ALL", all ? 1 : 0);
    w.AddServices();
    w.world.LoadSceneNow("Menu");
    w.Tap("MenuCanvas/Home/SettingsButton");
  }
  bool Shown(const std::string& icon) const { return w.Find(kPanel + icon).ActiveSelf(); }
  // The icons as "S A": the sound mark and the all-sound icon pair, checked to be exclusive.
  std::string Icons() const {
    EXPECT_NE(Shown("SoundAllButton/MuteSoundAll"), Shown("SoundAllButton/UnMuteSoundAll"));
    return std::string(Shown("SoundButton/MuteSound") ? "S" : "-") + (Shown("SoundAllButton/MuteSoundAll") ? "A" : "-");
  }
  std::string Stored() const { return std::string(w.data->IsMuteSound() ? "S" : "-") + (w.data->IsMuteSoundAll() ? "A" : "-"); }
  // What is audible as "C M": the click sound and the music.
  std::string Audible() const {
    return std::string(w.audio->Source(AUDIOS::TOUCH_UI1).Mute() ? "-" : "C") +
           (w.audio->Source(AUDIOS::UI_BACKGROUND).Mute() ? "-" : "M");
  }
};

TEST(SettingsController, OpensShowingTheStoredSwitches) {
  struct Case {
    bool sound, all;
    const char* icons;
  };
  for (Case c : {Case{false, false, "--"}, Case{true, false, "S-"}, Case{false, true, "-A"}, Case{true, true, "SA"}}) {
    SCOPED_TRACE(c.icons);
    SettingsRun run(c.sound, c.all);
    EXPECT_EQ(run.Icons(), c.icons);
  }
}

// Each tap flips the stored switch through the sound player; the icons follow the stored value
// and a second tap brings both back.
TEST(SettingsController, TapsFlipTheStoredSwitchesAndTheIconsFollow) {
  struct Case {
    bool sound, all;
    const char* control;
    const char* after;         // stored switches and icons after one tap
    const char* audibleAfter;  // click and music after one tap
  };
  const Case cases[] = {
      {false, false, "SoundButton", "S-", "C-"},
      {false, false, "SoundAllButton", "-A", "--"},
      {true, false, "SoundAllButton", "SA", "--"},
      {true, true, "SoundAllButton", "S-", "C-"},
      {false, true, "SoundButton", "SA", "--"},  // stored, but nothing changes audibly
      {true, true, "SoundButton", "-A", "--"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.control) + " from " + (c.sound ? "S" : "-") + (c.all ? "A" : "-"));
    SettingsRun run(c.sound, c.all);
    const std::string before = run.Stored();
    const std::string audibleBefore = run.Audible();
    run.w.Tap(kPanel + std::string(c.control));
    EXPECT_EQ(run.Stored(), c.after);
    EXPECT_EQ(run.Icons(), c.after);
    EXPECT_EQ(run.Audible(), c.audibleAfter);
    run.w.Tap(kPanel + std::string(c.control));
    EXPECT_EQ(run.Stored(), before);
    EXPECT_EQ(run.Icons(), before);
    EXPECT_EQ(run.Audible(), audibleBefore);
  }
}

}  // namespace

// Reduced motion beside the sound switches: off by default, stored as 1 or 0 under its own key,
// the mark follows it, and it leaves the sound switches alone.
TEST(SettingsController, ReducedMotionIsOffByDefaultAndEachTapFlipsItsStoredValue) {
  {
    SettingsRun run(false, false);
    EXPECT_FALSE(run.w.data->IsReducedMotion());
    EXPECT_FALSE(run.Shown("MotionButton/MotionOn"));
    for (int value : {1, 0}) {
      run.w.Tap(std::string(kPanel) + "MotionButton");
      EXPECT_EQ(run.w.store->GetInt("IS_REDUCED_MOTION", -1), value);
      EXPECT_EQ(run.Shown("MotionButton/MotionOn"), value == 1);
      EXPECT_EQ(run.Stored(), "--");
    }
  }
  SettingsRun reopened(false, false, true);
  EXPECT_TRUE(reopened.Shown("MotionButton/MotionOn")) << "opens showing the stored setting";
}
