#pragma once

namespace eng {
class Factory;
}

// Registers Level 5's components under their qualified names, as its template spells them.
void RegisterLevel05Components(eng::Factory& factory);
