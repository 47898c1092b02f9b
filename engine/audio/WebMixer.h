#pragma once
#include <deque>
#include <map>
#include <string>
#include <vector>
#include <memory>
#include <cstddef>

#include "engine/audio/ClipLibrary.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/NullMixer.h"

namespace eng {

// Sound in a browser through WebAudio: one buffer source a playing channel, through the channel's
// own gain node. Play state, volume, mute and position are a NullMixer's (so every backend answers
// alike); the sources follow it: a muted channel plays on at gain 0 and so keeps its position,
// and a paused one stops its source and starts a new one at the held position on Resume.
//
// Browsers hold an audio context suspended until the page is tapped; the first tap (or key)
// resumes it. Clips started before that are not heard, except loops, which sound from then on.
// A page that goes hidden suspends the context at once, in the browser's event (a hidden page
// gets no frames), and showing again resumes it.
//
// Clips are made into WebAudio buffers ahead of their first play: PrepareAhead queues them, and
// they are made in slices of a few milliseconds of the page's time between its frames (a clip
// rendered in parts, then handed over a stretch at a time), so no play waits for a render and no
// frame waits long for the sound. A clip played before it is made is finished at once.
class WebMixer final : public Mixer {
 public:
  // Throws std::runtime_error when the browser has no WebAudio.
  WebMixer();
  ~WebMixer() override;
  WebMixer(const WebMixer&) = delete;
  WebMixer& operator=(const WebMixer&) = delete;

  Channel AllocateChannel() override;
  void ReleaseChannel(Channel ch) override;
  void Play(Channel ch, std::shared_ptr<const AudioClip> clip, bool loop, float volume) override;
  void Stop(Channel ch) override;
  void Pause(Channel ch) override;
  void Resume(Channel ch) override;
  void SetVolume(Channel ch, float volume) override;
  void SetMuted(Channel ch, bool muted) override;
  bool IsPlaying(Channel ch) const override { return state_.IsPlaying(ch); }
  bool IsPaused(Channel ch) const override { return state_.IsPaused(ch); }
  float Position(Channel ch) const override { return state_.Position(ch); }
  float Gain(Channel ch) const override { return state_.Gain(ch); }
  void Advance(float dt) override;

  // Queues the library's clips to be made ahead.
  void PrepareAhead(const ClipLibrary& clips);

 private:
  struct Voice {
    int buffer = -1;  // the clip's WebAudio buffer, -1 for none
    bool loop = false;
  };
  // A clip on its way to a WebAudio buffer.
  struct Making {
    std::shared_ptr<const AudioClip> clip;
    int buffer = -1;    // made once the samples are
    size_t filled = 0;  // frames handed over so far
  };
  // The clip's buffer, made ahead or else on its first play (finished then).
  int BufferOf(const std::shared_ptr<const AudioClip>& clip);
  // Takes `m` on by about `work` samples' worth; true once its buffer is complete (and listed).
  bool MakePart(Making& m, size_t work);
  // One slice of making ahead (a page timer's callback), and the timer for the next one.
  static void MakeAheadSlice(void* self);
  void ScheduleSlice();
  void StartSource(Channel ch);

  NullMixer state_;
  std::deque<Making> ahead_;
  long slice_ = 0;  // the page timer of the next slice, 0 for none
  std::map<const AudioClip*, std::pair<std::shared_ptr<const AudioClip>, int>> buffers_;
  std::map<Channel, Voice> voices_;
};

}  // namespace eng
