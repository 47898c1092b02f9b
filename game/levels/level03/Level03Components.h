#pragma once

namespace eng {
class Factory;
}

// Registers Level 3's components under their qualified names, as its template spells them.
void RegisterLevel03Components(eng::Factory& factory);
