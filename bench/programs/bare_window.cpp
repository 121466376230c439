// The yardstick for the game's start-up and memory: a bare SDL2 program that opens a window the
// way the desktop game does (same size, flags and renderer choice), draws one text label with
// SDL_ttf, and then waits for events until the window is closed. It knows nothing of the game.
#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdio>

namespace {
constexpr int kWidth = 450, kHeight = 800;
constexpr const char* kFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
}  // namespace

int main(int, char**) {
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0 || TTF_Init() != 0) {
    std::fprintf(stderr, "bare_window: %s\n", SDL_GetError());
    return 1;
  }
  SDL_Window* window = SDL_CreateWindow("Bare window", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth,
                                        kHeight, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
  if (window && !renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  TTF_Font* font = TTF_OpenFont(kFont, 64);
  if (!renderer || !font) {
    std::fprintf(stderr, "bare_window: %s\n", SDL_GetError());
    return 1;
  }
  SDL_Surface* text = TTF_RenderUTF8_Blended(font, "WORDSPINE", SDL_Color{34, 49, 63, 255});
  SDL_Texture* label = text ? SDL_CreateTextureFromSurface(renderer, text) : nullptr;
  SDL_Rect where{(kWidth - (text ? text->w : 0)) / 2, kHeight / 2, text ? text->w : 0, text ? text->h : 0};
  SDL_FreeSurface(text);

  bool open = true;
  while (open) {
    SDL_SetRenderDrawColor(renderer, 244, 239, 230, 255);
    SDL_RenderClear(renderer);
    if (label) SDL_RenderCopy(renderer, label, nullptr, &where);
    SDL_RenderPresent(renderer);
    SDL_Event e;
    if (SDL_WaitEvent(&e) && e.type == SDL_QUIT) open = false;
  }
  SDL_DestroyTexture(label);
  TTF_CloseFont(font);
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  TTF_Quit();
  SDL_Quit();
  return 0;
}
