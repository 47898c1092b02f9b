#pragma once

namespace eng {
class Factory;
}

// Registers Level 1's components under their qualified names, as its template spells them.
void RegisterLevel01Components(eng::Factory& factory);
