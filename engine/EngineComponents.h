#pragma once

namespace eng {

class Factory;

// Registers every component type the engine offers to content.
void RegisterEngineComponents(Factory& factory);

}  // namespace eng
