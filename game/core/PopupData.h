/*
 * Pairs a popup template with its result type and supplies text names for those types.
 */
#pragma once
#include <string_view>

#include "engine/content/Content.h"
#include "game/const/Common.h"

template <>
struct eng::EnumNames<Const::Common::POPUP> {
  static constexpr std::string_view names[] = {"COMPLETE", "GAME_OVER", "CONTINUE"};
};

// The popup template that serves one result type.
class PopupData {
 public:
  Const::Common::POPUP type = Const::Common::POPUP::COMPLETE;
  eng::TemplateRef popup;

  static void Fields(eng::FieldList<PopupData>& f) {
    // The keys are plain strings, so renaming a member leaves them unchanged.
    f.Add("type", &PopupData::type);
    f.Add("popup", &PopupData::popup);
  }
};
