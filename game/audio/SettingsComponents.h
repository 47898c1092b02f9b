#pragma once

namespace eng {
class Factory;
}

// Registers the settings panel's controller.
void RegisterSettings(eng::Factory& factory);
