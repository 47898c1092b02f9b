/*
 * Tests AudioSource inside a World whose AudioSystem plays on a NullMixer. Playback there moves
 * with the time given to world.Step, so the tests can work out the exact position to expect. A
 * source passes its volume, mute and play state on to a mixer channel it holds until it is
 * destroyed, and many checks read that channel directly. Later tests listen to the trace for play
 * and stop events, and bind sources from JSON fields as content does.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullMixer.h"
#include "engine/audio/synth/ClipSynth.h"
#include "engine/content/ContentError.h"
#include "engine/core/World.h"
#include "tests/engine/audio/ToneClip.h"

namespace eng {
namespace {

constexpr float kEps = 1e-4f;

// A world with null audio, a 1 s "Tone" and a 0.5 s "Short" clip, and one source on "Speaker".
class AudioSourceTest : public ::testing::Test {
 protected:
  // The members below are built before this body runs. The clips must be added before SetClip,
  // which throws for an unknown name on an active source.
  AudioSourceTest() {
    audio.clips().Add(test::ToneClip("Tone", 1.0));
    audio.clips().Add(test::ToneClip("Short", 0.5));
    source->SetClip("Tone");
  }
  World world;
  // The system has to be in the world before the source is added, because adding an AudioSource
  // without one throws (see NeedsAnAudioSystem).
  AudioSystem& audio = world.AddSystem<AudioSystem>(std::make_unique<NullMixer>());
  Object& speaker = world.CreateObject("Speaker");
  AudioSource* source = speaker.AddComponent<AudioSource>();
};

TEST_F(AudioSourceTest, PlayRestartsAPlayingSourceAndFramesMoveIt) {
  source->Play();
  world.Step(0.3);
  EXPECT_NEAR(source->Time(), 0.3f, kEps);
  source->Play();
  EXPECT_TRUE(source->IsPlaying());
  EXPECT_NEAR(source->Time(), 0.0f, kEps);
  world.Step(0.1);
  // Had the second Play carried on instead of restarting, this would read 0.4.
  EXPECT_NEAR(source->Time(), 0.1f, kEps);
}

TEST_F(AudioSourceTest, AMutedSourcePlaysOnSilentlyAndIsHeardWhereItGotTo) {
  source->SetVolume(0.6f);
  source->Play();
  world.Step(0.1);
  source->SetMute(true);
  world.Step(0.3);
  EXPECT_TRUE(source->IsPlaying());
  // The clock runs on while muted: 0.1 s heard and 0.3 s silent make 0.4. Only the channel's gain
  // drops to 0, and unmuting brings back the volume set before.
  EXPECT_NEAR(source->Time(), 0.4f, kEps);
  EXPECT_EQ(audio.mixer().Gain(source->Channel()), 0.0f);
  source->SetMute(false);
  EXPECT_NEAR(audio.mixer().Gain(source->Channel()), 0.6f, kEps);
  EXPECT_NEAR(source->Time(), 0.4f, kEps);
}

TEST_F(AudioSourceTest, PauseHoldsAndUnPauseContinues) {
  source->Play();
  world.Step(0.2);
  source->Pause();
  // Two seconds is longer than the whole clip, so a pause that let any time through would show.
  // IsPaused() is what tells this state from a stopped source.
  world.Step(2.0);
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_TRUE(source->IsPaused());
  EXPECT_NEAR(source->Time(), 0.2f, kEps);
  source->UnPause();
  world.Step(0.1);
  EXPECT_NEAR(source->Time(), 0.3f, kEps);
}

TEST_F(AudioSourceTest, LoopFlagDecidesWhatHappensAtTheEnd) {
  for (bool loop : {false, true}) {
    SCOPED_TRACE(loop);
    source->SetLoop(loop);
    source->Play();
    for (int i = 0; i < 12; ++i) world.Step(0.1);  // 1.2 s of a 1 s clip
    EXPECT_EQ(source->IsPlaying(), loop);
    // A looping source wraps, 1.2 - 1.0 = 0.2, while one that ran out is rewound to 0 and does not
    // stay at 1.0. The tolerance is wider as twelve steps add up their rounding.
    EXPECT_NEAR(source->Time(), loop ? 0.2f : 0.0f, 1e-3f);
  }
}

TEST_F(AudioSourceTest, StopRewinds) {
  source->Play();
  world.Step(0.5);
  source->Stop();
  // This step shows that a stopped source stays at 0 as time goes on.
  world.Step(0.5);
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_EQ(source->Time(), 0.0f);
}

TEST_F(AudioSourceTest, ANewClipStopsTheOldAndPlaysItsOwnLength) {
  source->Play();
  source->SetClip("Short");
  EXPECT_FALSE(source->IsPlaying());
  source->Play();
  // 0.6 s lies past the end of "Short" but before the end of "Tone", so a source still using the
  // old length would be playing here.
  world.Step(0.6);
  EXPECT_FALSE(source->IsPlaying());  // 0.5 s clip
  EXPECT_EQ(source->Clip()->Name(), "Short");
}

TEST_F(AudioSourceTest, BadCallsAreErrorsThatKeepTheSourceAsItWas) {
  source->SetVolume(0.4f);
  source->Play();
  // Both calls must throw before they change anything: the clip, the volume and the running
  // playback are all checked afterwards.
  EXPECT_THROW(source->SetClip("Missing"), std::out_of_range);
  EXPECT_THROW(source->SetVolume(1.5f), std::invalid_argument);
  EXPECT_EQ(source->ClipName(), "Tone");
  EXPECT_EQ(source->Volume(), 0.4f);
  EXPECT_TRUE(source->IsPlaying());

  source->SetClip("");
  EXPECT_THROW(source->Play(), std::logic_error);
}

TEST_F(AudioSourceTest, DisablingStopsAndPlayWhileInactiveDoesNothing) {
  source->Play();
  speaker.SetActive(false);
  EXPECT_FALSE(source->IsPlaying());
  // Play on an inactive object is quietly ignored, neither throwing nor waiting for the object to
  // become active.
  source->Play();
  EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, PlayOnAwakePlaysEachTimeTheSourceIsEnabled) {
  source->SetPlayOnAwake(true);
  // The fixture's source was enabled before the flag was set, so it takes a switch off and on to
  // trigger it. The second round, after 0.3 s of playback, shows that it starts again from 0.
  source->SetEnabled(false);
  source->SetEnabled(true);
  EXPECT_TRUE(source->IsPlaying());
  world.Step(0.3);
  source->SetEnabled(false);
  source->SetEnabled(true);
  EXPECT_NEAR(source->Time(), 0.0f, kEps);
}

TEST_F(AudioSourceTest, DestroyingGivesTheChannelBack) {
  // The channel is noted now because the source must not be used once its object is destroyed.
  const Mixer::Channel ch = source->Channel();
  source->SetMute(true);
  source->Play();
  world.Destroy(speaker);
  world.Step(0.1);
  AudioSource* next = world.CreateObject("Next").AddComponent<AudioSource>();
  EXPECT_EQ(next->Channel(), ch);
  EXPECT_FALSE(next->IsPlaying());
  // The old owner left the channel muted and playing. The next source must get it stopped and at
  // full gain, with nothing carried over.
  EXPECT_EQ(audio.mixer().Gain(ch), 1.0f);
}

// The sink owns its lines: the world may still write while it is torn down.
std::shared_ptr<std::vector<std::string>> SourceEvents(World& world) {
  auto lines = std::make_shared<std::vector<std::string>>();
  // Only "source" events are kept, each as object, operation and clip, such as "Robot play Short".
  // Sinks are not taken off again, so a test that calls this in a loop gets a new list each round
  // while the older sinks go on filling theirs.
  world.trace().AddSink([lines](const Trace::Fields& f) {
    if (f["ev"] == "source")
      lines->push_back(f["object"].get<std::string>() + " " + f["op"].get<std::string>() + " " +
                       f["clip"].get<std::string>());
  });
  return lines;
}

TEST_F(AudioSourceTest, DestroyDisableAndDeactivateEachStopTheVoiceOnceAndSaySo) {
  enum class End { Destroy, Disable, Deactivate };
  for (End end : {End::Destroy, End::Disable, End::Deactivate}) {
    SCOPED_TRACE(static_cast<int>(end));
    auto events = SourceEvents(world);
    Object& o = world.CreateObject("Robot");
    auto* loop = o.AddComponent<AudioSource>();
    loop->SetClip("Short");
    loop->SetLoop(true);
    loop->Play();
    const Mixer::Channel ch = loop->Channel();
    // 0.6 s is past the end of the 0.5 s clip, so only the loop keeps it playing. The stop
    // recorded below therefore comes from the chosen ending and not from the clip running out.
    world.Step(0.6);
    ASSERT_TRUE(audio.mixer().IsPlaying(ch));
    if (end == End::Destroy) world.Destroy(o);
    if (end == End::Disable) loop->SetEnabled(false);
    if (end == End::Deactivate) o.SetActive(false);
    world.Step(0.1);
    // A destroyed source is gone with its channel (see DestroyingGivesTheChannelBack).
    if (end != End::Destroy) {
      EXPECT_FALSE(audio.mixer().IsPlaying(ch));
      loop->Stop();  // nothing left to stop: no second line
    }
    EXPECT_EQ(*events, (std::vector<std::string>{"Robot play Short", "Robot stop Short"}));
    // In the other two rounds the object still exists, so it is removed here before the next round
    // makes its own "Robot".
    if (end != End::Destroy) world.Destroy(o);
    world.Step(0.1);
    events->clear();
  }
}

TEST_F(AudioSourceTest, AnOwnerThatTracesItselfSilencesTheSourceEvents) {
  auto events = SourceEvents(world);
  // The source still plays and stops as usual; only its trace lines are held back.
  source->SetTraced(false);
  source->Play();
  source->Stop();
  EXPECT_TRUE(events->empty());
}

TEST_F(AudioSourceTest, ContentFieldsBindAndWakeIntoPlayback) {
  Object& o = world.CreateObject("Music");
  // The object stays inactive until its fields are bound, so waking it finds the clip, loop,
  // volume and playOnAwake all in place and starts playback by itself.
  o.SetActive(false);
  auto* music = o.AddComponent<AudioSource>();
  BindContext ctx(nullptr, "music.json");
  BindFields(Json{{"clip", "Short"}, {"loop", true}, {"volume", 0.5}, {"mute", false}, {"playOnAwake", true}},
             *music, ctx);
  o.SetActive(true);
  EXPECT_TRUE(music->IsPlaying());
  EXPECT_TRUE(music->Loop());
  EXPECT_NEAR(audio.mixer().Gain(music->Channel()), 0.5f, kEps);
  world.Step(0.7);
  // 0.7 s into a 0.5 s loop leaves 0.2.
  EXPECT_NEAR(music->Time(), 0.2f, 1e-3f);  // looped
}

TEST_F(AudioSourceTest, BadContentNamesTheFieldOrTheClip) {
  struct Case {
    Json fields;
    const char* message;
  };
  // Each message gives the file, the path of the field and the reason. The text is compared whole,
  // so any change of wording has to be made here too.
  for (const Case& c : {Case{{{"volume", 1.5}}, "music.json: /volume: volume must be from 0 to 1"},
                        Case{{{"clip", 3}}, "music.json: /clip: expected a string"},
                        Case{{{"looping", true}}, "music.json: /looping: unknown field"}}) {
    SCOPED_TRACE(c.message);
    BindContext ctx(nullptr, "music.json");
    try {
      BindFields(c.fields, *source, ctx);
      ADD_FAILURE() << "accepted";
    } catch (const ContentError& e) {
      EXPECT_STREQ(e.what(), c.message);
    }
  }
  // The rejected 1.5 was not stored: the source still has the volume it started with.
  EXPECT_EQ(source->Volume(), 1.0f);

  Object& o = world.CreateObject("Typo");
  o.SetActive(false);
  auto* typo = o.AddComponent<AudioSource>();
  BindContext ctx(nullptr, "typo.json");
  // Binding accepts a clip name that does not exist. The name is looked up when the object wakes,
  // so the error comes from SetActive and has to name both the object and the clip.
  BindFields(Json{{"clip", "Tonee"}}, *typo, ctx);
  try {
    o.SetActive(true);
    ADD_FAILURE() << "woke with an unknown clip";
  } catch (const std::out_of_range& e) {
    EXPECT_NE(std::string(e.what()).find("'Typo'"), std::string::npos) << e.what();
    EXPECT_NE(std::string(e.what()).find("'Tonee'"), std::string::npos) << e.what();
  }
}

TEST(AudioSourceWorld, NeedsAnAudioSystem) {
  World world;
  // The error comes from adding the component, before any clip is set or played.
  EXPECT_THROW(world.CreateObject("Speaker").AddComponent<AudioSource>(), std::logic_error);
}

TEST(AudioSourceWorld, PlayingOnTheNullMixerNeverRendersAClip) {
  World world;
  auto& audio = world.AddSystem<AudioSystem>(std::make_unique<NullMixer>());
  ClipSynth::AddAll(audio.clips());
  auto* music = world.CreateObject("Music").AddComponent<AudioSource>();
  music->SetClip("InGameBackground");
  music->SetLoop(true);
  music->Play();
  // 600 steps of 1/60 s make 10 s, so the loop has wrapped once and stands near 2 s. The wider
  // tolerance below allows for rounding over that many steps.
  for (int i = 0; i < 600; ++i) world.Step(1.0 / 60);
  EXPECT_TRUE(music->IsPlaying());
  EXPECT_NEAR(music->Time(), 10.0f - music->Clip()->Duration(), 1e-2f);  // 10 s into an 8 s loop
  // Length and position come from the frame count alone, so even a looping clip can be followed
  // without making its samples.
  EXPECT_FALSE(music->Clip()->IsRendered());
}

}  // namespace
}  // namespace eng
