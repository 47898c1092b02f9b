#pragma once

namespace eng {

class Factory;

// Registers the demo's component types (the "Demo" scene and content/templates/demo/).
void RegisterDemoComponents(Factory& factory);

}  // namespace eng
