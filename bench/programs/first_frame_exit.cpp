// Preloaded (LD_PRELOAD) into an SDL program to end it right after its first frame is presented,
// so that the program's whole run time is its start-up to the first drawn frame and its peak
// memory is what that start-up needed. Used by bench/report on the game and the bare window alike,
// so that neither needs a flag for it.
#include <SDL.h>
#include <dlfcn.h>
#include <unistd.h>

extern "C" void SDL_RenderPresent(SDL_Renderer* renderer) {
  using Present = void (*)(SDL_Renderer*);
  auto real = reinterpret_cast<Present>(dlsym(RTLD_NEXT, "SDL_RenderPresent"));
  if (real) real(renderer);
  _exit(0);
}
