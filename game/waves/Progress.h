#pragma once
#include <string>
#include <vector>

#include "engine/content/Content.h"
#include "engine/content/Fields.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/ui/UiText.h"
#include "game/core/Singleton.h"

// A level's wave progress bar: the level number, the next one, and one mark per wave (each
// carrying a UiImage) showing Normal, Pass or Fail. One bar serves every level: given a `mark`
// template, it builds one mark per wave of the current level, in a row centred on `marks`.
class Progress : public Singleton<Progress> {
 public:
  static void Fields(eng::FieldList<Progress>& f) {
    f.Add("listProgress", &Progress::listProgress);
    f.Add("mark", &Progress::mark);
    f.Add("markPicture", &Progress::markPicture);
    f.Add("markSpacing", &Progress::markSpacing);
    f.Add("marks", &Progress::marks);
    f.Add("Normal", &Progress::Normal);
    f.Add("Pass", &Progress::Pass);
    f.Add("Fail", &Progress::Fail);
    f.Add("From", &Progress::From);
    f.Add("To", &Progress::To);
  }

  // The current wave's mark shows the tapped card's result.
  void SetState();
  // A mark index outside listProgress is ignored with a warning.
  void SetNormal(int index);
  void SetPass(int index);
  void SetFail(int index);

 protected:
  // Level numbers, and marks: waves before the stored wave passed, the rest normal.
  void Awake() override;

 private:
  void Mark(int index, const eng::Sprite& picture, const char* name);
  void BuildMarks();

  std::vector<eng::Ref<eng::Object>> listProgress;
  eng::TemplateRef mark;
  std::string markPicture = ".";  // the object of a mark's instance that shows its picture
  float markSpacing = 0;          // between the centres of neighbouring marks
  eng::Ref<eng::Object> marks;
  eng::Sprite Normal;
  eng::Sprite Pass;
  eng::Sprite Fail;
  eng::Ref<eng::UiText> From;
  eng::Ref<eng::UiText> To;
};
