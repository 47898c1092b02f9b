#pragma once

namespace eng {
class Factory;
}

// Registers the level-complete and continue popups and their coin counter.
void RegisterResultPopups(eng::Factory& factory);
