/*
 * Leaves for the menu scene as soon as its component wakes.
 */
#include "game/menu/Loading.h"

#include "engine/core/World.h"

void Loading::Awake() { world().LoadScene("Menu"); }
