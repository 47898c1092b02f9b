/*
 * Drives the sound player in a fresh world per case and checks which sources are muted, what its
 * calls return, what reaches the store and which trace lines come out. The set-up order matters:
 * data first, then the two mute switches written to the store, then the player, because the player
 * applies the stored switches while it is being built. The mute tests then compare what is audible
 * with a small expected pair, and the later tests hold a single source and follow its time, loop
 * and volume.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/audio/AudioSource.h"
#include "game/const/Common.h"
#include "tests/game/PlayWorld.h"

namespace {

using AUDIOS = Const::Common::AUDIOS;
using game_test::OwnFolder;
using game_test::PlayWorld;

// Counts the members on the premise that they run from 0 without gaps and that this one is last.
// The loop below walks this range, and the bad-call test uses the count itself as the first value
// out of range.
constexpr int kMembers = static_cast<int>(AUDIOS::WIN_POPUP_ADDED) + 1;

// What can be heard: the click source's mute flag and the one every other source shares.
struct Audible {
  bool clickMuted;
  bool othersMuted;
  friend bool operator==(const Audible&, const Audible&) = default;
};

// Folds all mute flags into two. PASS stands for the group: each source but the click is compared
// with it, and one that differs fails the test by name while the walk goes on.
Audible Observe(const AudioController& audio) {
  bool others = audio.Source(AUDIOS::PASS).Mute();
  for (int i = 0; i < kMembers; ++i) {
    auto member = static_cast<AUDIOS>(i);
    if (member != AUDIOS::TOUCH_UI1) {
      EXPECT_EQ(audio.Source(member).Mute(), others) << "source " << Const::Name(member);
    }
  }
  return {audio.Source(AUDIOS::TOUCH_UI1).Mute(), others};
}

// Writes the switches straight into the store as 1 or 0, without the player's toggles, so it has
// an effect on sound only when called before the player is added.
void StoreSwitches(PlayWorld& g, bool sound, bool all) {
  g.store().SetInt(Const::Common::IS_MUTE_SOUND, sound ? 1 : 0);
  g.store().SetInt(Const::Common::IS_MUTE_SOUND_ALL, all ? 1 : 0);
}

TEST(AudioController, SetupAppliesBothStoredSwitches) {
  struct Case {
    bool sound, all;
    Audible expected;
  };
  // The click is muted by the all switch alone; the others are muted by either switch.
  const Case cases[] = {
      {false, false, {false, false}},
      {true, false, {false, true}},  // the click stays audible under the sound switch
      {false, true, {true, true}},
      {true, true, {true, true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "sound " << c.sound << " all " << c.all);
    PlayWorld g(OwnFolder());
    g.AddData();
    StoreSwitches(g, c.sound, c.all);
    AudioController& audio = g.AddAudio();
    EXPECT_EQ(Observe(audio), c.expected);
    EXPECT_TRUE(g.world.IsPersistent(audio.object()));
  }
}

// The toggles return the new value of their own switch, not whether anything became audible. In
// the second case sound goes from off to on and returns true while all sources stay silent;
// clearing all then returns false and frees only the click, since the sound switch is still set.
TEST(AudioController, TogglesStoreFirstAndChangeOnlyWhatTheirSwitchGoverns) {
  enum class Toggle { Sound, All };
  struct Step {
    Toggle toggle;
    bool returned;
    Audible after;
  };
  struct Case {
    const char* name;
    bool sound, all;
    std::vector<Step> steps;
  };
  const Case cases[] = {
      {"both set, clear all then sound", true, true,
       {{Toggle::All, false, {false, true}}, {Toggle::Sound, false, {false, false}}}},
      {"sound toggled under all keeps silence, clearing all honours it", false, true,
       {{Toggle::Sound, true, {true, true}}, {Toggle::All, false, {false, true}}}},
      {"from clear: sound, all, all again", false, false,
       {{Toggle::Sound, true, {false, true}}, {Toggle::All, true, {true, true}}, {Toggle::All, false, {false, true}}}},
      {"from clear: all, then sound under it, then all", false, false,
       {{Toggle::All, true, {true, true}}, {Toggle::Sound, true, {true, true}}, {Toggle::All, false, {false, true}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlayWorld g(OwnFolder());
    Data& data = g.AddData();
    StoreSwitches(g, c.sound, c.all);
    AudioController& audio = g.AddAudio();
    // The test's own copy of both switches, carried from step to step.
    bool sound = c.sound, all = c.all;
    for (size_t i = 0; i < c.steps.size(); ++i) {
      SCOPED_TRACE(testing::Message() << "step " << i);
      const Step& s = c.steps[i];
      bool returned = s.toggle == Toggle::Sound ? audio.ToggleSound() : audio.ToggleSoundAll();
      // A reference to one of the two copies, so flipping it leaves the other as it was and the
      // checks below also catch a toggle that touches the wrong switch.
      bool& flipped = s.toggle == Toggle::Sound ? sound : all;
      flipped = !flipped;
      EXPECT_EQ(returned, s.returned);
      EXPECT_EQ(Observe(audio), s.after);
      EXPECT_EQ(data.IsMuteSound(), sound);
      EXPECT_EQ(data.IsMuteSoundAll(), all);
      // Read from the store as well as from the data object, so a change held only in memory would
      // fail.
      EXPECT_EQ(g.store().GetInt(Const::Common::IS_MUTE_SOUND), sound ? 1 : 0);
      EXPECT_EQ(g.store().GetInt(Const::Common::IS_MUTE_SOUND_ALL), all ? 1 : 0);
    }
  }
}

// Observe cannot serve here, because it takes PASS as the pattern for the muted group and PASS is
// the exception in this test.
TEST(AudioController, ClickSourceIsFoundByClipNameNotByPosition) {
  PlayWorld g(OwnFolder());
  g.AddData();
  StoreSwitches(g, true, false);
  auto clips = PlayWorld::SynthClipNames();
  // Puts the click's clip into the PASS slot and the other way round. With only the sound switch
  // set, the exemption must follow the clip to its new slot.
  std::swap(clips[static_cast<size_t>(AUDIOS::TOUCH_UI1)], clips[static_cast<size_t>(AUDIOS::PASS)]);
  AudioController& audio = g.AddAudio(clips);
  EXPECT_FALSE(audio.Source(AUDIOS::PASS).Mute());  // holds "TouchUI1"
  EXPECT_TRUE(audio.Source(AUDIOS::TOUCH_UI1).Mute());
}

TEST(AudioController, PlayRestartsAndOverwritesLoopAndVolume) {
  PlayWorld g(OwnFolder());
  g.AddData();
  AudioController& audio = g.AddAudio();
  // One reference is held throughout, so the checks also show that a second Play reuses the same
  // source.
  eng::AudioSource& fly = audio.Source(AUDIOS::FLY);
  audio.Play(AUDIOS::FLY, true, 0.3f);
  g.Run(0.5);
  EXPECT_NEAR(fly.Time(), 0.5f, 0.02f);
  // Differs from the first call in both loop and volume, so a value left over from that call would
  // show.
  audio.Play(AUDIOS::FLY, false, 1);
  EXPECT_TRUE(fly.IsPlaying());
  EXPECT_FLOAT_EQ(fly.Time(), 0);
  EXPECT_FALSE(fly.Loop());
  EXPECT_FLOAT_EQ(fly.Volume(), 1);
  audio.Pause(AUDIOS::FLY);
  EXPECT_TRUE(fly.IsPaused());
  audio.Stop(AUDIOS::FLY);
  EXPECT_FALSE(fly.IsPlaying());

  auto events = g.EventFields("audio");
  // Must stop the test on a mismatch, since the lines below index four entries.
  ASSERT_EQ(events.size(), 4u);
  // Compared as text, so key order and number format count too. 0.3f widened to double is not
  // exactly 0.3, so the trace has to write the shorter value.
  EXPECT_EQ(events[0].dump(), R"({"op":"play","clip":"FLY","loop":true,"volume":0.3,"muted":false})");
  EXPECT_EQ(events[1].dump(), R"({"op":"play","clip":"FLY","loop":false,"volume":1.0,"muted":false})");
  EXPECT_EQ(events[2].dump(), R"({"op":"pause","clip":"FLY"})");
  EXPECT_EQ(events[3].dump(), R"({"op":"stop","clip":"FLY"})");
}

// Muting must not hold back playback: after one second of silence the music is heard from about
// 1.0, not from its start.
TEST(AudioController, MutedMusicPlaysOnSilentlyAndIsHeardWhereItHasGot) {
  PlayWorld g(OwnFolder());
  g.AddData();
  StoreSwitches(g, true, false);
  AudioController& audio = g.AddAudio();
  audio.Play(AUDIOS::IN_GAME_BACKGROUND, true, 0.1f);
  eng::AudioSource& music = audio.Source(AUDIOS::IN_GAME_BACKGROUND);
  EXPECT_TRUE(music.IsPlaying());
  EXPECT_TRUE(music.Mute());
  g.Run(1.0);
  EXPECT_FALSE(audio.ToggleSound());
  EXPECT_FALSE(music.Mute());
  EXPECT_NEAR(music.Time(), 1.0f, 0.02f);
}

TEST(AudioController, BadCallsChangeNothing) {
  PlayWorld g(OwnFolder());
  g.AddData();
  AudioController& audio = g.AddAudio();
  EXPECT_THROW(audio.Play(static_cast<AUDIOS>(kMembers), false, 1), std::out_of_range);
  EXPECT_THROW(audio.Stop(static_cast<AUDIOS>(-1)), std::out_of_range);
  // Loop true and volume 1.5 both differ from the values expected below, so a call that set either
  // one before throwing would be noticed.
  EXPECT_THROW(audio.Play(AUDIOS::DOOR, true, 1.5f), std::invalid_argument);
  eng::AudioSource& door = audio.Source(AUDIOS::DOOR);
  EXPECT_FALSE(door.IsPlaying());
  EXPECT_FALSE(door.Loop());
  EXPECT_FLOAT_EQ(door.Volume(), 1);
  EXPECT_TRUE(g.EventFields("audio").empty());
}

// A list of the wrong length is reported at the array itself, a bad entry at its index: the empty
// name at 5 gives /audioClips/5. Each list is a separate copy of the full one, so it carries a
// single fault.
TEST(AudioController, ClipListMustNameOneKnownClipPerMember) {
  auto full = PlayWorld::SynthClipNames();
  auto shortList = full;
  shortList.pop_back();
  auto withEmpty = full;
  withEmpty[5] = "";
  auto withUnknown = full;
  withUnknown[7] = "NoSuchClip";
  struct Case {
    std::vector<std::string> clips;
    const char* pointer;
  };
  const Case cases[] = {{shortList, "/audioClips"}, {withEmpty, "/audioClips/5"}, {withUnknown, "/audioClips/7"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pointer);
    PlayWorld g(OwnFolder());
    g.AddData();
    try {
      g.AddAudio(c.clips);
      // Reached only when no exception was thrown.
      ADD_FAILURE() << "the clip list was accepted";
    } catch (const eng::ContentError& e) {
      EXPECT_EQ(e.pointer, c.pointer) << e.what();
    }
    // The object exists even though its set-up failed, but it must hold no source: a rejected list
    // leaves no half-built player.
    eng::Object* audio = g.world.Find("Audio");
    ASSERT_NE(audio, nullptr);
    EXPECT_EQ(audio->GetComponent<eng::AudioSource>(), nullptr);
  }
}

}  // namespace
