/*
 * Measures the floors that benchmarks are held against: timed runs summed up by percentile,
 * blended full-window frames, and another program's run to its first picture with its peak memory.
 */
#include "Floors.h"

#include <SDL.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <algorithm>
#include <chrono>
#include <fstream>

namespace salita {

void Timings::Time(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    samples.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
}

// Sorts a copy, so samples keep their order. The index is rounded down: of 600 samples, a share of
// 0.99 gives 593.01 and so sorted[593], and a share of 1 gives the slowest.
double Timings::Percentile(double share) const {
    auto sorted = samples;
    std::ranges::sort(sorted);
    return sorted.at(static_cast<std::size_t>(share * static_cast<double>(sorted.size() - 1)));
}

Timings TimeCoveredFrames(int frames) {
    constexpr int Width = 1280, Height = 720;
    SDL_InitSubSystem(SDL_INIT_VIDEO);
    SDL_Window* window = SDL_CreateWindow("Floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, Width, Height, 0);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
    SDL_Texture* cover = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, Width, Height);
    // The pitch is in bytes, four for each pixel. SDL copies the pixels during the call, so the
    // temporary vector may go.
    SDL_UpdateTexture(cover, nullptr, std::vector<Uint32>(std::size_t{Width} * Height, 0x805bbfe8).data(), Width * 4);
    SDL_SetTextureBlendMode(cover, SDL_BLENDMODE_BLEND);

    Timings timings;
    for (int frame = 0; frame < frames; ++frame) {
        timings.Time([&] {
            SDL_RenderClear(renderer);
            for (int layer = 0; layer < 4; ++layer) SDL_RenderCopy(renderer, cover, nullptr, nullptr);
            SDL_RenderPresent(renderer);
        });
    }
    // This frees the cover too, as a renderer's textures go with it.
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return timings;
}

double RunToFirstPicture(std::vector<std::string> command) {
    std::vector<char*> arguments;
    for (std::string& word : command) arguments.push_back(word.data());
    // execv needs a null at the end; the other pointers lead into command, which must stay
    // unchanged until then.
    arguments.push_back(nullptr);

    const pid_t child = fork();
    if (child == 0) {
        // Set in the child alone. The preloaded probe exits with 0 after the first
        // SDL_RenderPresent.
        setenv("LD_PRELOAD", FIRST_PICTURE_PROBE, 1);
        execv(arguments[0], arguments.data());
        // Reached only if execv fails; the non-zero status makes the parent throw.
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) < 0 || status != 0)
        throw std::runtime_error(command[0] + " showed no picture");
    // Linux gives ru_maxrss in KiB.
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

double OwnMemory(const std::string& kind) {
    std::ifstream status("/proc/self/status");
    double kibibytes = 0;
    for (std::string word; status >> word;) {
        // The colon is part of the word in the file: "VmRSS: 20480 kB" returns 20. A kind that is
        // not there returns 0.
        if (word == kind + ":") status >> kibibytes;
    }
    return kibibytes / 1024;
}

}  // namespace salita
