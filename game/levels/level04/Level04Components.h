#pragma once

namespace eng {
class Factory;
}

// Registers Level 4's components under their qualified names, as its template spells them.
void RegisterLevel04Components(eng::Factory& factory);
