// The least that a game on SDL must do in a page: a window, and a cleared frame at each of the browser's frames. The
// page's script reads `Module.firstPicture` (the time of the first frame shown), `Module.frames` and
// `Module.renderer`.

#include <SDL.h>
#include <emscripten.h>

namespace {

SDL_Renderer* renderer = nullptr;
int frames = 0;

void Frame() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
    }
    SDL_SetRenderDrawColor(renderer, 0x3b, 0x8e, 0xd0, 0xff);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    if (frames++ == 0) EM_ASM(Module.firstPicture = performance.now());
    EM_ASM(Module.frames = $0, frames);
}

}  // namespace

int main() {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_Window* window = SDL_CreateWindow("Bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 720, 0);
    renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    if (renderer == nullptr) return 1;
    SDL_RendererInfo info;
    SDL_GetRendererInfo(renderer, &info);
    EM_ASM(Module.renderer = UTF8ToString($0), info.name);
    emscripten_set_main_loop(Frame, 0, false);
}
