// Steps exactly the frames of the busiest moment (BusyMoment.h) for an instruction count under
// valgrind --tool=callgrind --collect-atstart=no: collection is on only inside those frames, and
// each frame is dumped on its own, so every callgrind.out.* file holds one frame. Prints the frame
// count and the peak tweens and jumping tiles. With --draw WxH it also draws each frame with the
// SDL front end's software renderer, as the desktop build does after every update (what changed).
#include <valgrind/callgrind.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>

#include "BusyMoment.h"
#ifdef WORDSPINE_HAVE_SDL
#include "frontend/sdl/SoftwareFrame.h"
#endif

int main(int argc, char** argv) {
  int width = 0, height = 0;
  if (argc == 3 && std::strcmp(argv[1], "--draw") == 0 && std::sscanf(argv[2], "%dx%d", &width, &height) == 2) {
#ifndef WORDSPINE_HAVE_SDL
    std::fprintf(stderr, "busy_frames: this build has no SDL front end to draw with\n");
    return 2;
#endif
  } else if (argc != 1) {
    std::fprintf(stderr, "usage: busy_frames [--draw WIDTHxHEIGHT]\n");
    return 2;
  }
  std::string templ = "/dev/shm/wordspine-busy-XXXXXX";
  std::string dir = mkdtemp(templ.data());
  bool happened = false;
  size_t tweens = 0, jumping = 0;
  {
    std::function<void(engine::Engine&)> draw;
#ifdef WORDSPINE_HAVE_SDL
    std::unique_ptr<sdlfront::SoftwareFrame> frame;
    if (width > 0) {
      setenv("SDL_VIDEODRIVER", "dummy", 1);
      frame = std::make_unique<sdlfront::SoftwareFrame>(width, height);
      if (!frame->ok()) return 1;
      draw = [&](engine::Engine& e) { frame->DrawIfChanged(e); };
    }
#endif
    BusyMoment moment(dir, draw);
    for (int i = 0; i < BusyMoment::kFrames; ++i) {
      CALLGRIND_TOGGLE_COLLECT;
      moment.Frame(i);
      if (draw) draw(moment.engine());
      CALLGRIND_TOGGLE_COLLECT;
      CALLGRIND_DUMP_STATS;
    }
    happened = moment.Happened();
    tweens = moment.maxTweens();
    jumping = moment.maxJumping();
  }
  std::filesystem::remove_all(dir);
  std::printf("frames %d, peak tweens %zu, peak jumping tiles %zu\n", BusyMoment::kFrames, tweens, jumping);
  if (!happened) std::fprintf(stderr, "busy_frames: the power-up did not set off the moment\n");
  return happened ? 0 : 1;
}
