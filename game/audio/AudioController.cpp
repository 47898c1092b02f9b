/*
 * Plays sounds through one AudioSource per AUDIOS member, all on this object. Awake checks the
 * clip list, adds the sources in list order and applies the mute switches. Play, Stop and Pause
 * use the enum value as an index into those sources, so audioClips must follow the order of the
 * enum. Of the two switches held in Data, one mutes everything but the click and the other mutes
 * everything.
 */
#include "game/audio/AudioController.h"

#include <spdlog/fmt/fmt.h>

#include <charconv>
#include <stdexcept>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/World.h"
#include "game/core/Data.h"

namespace {

// Right only while WIN_POPUP_ADDED is the last member and the values run from 0 without gaps.
constexpr size_t kMemberCount = static_cast<size_t>(Const::Common::AUDIOS::WIN_POPUP_ADDED) + 1;

// The shortest decimal that reads back as the same float, so the trace says 0.1 and not
// 0.10000000149011612.
double TraceValue(float v) {
  std::string text = fmt::format("{}", v);
  // Remains the result if parsing fails, as from_chars then leaves it unchanged.
  double out = v;
  std::from_chars(text.data(), text.data() + text.size(), out);
  return out;
}

}  // namespace

void AudioController::Awake() {
  // Comes first, so a bad list throws before the object is made persistent or gets any source.
  CheckClipList();
  world().DontDestroyOnLoad(object());
  for (const std::string& clip : audioClips) {
    auto* source = object().AddComponent<eng::AudioSource>();
    source->SetClip(clip);
    audioSources.emplace_back(source);
  }
  CheckMute();
}

void AudioController::CheckClipList() const {
  if (audioClips.size() != kMemberCount)
    throw std::invalid_argument("AudioController: audioClips names " + std::to_string(audioClips.size()) +
                                " clips; it needs one per AUDIOS member (" + std::to_string(kMemberCount) + ")");
  const auto& library = world().GetSystem<eng::AudioSystem>().clips();
  for (size_t i = 0; i < audioClips.size(); ++i) {
    if (audioClips[i].empty())
      throw std::invalid_argument("AudioController: audioClips entry " + std::to_string(i) + " is empty");
    if (!library.Find(audioClips[i]))
      throw std::out_of_range("AudioController: no audio clip named '" + audioClips[i] + "'");
  }
}

// Until Awake has filled audioSources, every index throws.
eng::AudioSource& AudioController::Source(AUDIOS index) const {
  auto i = static_cast<size_t>(index);
  if (static_cast<int>(index) < 0 || i >= audioSources.size())
    throw std::out_of_range("AudioController: no audio source for AUDIOS value " +
                            std::to_string(static_cast<int>(index)));
  return audioSources[i].Get();
}

// Each member has a single source, so playing it again overwrites the volume and loop setting of
// its earlier play.
void AudioController::Play(AUDIOS index, bool loop, float volumn) {
  eng::AudioSource& source = Source(index);
  source.SetVolume(volumn);
  source.SetLoop(loop);
  source.Play();
  world().trace().Write("audio", {{"op", "play"}, {"clip", Const::Name(index)}, {"loop", loop}, {"volume", TraceValue(volumn)}});
}

void AudioController::Stop(AUDIOS index) {
  Source(index).Stop();
  world().trace().Write("audio", {{"op", "stop"}, {"clip", Const::Name(index)}});
}

void AudioController::Pause(AUDIOS index) {
  Source(index).Pause();
  world().trace().Write("audio", {{"op", "pause"}, {"clip", Const::Name(index)}});
}

bool AudioController::IsClick(const eng::AudioSource& source) { return source.ClipName() == kClickClip; }

void AudioController::CheckMute() {
  bool sound = GetIsMuteSound();
  bool all = GetIsMuteSoundAll();
  for (auto& ref : audioSources) {
    eng::AudioSource& source = ref.Get();
    // With only the sound switch set, the click stays audible and the rest is muted; the all-sound
    // switch mutes both.
    source.SetMute(IsClick(source) ? all : (sound || all));
  }
}

// Changes the sources only; the stored switch is left to ToggleSound.
void AudioController::SetMuteSound(bool isMute) {
  // With everything muted by the all-sound switch the sound switch has nothing to change.
  if (GetIsMuteSoundAll()) return;
  for (auto& ref : audioSources)
    if (!IsClick(ref.Get())) ref->SetMute(isMute);
}

void AudioController::SetMuteSoundAll(bool isMute) {
  // With the sound switch set everything but the click stays muted whatever this switch says.
  bool onlyClick = GetIsMuteSound();
  // Clearing this switch while the sound switch is set therefore brings back the click alone.
  for (auto& ref : audioSources)
    if (!onlyClick || IsClick(ref.Get())) ref->SetMute(isMute);
}

// While everything is muted this still flips the stored switch, though no source changes;
// SetMuteSoundAll reads it once the all-sound switch is cleared.
bool AudioController::ToggleSound() {
  SetIsMuteSound(!GetIsMuteSound());
  bool muted = GetIsMuteSound();
  SetMuteSound(muted);
  return muted;
}

bool AudioController::ToggleSoundAll() {
  SetIsMuteSoundAll(!GetIsMuteSoundAll());
  // Read back after storing, so the sources and the returned value follow what Data holds.
  bool muted = GetIsMuteSoundAll();
  SetMuteSoundAll(muted);
  return muted;
}

// The switches are not cached here, so each query sees the current value in Data.
bool AudioController::GetIsMuteSound() const { return Data::Require().IsMuteSound(); }
bool AudioController::GetIsMuteSoundAll() const { return Data::Require().IsMuteSoundAll(); }
void AudioController::SetIsMuteSound(bool value) { Data::Require().SetIsMuteSound(value); }
void AudioController::SetIsMuteSoundAll(bool value) { Data::Require().SetIsMuteSoundAll(value); }
