/*
 * Keeps audio sources indexed by AUDIOS value beside a parallel list of loop owners, and drives
 * both from the play and stop calls. Awake builds the two lists, so it must run before those
 * calls. Mute state comes from the switches stored in Data: the rule handed to the audio system
 * covers sources as they start, while the toggles walk the world's sources to change those already
 * there.
 */
#include "game/audio/AudioController.h"

#include <stdexcept>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/World.h"
#include "game/core/Data.h"
#include "game/core/Gamemanager.h"
#include "game/waves/Level.h"

namespace {

// Holds only while WIN_POPUP_ADDED is the last member and the values run from 0 without gaps; a
// member added after it must take its place here.
constexpr size_t kMemberCount = static_cast<size_t>(Const::Common::AUDIOS::WIN_POPUP_ADDED) + 1;

}  // namespace

void AudioController::Awake() {
  world().DontDestroyOnLoad(object());
  for (const std::string& clip : audioClips) {
    auto* source = object().AddComponent<eng::AudioSource>();
    source->SetTraced(false);  // "audio" events say what these sources do
    source->SetClip(clip);
    audioSources.emplace_back(source);
  }
  loopOwners.resize(audioSources.size());
  // The rule captures this, so OnDestroy has to take it back before the object is gone.
  world().GetSystem<eng::AudioSystem>().SetMuteRule([this](const eng::AudioSource& source) { return MutedBySwitches(source); });
  CheckMute();
}

void AudioController::OnDestroy() {
  if (auto* audio = world().FindSystem<eng::AudioSystem>()) audio->SetMuteRule({});
}

void AudioController::CheckClipList(const AudioController& audio, eng::BindContext& ctx) {
  auto scope = ctx.At("audioClips");
  if (audio.audioClips.size() != kMemberCount)
    ctx.Fail("names " + std::to_string(audio.audioClips.size()) + " clips; it needs one per AUDIOS member (" +
             std::to_string(kMemberCount) + ")");
  for (size_t i = 0; i < audio.audioClips.size(); ++i) {
    if (audio.audioClips[i].empty()) {
      auto entry = ctx.At(i);
      ctx.Fail("an empty clip name");
    }
    ctx.CheckName(std::to_string(i), eng::kAudioClipNames, audio.audioClips[i]);
  }
}

// Play and Stop call this before they index loopOwners, which has the same length, so the range
// check covers that access too.
eng::AudioSource& AudioController::Source(AUDIOS index) const {
  auto i = static_cast<size_t>(index);
  if (static_cast<int>(index) < 0 || i >= audioSources.size())
    throw std::out_of_range("AudioController: no audio source for AUDIOS value " +
                            std::to_string(static_cast<int>(index)));
  return audioSources[i].Get();
}

void AudioController::Play(AUDIOS index, bool loop, float volumn) {
  eng::AudioSource& source = Source(index);
  // Volume goes first: a refused value throws before the loop flag, the playback or the owner has
  // changed.
  source.SetVolume(volumn);
  source.SetLoop(loop);
  source.Play();
  loopOwners[static_cast<size_t>(index)] = LevelOwning(index, loop);
  world().trace().Write("audio", {{"op", "play"}, {"clip", Const::Name(index)}, {"loop", loop}, {"volume", eng::Trace::Number(volumn)}, {"muted", source.Mute()}});
}

void AudioController::Stop(AUDIOS index) {
  Source(index).Stop();
  loopOwners[static_cast<size_t>(index)] = {};
  world().trace().Write("audio", {{"op", "stop"}, {"clip", Const::Name(index)}});
}

// Stop empties the entry but keeps the list's length, so the walk by index stays valid. Pause
// leaves the owner in place, so a paused loop is ended here too.
void AudioController::StopLoopsOf(const eng::Object& level) {
  for (size_t i = 0; i < loopOwners.size(); ++i)
    if (loopOwners[i].get() == &level) Stop(static_cast<AUDIOS>(i));
}

eng::Ref<eng::Object> AudioController::LevelOwning(AUDIOS index, bool loop) {
  if (!loop || index == AUDIOS::IN_GAME_BACKGROUND || index == AUDIOS::UI_BACKGROUND) return {};
  Gamemanager* game = Gamemanager::Instance();
  Level* level = game ? game->CurrentLevel() : nullptr;
  if (!level || level->object().IsDestroying()) return {};
  return level->objectRef();
}

void AudioController::Pause(AUDIOS index) {
  Source(index).Pause();
  world().trace().Write("audio", {{"op", "pause"}, {"clip", Const::Name(index)}});
}

bool AudioController::IsClick(const eng::AudioSource& source) { return source.ClipName() == kClickClip; }

// With only the sound switch set, music gives true and the click false; with the all-sound switch
// set, both give true.
bool AudioController::MutedBySwitches(const eng::AudioSource& source) const {
  const bool all = GetIsMuteSoundAll();
  return IsClick(source) ? all : (GetIsMuteSound() || all);
}

void AudioController::CheckMute() {
  world().ForEach<eng::AudioSource>([this](eng::AudioSource& source) { source.SetMute(MutedBySwitches(source)); });
}

void AudioController::SetMuteSound(bool isMute) {
  // With everything muted by the all-sound switch the sound switch has nothing to change.
  if (GetIsMuteSoundAll()) return;
  world().ForEach<eng::AudioSource>([isMute](eng::AudioSource& source) {
    if (!IsClick(source)) source.SetMute(isMute);
  });
}

void AudioController::SetMuteSoundAll(bool isMute) {
  // With the sound switch set everything but the click stays muted whatever this switch says.
  const bool onlyClick = GetIsMuteSound();
  // Turning the all-sound switch off while the sound switch is set unmutes the click alone; with
  // the sound switch clear, every source follows isMute.
  world().ForEach<eng::AudioSource>([onlyClick, isMute](eng::AudioSource& source) {
    if (!onlyClick || IsClick(source)) source.SetMute(isMute);
  });
}

// Stores the flip before applying it, so a source that starts later gets the same state through
// MutedBySwitches. While the all-sound switch is on, the flip is stored and returned but changes
// no source.
bool AudioController::ToggleSound() {
  SetIsMuteSound(!GetIsMuteSound());
  bool muted = GetIsMuteSound();
  SetMuteSound(muted);
  return muted;
}

bool AudioController::ToggleSoundAll() {
  SetIsMuteSoundAll(!GetIsMuteSoundAll());
  bool muted = GetIsMuteSoundAll();
  SetMuteSoundAll(muted);
  return muted;
}

bool AudioController::GetIsMuteSound() const { return Data::Require().IsMuteSound(); }
bool AudioController::GetIsMuteSoundAll() const { return Data::Require().IsMuteSoundAll(); }
void AudioController::SetIsMuteSound(bool value) { Data::Require().SetIsMuteSound(value); }
void AudioController::SetIsMuteSoundAll(bool value) { Data::Require().SetIsMuteSoundAll(value); }
