#pragma once

namespace eng {
class Factory;
}

// Registers Level 2's components under their qualified names, as its template spells them.
void RegisterLevel02Components(eng::Factory& factory);
