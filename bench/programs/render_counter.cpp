// Preloaded (LD_PRELOAD) into an SDL program to count what it hands each renderer per presented
// frame: draw calls, and vertices as a GL renderer submits them (a textured or filled rectangle is
// four, a geometry call one per index, or per vertex when it has no indices). Each present appends
// "calls vertices" for its frame to the file RENDER_COUNT_OUT. Renderers that never present (an
// offscreen one that only draws into memory) are not counted. bench/compare runs the busiest
// moment under it in the build of today and in an older one, which has no counter of its own.
#include <SDL.h>
#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <map>

namespace {
struct Frame {
  long calls = 0, vertices = 0;
};
std::map<SDL_Renderer*, Frame>& Frames() {
  static std::map<SDL_Renderer*, Frame> frames;
  return frames;
}
void Count(SDL_Renderer* renderer, long vertices) {
  Frame& f = Frames()[renderer];
  ++f.calls;
  f.vertices += vertices;
}
template <class F>
F Real(const char* name) {
  return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}
}  // namespace

extern "C" {

int SDL_RenderGeometry(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Vertex* vertices, int num_vertices,
                       const int* indices, int num_indices) {
  Count(renderer, indices ? num_indices : num_vertices);
  static auto real = Real<int (*)(SDL_Renderer*, SDL_Texture*, const SDL_Vertex*, int, const int*, int)>("SDL_RenderGeometry");
  return real(renderer, texture, vertices, num_vertices, indices, num_indices);
}

int SDL_RenderCopy(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect* src, const SDL_Rect* dst) {
  Count(renderer, 4);
  static auto real = Real<int (*)(SDL_Renderer*, SDL_Texture*, const SDL_Rect*, const SDL_Rect*)>("SDL_RenderCopy");
  return real(renderer, texture, src, dst);
}

int SDL_RenderFillRect(SDL_Renderer* renderer, const SDL_Rect* rect) {
  Count(renderer, 4);
  static auto real = Real<int (*)(SDL_Renderer*, const SDL_Rect*)>("SDL_RenderFillRect");
  return real(renderer, rect);
}

int SDL_RenderClear(SDL_Renderer* renderer) {
  Count(renderer, 0);
  static auto real = Real<int (*)(SDL_Renderer*)>("SDL_RenderClear");
  return real(renderer);
}

void SDL_RenderPresent(SDL_Renderer* renderer) {
  Frame f = Frames()[renderer];
  Frames()[renderer] = {};
  if (const char* path = std::getenv("RENDER_COUNT_OUT"))
    if (FILE* out = std::fopen(path, "a")) {
      std::fprintf(out, "%ld %ld\n", f.calls, f.vertices);
      std::fclose(out);
    }
  static auto real = Real<void (*)(SDL_Renderer*)>("SDL_RenderPresent");
  real(renderer);
}

}  // extern "C"
