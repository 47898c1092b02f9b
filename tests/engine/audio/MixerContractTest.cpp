// Both backends must answer alike: every case here runs on the null mixer and on SDL_mixer.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>

#include "engine/audio/NullMixer.h"
#include "engine/audio/SdlMixer.h"
#include "tests/engine/audio/ToneClip.h"

namespace eng {
namespace {

// Gives each case a new mixer with one allocated channel and a 1 s clip. The mixer is held through
// the Mixer interface, so a case cannot depend on which backend it got.
template <class M>
class MixerContract : public ::testing::Test {
 protected:
  MixerContract() {
    // Has to come before the mixer is made, since SDL reads the variable when it starts audio. The
    // final 0 keeps a driver already chosen in the environment.
    if constexpr (std::is_same_v<M, SdlMixer>) setenv("SDL_AUDIODRIVER", "dummy", 0);
    mixer = std::make_unique<M>();
    ch = mixer->AllocateChannel();
  }
  std::unique_ptr<Mixer> mixer;
  Mixer::Channel ch = -1;
  std::shared_ptr<const AudioClip> clip = test::ToneClip("tone", 1.0);
};

using Backends = ::testing::Types<NullMixer, SdlMixer>;
TYPED_TEST_SUITE(MixerContract, Backends);

// Used for positions in seconds and for gains; as a time it is about 4 frames at 44100 Hz.
constexpr float kEps = 1e-4f;

TYPED_TEST(MixerContract, PlayStartsFromTheBeginningAndRestartsAPlayingChannel) {
  // The fixture is a template, so its members are reachable only through this->.
  Mixer& m = *this->mixer;
  m.Play(this->ch, this->clip, false, 1);
  m.Advance(0.3f);
  EXPECT_NEAR(m.Position(this->ch), 0.3f, kEps);
  // The second Play replaces both the position and the volume of the first without a Stop in
  // between.
  m.Play(this->ch, this->clip, false, 0.5f);
  EXPECT_TRUE(m.IsPlaying(this->ch));
  EXPECT_NEAR(m.Position(this->ch), 0.0f, kEps);
  EXPECT_NEAR(m.Gain(this->ch), 0.5f, kEps);
  m.Advance(0.1f);
  EXPECT_NEAR(m.Position(this->ch), 0.1f, kEps);
}

TYPED_TEST(MixerContract, MuteSilencesButKeepsPlayingAndAdvancing) {
  Mixer& m = *this->mixer;
  m.Play(this->ch, this->clip, false, 0.8f);
  m.Advance(0.1f);
  m.SetMuted(this->ch, true);
  m.Advance(0.15f);
  EXPECT_TRUE(m.IsPlaying(this->ch));
  EXPECT_NEAR(m.Position(this->ch), 0.25f, kEps);
  EXPECT_EQ(m.Gain(this->ch), 0.0f);

  m.Play(this->ch, this->clip, false, 0.8f);  // playing keeps the channel's mute
  EXPECT_EQ(m.Gain(this->ch), 0.0f);
  m.Advance(0.25f);
  m.SetMuted(this->ch, false);
  EXPECT_NEAR(m.Gain(this->ch), 0.8f, kEps);
  EXPECT_TRUE(m.IsPlaying(this->ch));
  // Counted from the second Play, which restarted the clip: the 0.25 s before it are gone, and the
  // 0.25 s advanced while muted count in full.
  EXPECT_NEAR(m.Position(this->ch), 0.25f, kEps);
}

TYPED_TEST(MixerContract, PauseHoldsThePositionUntilResumeOrPlay) {
  Mixer& m = *this->mixer;
  m.Play(this->ch, this->clip, false, 1);
  m.Advance(0.2f);
  m.Pause(this->ch);
  m.Advance(5.0f);  // far past the clip's end: a paused channel neither moves nor ends
  EXPECT_FALSE(m.IsPlaying(this->ch));
  EXPECT_TRUE(m.IsPaused(this->ch));
  EXPECT_NEAR(m.Position(this->ch), 0.2f, kEps);
  m.Resume(this->ch);
  m.Advance(0.1f);
  EXPECT_TRUE(m.IsPlaying(this->ch));
  EXPECT_NEAR(m.Position(this->ch), 0.3f, kEps);

  m.Pause(this->ch);
  // Play on a paused channel clears the pause and starts over at 0, where Resume would have gone
  // on from 0.3 s.
  m.Play(this->ch, this->clip, false, 1);
  EXPECT_TRUE(m.IsPlaying(this->ch));
  EXPECT_FALSE(m.IsPaused(this->ch));
  EXPECT_NEAR(m.Position(this->ch), 0.0f, kEps);
}

TYPED_TEST(MixerContract, PauseAndResumeDoNothingOnAStoppedChannel) {
  Mixer& m = *this->mixer;
  // The channel is newly allocated and has not played, so there is nothing to hold or continue.
  m.Pause(this->ch);
  EXPECT_FALSE(m.IsPaused(this->ch));
  m.Resume(this->ch);
  EXPECT_FALSE(m.IsPlaying(this->ch));
}

TYPED_TEST(MixerContract, AClipEndsAtItsEndUnlessItLoops) {
  struct Case {
    bool loop;
    float advance;
    bool playing;
    float position;
  };
  // Reaching the end exactly, at 1.0 s, already counts as ended and puts the position back to 0. A
  // looping clip advanced by 2.5 s passes its end twice and stands at 0.5 s.
  for (Case c :
       {Case{false, 0.999f, true, 0.999f}, Case{false, 1.0f, false, 0.0f}, Case{false, 1.3f, false, 0.0f},
        Case{true, 1.3f, true, 0.3f}, Case{true, 2.5f, true, 0.5f}}) {
    SCOPED_TRACE(testing::Message() << "loop " << c.loop << ", advance " << c.advance);
    Mixer& m = *this->mixer;
    // The channel is shared by all the cases, so each one relies on Play to discard what the
    // previous one left.
    m.Play(this->ch, this->clip, c.loop, 1);
    m.Advance(c.advance);
    EXPECT_EQ(m.IsPlaying(this->ch), c.playing);
    EXPECT_NEAR(m.Position(this->ch), c.position, kEps);
  }
}

TYPED_TEST(MixerContract, StopRewindsAndStays) {
  Mixer& m = *this->mixer;
  m.Play(this->ch, this->clip, true, 1);
  m.Advance(0.4f);
  m.Pause(this->ch);
  // Stop must clear the pause as well. The clip loops, so if it were still running, the next
  // Advance would leave a position above 0.
  m.Stop(this->ch);
  m.Advance(0.4f);
  EXPECT_FALSE(m.IsPlaying(this->ch));
  EXPECT_FALSE(m.IsPaused(this->ch));
  EXPECT_EQ(m.Position(this->ch), 0.0f);
}

TYPED_TEST(MixerContract, ChannelsAreIndependent) {
  Mixer& m = *this->mixer;
  const Mixer::Channel other = m.AllocateChannel();
  ASSERT_NE(other, this->ch);
  m.Play(this->ch, this->clip, false, 1);
  m.Advance(0.2f);
  // Starts 0.2 s after the first clip, so the 0.6 s advance takes the first to 0.8 s and runs this
  // one past its end.
  m.Play(other, test::ToneClip("short", 0.5), false, 1);
  m.SetMuted(other, true);
  m.Advance(0.6f);
  EXPECT_NEAR(m.Position(this->ch), 0.8f, kEps);
  EXPECT_EQ(m.Gain(this->ch), 1.0f);
  EXPECT_FALSE(m.IsPlaying(other));  // its 0.5 s clip ended
}

TYPED_TEST(MixerContract, AReleasedChannelIsGoneAndItsNumberComesBackFresh) {
  Mixer& m = *this->mixer;
  // Leaves the channel muted, quiet and looping, so anything carried over to its next owner would
  // show below.
  m.SetMuted(this->ch, true);
  m.SetVolume(this->ch, 0.3f);
  m.Play(this->ch, this->clip, true, 0.3f);
  m.ReleaseChannel(this->ch);
  // Between release and the next allocation the number is invalid, and using it throws.
  EXPECT_THROW(m.IsPlaying(this->ch), std::out_of_range);
  const Mixer::Channel again = m.AllocateChannel();
  EXPECT_EQ(again, this->ch);
  EXPECT_FALSE(m.IsPlaying(again));
  EXPECT_EQ(m.Gain(again), 1.0f);  // unmuted at full volume
}

TYPED_TEST(MixerContract, BadArgumentsAreRejectedAndChangeNothing) {
  Mixer& m = *this->mixer;
  // Sets a known state of playing, 0.2 s in, at gain 0.5; the last three checks expect it
  // untouched by all the refused calls.
  m.Play(this->ch, this->clip, false, 0.5f);
  m.Advance(0.2f);
  const float nan = std::numeric_limits<float>::quiet_NaN();
  EXPECT_THROW(m.Play(this->ch, nullptr, false, 1), std::invalid_argument);
  EXPECT_THROW(m.Play(this->ch, this->clip, false, 1.5f), std::invalid_argument);
  EXPECT_THROW(m.SetVolume(this->ch, -0.1f), std::invalid_argument);
  // NaN compares false with both bounds, so a check that only asks whether the value is below 0 or
  // above 1 would let it through.
  EXPECT_THROW(m.SetVolume(this->ch, nan), std::invalid_argument);
  EXPECT_THROW(m.Advance(-0.1f), std::invalid_argument);
  EXPECT_THROW(m.Advance(nan), std::invalid_argument);
  // One channel is allocated, so a number 7 above it belongs to none.
  EXPECT_THROW(m.Play(this->ch + 7, this->clip, false, 1), std::out_of_range);
  EXPECT_THROW(m.Stop(-1), std::out_of_range);
  EXPECT_TRUE(m.IsPlaying(this->ch));
  EXPECT_NEAR(m.Position(this->ch), 0.2f, kEps);
  EXPECT_NEAR(m.Gain(this->ch), 0.5f, kEps);
}

}  // namespace
}  // namespace eng
