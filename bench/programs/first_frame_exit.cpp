// Preloaded (LD_PRELOAD) into an SDL program to end it right after its first frame is presented,
// so that its peak memory is what its start-up needed. When FIRST_FRAME_STAMP names a file, the
// CLOCK_MONOTONIC time at which the first present returned is written there first, so that the
// caller can time start-up to the first frame without the exit. Used by bench/report on the game
// and the bare window alike, so that neither needs a flag for it.
#include <SDL.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>

extern "C" void SDL_RenderPresent(SDL_Renderer* renderer) {
  using Present = void (*)(SDL_Renderer*);
  auto real = reinterpret_cast<Present>(dlsym(RTLD_NEXT, "SDL_RenderPresent"));
  if (real) real(renderer);
  timespec now;
  clock_gettime(CLOCK_MONOTONIC, &now);
  if (const char* path = std::getenv("FIRST_FRAME_STAMP")) {
    char text[64];
    int n = std::snprintf(text, sizeof text, "%lld.%09ld\n", static_cast<long long>(now.tv_sec), now.tv_nsec);
    int fd = open(path, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd >= 0) {
      if (write(fd, text, n) != n) _exit(3);
      close(fd);
    }
  }
  _exit(0);
}
