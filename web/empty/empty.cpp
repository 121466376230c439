// The smallest page built the way the game page is: SDL2 on a canvas, one SDL_ttf label, the same
// shell and persistence. The game page's size and start-up time are measured against this one.
// It also counts its visits in the data folder with a write-then-rename, as the game's saves do,
// so that the browser test can check that the folder survives a reload.
#include <SDL.h>
#include <SDL_ttf.h>
#include <emscripten.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

constexpr const char* kFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* kDataFolder = "/data";  // web/persist.js keeps it in IndexedDB
constexpr int kLabelPoints = 22;  // in CSS pixels, scaled to the canvas' real pixels

struct Page {
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* label = nullptr;
  int labelW = 0, labelH = 0;
  bool drawn = false;
};

[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "%s: %s\n", what, SDL_GetError());
  std::abort();  // surfaces in the page as an error, which the browser tests catch
}

int CountVisit() {
  const std::string path = std::string(kDataFolder) + "/visits", temp = path + ".tmp";
  int visits = 0;
  if (FILE* f = std::fopen(path.c_str(), "r")) {
    if (std::fscanf(f, "%d", &visits) != 1) visits = 0;
    std::fclose(f);
  }
  ++visits;
  FILE* f = std::fopen(temp.c_str(), "w");
  if (!f) return visits;
  std::fprintf(f, "%d\n", visits);
  std::fclose(f);
  std::rename(temp.c_str(), path.c_str());
  return visits;
}

void Frame(void* arg) {
  auto* page = static_cast<Page*>(arg);
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
  }
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(page->renderer, &w, &h);
  SDL_SetRenderDrawColor(page->renderer, 0x1d, 0x2b, 0x3a, 0xff);
  SDL_RenderClear(page->renderer);
  const SDL_Rect where{(w - page->labelW) / 2, (h - page->labelH) / 2, page->labelW, page->labelH};
  SDL_RenderCopy(page->renderer, page->label, nullptr, &where);
  SDL_RenderPresent(page->renderer);
  if (!page->drawn) {
    page->drawn = true;
    EM_ASM(if (Module.wordspineFrameDrawn) Module.wordspineFrameDrawn(););
  }
}

}  // namespace

int main() {
  if (SDL_Init(SDL_INIT_VIDEO) != 0) Fail("SDL_Init");
  if (TTF_Init() != 0) Fail("TTF_Init");
  SDL_Window* window = SDL_CreateWindow("Wordspine", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED,
                                        390, 844, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window) Fail("SDL_CreateWindow");
  static Page page;
  page.renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (!page.renderer) Fail("SDL_CreateRenderer");

  int windowW = 0, pixelW = 0, ignored = 0;
  SDL_GetWindowSize(window, &windowW, &ignored);
  SDL_GetRendererOutputSize(page.renderer, &pixelW, &ignored);
  const float scale = windowW > 0 ? float(pixelW) / float(windowW) : 1.0f;
  TTF_Font* font = TTF_OpenFont(kFont, int(kLabelPoints * scale + 0.5f));
  if (!font) Fail("TTF_OpenFont");

  const int visits = CountVisit();
  std::printf("visits=%d\n", visits);
  const std::string text = "Wordspine \u00b7 visit " + std::to_string(visits);
  SDL_Surface* surface = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{0xf4, 0xf1, 0xea, 0xff});
  if (!surface) Fail("TTF_RenderUTF8_Blended");
  page.label = SDL_CreateTextureFromSurface(page.renderer, surface);
  page.labelW = surface->w;
  page.labelH = surface->h;
  SDL_FreeSurface(surface);

  emscripten_set_main_loop_arg(Frame, &page, 0, true);
  return 0;
}
