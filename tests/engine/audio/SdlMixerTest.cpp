// What reaches SDL_mixer itself; the shared play-state rules are in MixerContractTest.
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/audio/SdlMixer.h"
#include "tests/engine/audio/ToneClip.h"

namespace eng {
namespace {

class SdlMixerTest : public ::testing::Test {
 protected:
  // This runs before the first fixture object exists, so the driver is set before the mixer member
  // is constructed. The last argument 0 keeps a driver that the environment already names.
  static void SetUpTestSuite() { setenv("SDL_AUDIODRIVER", "dummy", 0); }
  SdlMixer mixer;
};

TEST_F(SdlMixerTest, DeviceChannelFollowsPlayMutePauseAndStop) {
  const Mixer::Channel ch = mixer.AllocateChannel();
  mixer.Play(ch, test::ToneClip("tone", 1.0), false, 0.5f);
  EXPECT_EQ(Mix_Playing(ch), 1);
  // A volume of -1 asks without changing anything. SDL_mixer's full volume is 128, so 0.5 gives
  // 64.
  EXPECT_EQ(Mix_Volume(ch, -1), 64);

  mixer.SetMuted(ch, true);
  EXPECT_EQ(Mix_Volume(ch, -1), 0);
  EXPECT_EQ(Mix_Playing(ch), 1) << "mute must not halt the channel";
  mixer.SetMuted(ch, false);
  EXPECT_EQ(Mix_Volume(ch, -1), 64);

  mixer.Pause(ch);
  EXPECT_EQ(Mix_Paused(ch), 1);
  mixer.Resume(ch);
  EXPECT_EQ(Mix_Paused(ch), 0);
  // Mix_Playing also reports 1 for a paused channel, so only the Mix_Paused check below can show
  // that Play cleared the pause.
  mixer.Pause(ch);
  mixer.Play(ch, test::ToneClip("tone", 1.0), false, 1);
  EXPECT_EQ(Mix_Paused(ch), 0) << "play restarts a paused channel";
  EXPECT_EQ(Mix_Playing(ch), 1);

  mixer.Stop(ch);
  EXPECT_EQ(Mix_Playing(ch), 0);
}

TEST_F(SdlMixerTest, GameTimeEndsAClipOnTheDevice) {
  const Mixer::Channel ch = mixer.AllocateChannel();
  mixer.Play(ch, test::ToneClip("tone", 1.0), false, 1);
  // Game time passes the 1.0 second clip at once, with no real waiting, so the device channel must
  // be halted by the mixer and not by the clip running out.
  mixer.Advance(1.2f);
  EXPECT_EQ(Mix_Playing(ch), 0);
}

TEST_F(SdlMixerTest, ClipsAreConvertedToTheDeviceFormat) {
  int rate = 0, channels = 0;
  Uint16 format = 0;
  ASSERT_NE(Mix_QuerySpec(&rate, &format, &channels), 0);
  // The sample size is in bits: 16-bit stereo gives 2 * 16 / 8 = 4 bytes per frame.
  const int bytesPerFrame = channels * SDL_AUDIO_BITSIZE(format) / 8;
  for (int clipChannels : {1, 2}) {
    SCOPED_TRACE(clipChannels);
    const Mixer::Channel ch = mixer.AllocateChannel();
    mixer.Play(ch, test::ToneClip("tone" + std::to_string(clipChannels), 0.5, clipChannels), true, 1);
    Mix_Chunk* chunk = Mix_GetChunk(ch);
    ASSERT_NE(chunk, nullptr);
    // Half a second at the device rate, in the device's frame size.
    EXPECT_NEAR(static_cast<double>(chunk->alen) / bytesPerFrame, rate * 0.5, rate * 0.01);
  }
}

TEST_F(SdlMixerTest, DeviceChannelsGrowWithTheSources) {
  Mixer::Channel last = -1;
  // SDL_mixer opens with 8 channels by default, so 40 sources need more. Channels count from 0,
  // hence last + 1 below.
  for (int i = 0; i < 40; ++i) last = mixer.AllocateChannel();
  EXPECT_GE(Mix_AllocateChannels(-1), last + 1);
  mixer.Play(last, test::ToneClip("tone", 0.2), false, 1);
  EXPECT_EQ(Mix_Playing(last), 1);
}

// The fixture's own mixer is already open here.
TEST_F(SdlMixerTest, OnlyOneMayBeOpen) { EXPECT_THROW(SdlMixer second, std::logic_error); }

}  // namespace
}  // namespace eng
