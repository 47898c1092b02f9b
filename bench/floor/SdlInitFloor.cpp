// The floor the game's start-up is measured against: a process that loads SDL, initialises its
// event subsystem and quits, with nothing of the game in it.
#include <SDL.h>

#include <cstdio>

int main(int, char**) {
  if (SDL_Init(SDL_INIT_EVENTS) != 0) {
    std::fprintf(stderr, "SDL_Init: %s\n", SDL_GetError());
    return 1;
  }
  SDL_Quit();
  return 0;
}
