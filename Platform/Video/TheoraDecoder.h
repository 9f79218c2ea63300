#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace salita {

/// A picture as Y, Cb and Cr planes at 4:2:0, top row first. The decoder owns the pixels.
struct VideoFrame {
    int width = 0;
    int height = 0;
    const std::uint8_t* planes[3] = {};
    int strides[3] = {};  // bytes from one row to the next
};

/// Reads the pictures of an Ogg Theora file in order, as a clock asks for them.
class TheoraDecoder {
public:
    enum class Status { Unchanged, NewFrame, Ended, Damaged };

    /// Gives nothing, and says why in `error`, when the file cannot be read or is not a 4:2:0 Theora video.
    static std::unique_ptr<TheoraDecoder> Open(const std::filesystem::path& file, std::string& error);

    ~TheoraDecoder();

    /// Decodes up to the frame shown at that time; it never goes back. `Ended` comes when the last frame has had its
    /// time. Both it and `Damaged` are final.
    Status AdvanceTo(double seconds);

    /// Valid after the first `NewFrame`, until the next `AdvanceTo`.
    VideoFrame Frame() const;

private:
    struct State;

    TheoraDecoder();

    std::unique_ptr<State> state;
};

}  // namespace salita
