#pragma once
#include "engine/content/Fields.h"
#include "engine/core/Component.h"
#include "game/const/Common.h"

// Content names a layer by its LAYER member ("CHARACTER") or by its value; a layer outside the
// sorting-layer list is an error at its field, not a wrong layer at run time.
template <>
struct eng::FieldCodec<Const::Common::LAYER> {
  static void Read(const eng::Json& j, Const::Common::LAYER& out, eng::BindContext& ctx);
};

// Binds the user-interface canvas on its own object to the main camera and to a sorting layer,
// so the canvas is drawn among the world's layers.
class MainCamera : public eng::Component {
 public:
  static void Fields(eng::FieldList<MainCamera>& f) { f.Add("layer", &MainCamera::layer); }

 protected:
  // In Start rather than on wake, so that a camera built after the canvas, before the first
  // frame, is found.
  void Start() override;

 private:
  Const::Common::LAYER layer = Const::Common::LAYER::DEFAULT;
};
