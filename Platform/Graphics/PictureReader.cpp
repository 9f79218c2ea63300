/*
 * Worker threads take reading tasks off a shared counter, and Take collects each result through
 * its future. The lists are complete before the first thread starts and do not grow afterwards.
 */
#include "Graphics/PictureReader.h"

#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <future>
#include <thread>

#include "Core/Compat.h"
#include "Graphics/Pixels.h"
#include "Graphics/Png.h"

namespace salita {
namespace {

constexpr float SmallPictureArea = 140 * 140;  // canvas pixels; these get scaled and turned, and cost little
constexpr int MostThreads = 4;

Pixels Read(const PictureFile& picture) {
    return Pixels(Png::Read(picture.sprite.File(picture.density)));
}

// glibc otherwise raises this threshold as large blocks are freed. Once set, it stays, and bigger
// blocks go back to the system.
bool PrepareOnce() {
    // Or each thread's heap would keep the room of the largest pictures that it ever read.
    return mallopt(M_MMAP_THRESHOLD, 128 * 1024) != 0;
}

}  // namespace

PictureFile PictureFile::For(Sprite sprite, float magnification) {
    // At magnification 1, a 100×100 sprite gets density 2 and a 200×100 one density 1.
    return {sprite, magnification > 1.25f || sprite.Size().x * sprite.Size().y < SmallPictureArea ? 2 : 1};
}

struct PictureReader::State {
    std::vector<PictureFile> files;
    std::vector<std::packaged_task<Pixels()>> readings;
    std::vector<std::future<Pixels>> results;
    std::atomic<std::size_t> next = 0;
    // Last, so that it is destroyed first: the threads are joined while the lists they use still
    // exist.
    std::vector<compat::jthread> threads;
};

PictureReader::PictureReader(std::vector<PictureFile> wanted) : state(std::make_unique<State>()) {
    [[maybe_unused]] static const bool isPrepared = PrepareOnce();
    state->files = std::move(wanted);
    for (const PictureFile& file : state->files) {
        state->results.push_back(state->readings.emplace_back([file] { return Read(file); }).get_future());
    }
    while (state->threads.size() < std::min<std::size_t>(state->files.size(), MostThreads)) {
        state->threads.emplace_back([&shared = *state] {
            // The atomic step gives each index to one thread only.
            for (auto i = shared.next++; i < shared.readings.size(); i = shared.next++) shared.readings[i]();
        });
    }
}

PictureReader::~PictureReader() {
    // Only what is under way is finished.
    state->next = state->readings.size();
}

Pixels PictureReader::Take(const PictureFile& file) {
    const std::size_t index = std::find(state->files.begin(), state->files.end(), file) - state->files.begin();
    // get() empties the future, so a second request reads the file again. It also rethrows what
    // the reading threw.
    return index < state->files.size() && state->results[index].valid() ? state->results[index].get() : Read(file);
}

}  // namespace salita
