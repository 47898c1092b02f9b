#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/Fields.h"
#include "engine/core/Handle.h"
#include "game/const/Common.h"
#include "game/core/Singleton.h"

namespace eng {
class AudioSource;
}

// The game's only sound player: one audio source per AUDIOS member, so a sound either plays or
// not, never twice at once. It applies the two stored mute switches of Data: the sound switch
// silences music and every effect except the click, the all-sound switch silences everything.
// The switches reach every audio source in the world, a level object's own ones too.
// Muting never stops a source, so a muted track keeps its place and is heard once unmuted.
// Lives for the whole run (it survives scene loads). Trace event "audio" on play (with the source's
// `muted` state), stop and pause.
//
// A loop started while a level is current (Gamemanager's, and not on its way out) belongs to that
// level, so that StopLoopsOf ends it with the level; the two music tracks belong to no level. The
// latest play of a member decides: a loop restarted by a later level is that level's, and a play
// without loop or a stop frees the member.
class AudioController : public Singleton<AudioController> {
 public:
  using AUDIOS = Const::Common::AUDIOS;
  // The click clip is found by this name, wherever it sits in the list.
  static constexpr std::string_view kClickClip = "TouchUI1";

  static void Fields(eng::FieldList<AudioController>& f) {
    f.Add("audioClips", &AudioController::audioClips);
    f.Check(CheckClipList);
  }

  // Restarts the member's source from the beginning with this loop flag and volume (0..1); the
  // mute flag is left as it is. std::out_of_range for a member without a source and
  // std::invalid_argument for a volume outside 0..1; nothing plays then.
  void Play(AUDIOS index, bool loop, float volumn);
  void Stop(AUDIOS index);
  void Pause(AUDIOS index);
  // Stops the loops that `level` (a level instance's root object) owns.
  void StopLoopsOf(const eng::Object& level);

  // Brings every source into the mute rule for both stored switches. The audio system applies
  // the same rule to each source as it starts to play, whoever plays it.
  void CheckMute();
  // Apply a value of one switch without storing it, given that the sources obey the other.
  void SetMuteSound(bool isMute);
  void SetMuteSoundAll(bool isMute);
  // Flip the stored switch, apply it and return its new value (true = muted).
  bool ToggleSound();
  bool ToggleSoundAll();

  // The member's source; std::out_of_range when there is none.
  eng::AudioSource& Source(AUDIOS index) const;

 protected:
  // Survives scene loads; makes one source per clip, in list order, then applies the switches.
  // std::invalid_argument unless the list names one clip per AUDIOS member, none empty;
  // std::out_of_range for a name the clip library lacks. No source is made then.
  void Awake() override;
  void OnDestroy() override;

 private:
  // The mute flag the two stored switches give `source`.
  bool MutedBySwitches(const eng::AudioSource& source) const;
  static bool IsClick(const eng::AudioSource& source);
  static eng::Ref<eng::Object> LevelOwning(AUDIOS index, bool loop);
  bool GetIsMuteSound() const;
  bool GetIsMuteSoundAll() const;
  void SetIsMuteSound(bool value);
  void SetIsMuteSoundAll(bool value);
  // One known clip per AUDIOS member, in member order.
  static void CheckClipList(const AudioController& audio, eng::BindContext& ctx);

  std::vector<std::string> audioClips;
  std::vector<eng::Ref<eng::AudioSource>> audioSources;
  std::vector<eng::Ref<eng::Object>> loopOwners;  // per member: the level whose loop plays
};
