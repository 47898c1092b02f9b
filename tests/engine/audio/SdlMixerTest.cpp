// What reaches SDL_mixer itself; the shared play-state rules are in MixerContractTest.
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/SdlMixer.h"
#include "tests/engine/audio/ToneClip.h"

namespace eng {
namespace {

// Each test gets a new mixer, destroyed with its fixture, which matters because two can't be open
// at once. The suite's set-up runs before the first fixture exists, so the driver is chosen before
// the mixer is built; the final 0 keeps a driver already set in the environment.
class SdlMixerTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { setenv("SDL_AUDIODRIVER", "dummy", 0); }
  SdlMixer mixer;
};

TEST_F(SdlMixerTest, DeviceChannelFollowsPlayMutePauseAndStop) {
  // The mixer's channel number is used directly as SDL_mixer's. A volume of -1 asks without
  // setting, and 0.5 of SDL_mixer's full 128 is 64.
  const Mixer::Channel ch = mixer.AllocateChannel();
  mixer.Play(ch, test::ToneClip("tone", 1.0), false, 0.5f);
  EXPECT_EQ(Mix_Playing(ch), 1);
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
  // No real second passes here: game time alone outruns the clip's 1.0 s, so the mixer itself has
  // to halt the device channel.
  mixer.Advance(1.2f);
  EXPECT_EQ(Mix_Playing(ch), 0);
}

TEST_F(SdlMixerTest, ClipsAreConvertedToTheDeviceFormat) {
  int rate = 0, channels = 0;
  Uint16 format = 0;
  ASSERT_NE(Mix_QuerySpec(&rate, &format, &channels), 0);
  // Chunk lengths are in bytes. 16-bit stereo makes 2 * 16 / 8 = 4 bytes a frame, so half a second
  // at 44100 Hz is 22050 frames, with 441 either way allowed.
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

// Each sound is held once: a clip in the device's format plays from its own samples, any other
// from its conversion alone (its samples made for it and not kept).
TEST_F(SdlMixerTest, ASoundIsHeldOnceInTheDeviceFormat) {
  int rate = 0, channels = 0;
  Uint16 format = 0;
  ASSERT_NE(Mix_QuerySpec(&rate, &format, &channels), 0);
  // The exact checks below need a 16-bit stereo device at the clips' rate; with another format the
  // stereo clip would have to be converted as well.
  if (rate != AudioClip::kSampleRate || format != AUDIO_S16SYS || channels != 2)
    GTEST_SKIP() << "the device is not in the clips' stereo format";
  // Three frames of samples 100, 200, 300 and so on, made when asked for, so IsRendered() tells
  // whether the clip holds its own samples.
  auto lazy = [](const std::string& name, int clipChannels) {
    return std::make_shared<const AudioClip>(name, clipChannels, 3, [clipChannels] {
      std::vector<int16_t> s;
      for (int i = 0; i < 3 * clipChannels; ++i) s.push_back(static_cast<int16_t>(100 * (i + 1)));
      return s;
    });
  };
  const auto mono = lazy("mono", 1), stereo = lazy("stereo", 2);
  const Mixer::Channel a = mixer.AllocateChannel(), b = mixer.AllocateChannel();
  mixer.Play(a, mono, false, 1);
  mixer.Play(b, stereo, false, 1);

  const Mix_Chunk* converted = Mix_GetChunk(a);
  ASSERT_NE(converted, nullptr);
  ASSERT_EQ(converted->alen, 3u * 2 * sizeof(int16_t));
  const auto* pcm = reinterpret_cast<const int16_t*>(converted->abuf);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(pcm[2 * i], pcm[2 * i + 1]);
    EXPECT_NEAR(pcm[2 * i], 100 * (i + 1), 1);  // SDL converts through floats
  }
  EXPECT_FALSE(mono->IsRendered()) << "the mono samples are kept beside their conversion";
  ASSERT_NE(Mix_GetChunk(b), nullptr);
  // Equal addresses, not just equal values, show that no copy was made.
  EXPECT_EQ(Mix_GetChunk(b)->abuf, reinterpret_cast<const Uint8*>(stereo->Samples().data()));
}

TEST_F(SdlMixerTest, DeviceChannelsGrowWithTheSources) {
  // 40 goes well past the 8 channels SDL_mixer starts with. Channels count from 0, so the device
  // needs at least the last number plus one; -1 below asks for the count without changing it.
  Mixer::Channel last = -1;
  for (int i = 0; i < 40; ++i) last = mixer.AllocateChannel();
  EXPECT_GE(Mix_AllocateChannels(-1), last + 1);
  mixer.Play(last, test::ToneClip("tone", 0.2), false, 1);
  EXPECT_EQ(Mix_Playing(last), 1);
}

TEST_F(SdlMixerTest, OnlyOneMayBeOpen) { EXPECT_THROW(SdlMixer second, std::logic_error); }

}  // namespace
}  // namespace eng
