// What SDL's software renderer costs before the game draws anything: clearing an offscreen frame,
// and clearing it then covering it once with a blended fill, at the default window size and at a
// phone's full 1080 x 1920. This is the floor under the front end's software frame: no scene can
// be repainted whole for less.
#include <SDL.h>
#include <benchmark/benchmark.h>

namespace {

void Frame(benchmark::State& state, bool cover) {
  int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_XRGB8888);
  SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
  if (!renderer) {
    state.SkipWithError("no software renderer");
    return;
  }
  SDL_Rect all{0, 0, w, h};
  for (auto _ : state) {
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, 244, 239, 230, 255);
    SDL_RenderClear(renderer);
    if (cover) {
      SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
      SDL_SetRenderDrawColor(renderer, 34, 49, 63, 128);
      SDL_RenderFillRect(renderer, &all);
    }
    SDL_RenderPresent(renderer);
  }
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(surface);
}

void BM_Clear(benchmark::State& state) { Frame(state, false); }
void BM_ClearAndBlendedCover(benchmark::State& state) { Frame(state, true); }
BENCHMARK(BM_Clear)->Args({450, 800})->Args({1080, 1920})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ClearAndBlendedCover)->Args({450, 800})->Args({1080, 1920})->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
