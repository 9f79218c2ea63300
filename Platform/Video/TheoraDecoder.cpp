/*
 * OggReader turns file bytes into pages and pages into packets; TheoraHeaders takes the first
 * three packets, and State feeds the later ones to the decoding context, one packet to a frame.
 * Open must keep that order, since the context is allocated from the headers. AdvanceTo compares
 * the count of decoded frames with the caller's clock to see how many packets are due. The frame
 * handed out points into the decoder's own buffers, so no pixels are copied here.
 */
#include "Video/TheoraDecoder.h"

#include <ogg/ogg.h>
#include <theora/theoradec.h>

#include <cstddef>
#include <fstream>
#include <optional>

#include "Core/Library.h"

namespace salita {
namespace {

// The list is expanded twice, once to declare the pointers and once to look them up, so a function
// added here gets both.
#define SALITA_THEORA_FUNCTIONS(Each)                                                                                 \
    Each(th_, info_init) Each(th_, info_clear) Each(th_, comment_init) Each(th_, comment_clear) Each(th_, setup_free) \
        Each(th_, decode_headerin) Each(th_, decode_alloc) Each(th_, decode_free) Each(th_, decode_packetin)          \
            Each(th_, decode_ycbcr_out)

/// libtheoradec, opened with the first video rather than with the program: on some systems it brings a drawing
/// library and its fonts along.
struct TheoraLibrary {
    SALITA_THEORA_FUNCTIONS(SALITA_LIBRARY_POINTER)
};

/// Throws when it cannot be opened.
const TheoraLibrary& Theora() {
    return OpenOnce<TheoraLibrary>("libtheoradec.so.1", [](const Library& library, TheoraLibrary& functions) {
        SALITA_THEORA_FUNCTIONS(SALITA_LIBRARY_FIND)
    });
}

#undef SALITA_THEORA_FUNCTIONS

// The identification, comment and setup headers, which come before the first picture.
constexpr int HeaderPackets = 3;
constexpr int ReadSize = 16 * 1024;
constexpr ogg_uint32_t LargestSide = 4096;  // a false header must not make us allocate gigabytes

/// The packets of the first stream in an Ogg file. Every page carries a checksum, so damage shows here.
class OggReader {
public:
    explicit OggReader(const std::filesystem::path& path) : file(path, std::ios::binary) { ogg_sync_init(&sync); }
    // A copy would share libogg's buffers, and both destructors would free them.
    OggReader(const OggReader&) = delete;
    OggReader& operator=(const OggReader&) = delete;

    ~OggReader() {
        // The stream starts zeroed, so clearing it is harmless even if no page ever set it up.
        ogg_stream_clear(&stream);
        ogg_sync_clear(&sync);
    }

    bool IsOpen() const { return file.is_open(); }

    /// Whether the packets ran out at the stream's end mark, and not at a hole or a cut.
    bool IsComplete() const { return complete; }

    /// The packet's bytes last until the next call.
    std::optional<ogg_packet> NextPacket() {
        do {
            ogg_packet packet{};
            // Above 0 is a whole packet, 0 asks for another page, and below 0 is a gap in the
            // data, which ends the reading with `complete` still false.
            const int result = started ? ogg_stream_packetout(&stream, &packet) : 0;
            if (result > 0) return packet;
            if (result < 0) return std::nullopt;
            // Looked at after the packets held so far have run out. Tested earlier, the end mark
            // on the last page would cut off the packets that came with it.
            complete = started && ogg_stream_eos(&stream) != 0;
        } while (!complete && TakePage());
        return std::nullopt;
    }

private:
    bool TakePage() {
        ogg_page page{};
        int result = 0;
        while ((result = ogg_sync_pageout(&sync, &page)) == 0) {
            if (!ReadMore()) return false;
        }
        // Below 0, libogg had to skip bytes to find a page, as happens when a checksum is wrong.
        if (result < 0) return false;
        // The first page's serial number chooses the stream to follow.
        if (!started && ogg_stream_init(&stream, ogg_page_serialno(&page)) != 0) return false;
        started = true;
        // A page of another stream is passed over and still counts as success, so that the caller
        // goes on to the next one.
        return ogg_page_serialno(&page) != stream.serialno || ogg_stream_pagein(&stream, &page) == 0;
    }

    bool ReadMore() {
        char* buffer = ogg_sync_buffer(&sync, ReadSize);
        if (buffer == nullptr) return false;
        file.read(buffer, ReadSize);
        // The last read usually falls short of ReadSize, so gcount decides and not the state of
        // the file; only a read of no bytes means the end.
        return file.gcount() > 0 && ogg_sync_wrote(&sync, static_cast<long>(file.gcount())) == 0;
    }

    std::ifstream file;
    ogg_sync_state sync{};
    ogg_stream_state stream{};
    bool started = false;
    bool complete = false;
};

/// What the packets at the start of a Theora stream say.
struct TheoraHeaders {
    TheoraHeaders() {
        Theora().info_init(&info);
        Theora().comment_init(&comment);
    }
    TheoraHeaders(const TheoraHeaders&) = delete;
    TheoraHeaders& operator=(const TheoraHeaders&) = delete;

    ~TheoraHeaders() {
        Theora().setup_free(setup);
        Theora().comment_clear(&comment);
        Theora().info_clear(&info);
    }

    bool Read(OggReader& reader) {
        for (int i = 0; i < HeaderPackets; ++i) {
            auto packet = reader.NextPacket();
            if (!packet || Theora().decode_headerin(&info, &comment, &setup, &*packet) <= 0) return false;
        }
        return true;
    }

    bool IsPlayable() const {
        // VisiblePart halves the offsets of the colour planes, which is right for 4:2:0 alone.
        // VideoPlayer::Paint divides by the picture's size, so neither side may be 0. The limit
        // applies to the coded frame because that is what the decoder allocates.
        return info.pixel_fmt == TH_PF_420 && info.pic_width > 0 && info.pic_height > 0 &&
               info.frame_width <= LargestSide && info.frame_height <= LargestSide;
    }

    th_info info{};
    th_comment comment{};
    th_setup_info* setup = nullptr;
};

/// Theora codes whole 16-pixel blocks; the picture is a window inside them.
VideoFrame VisiblePart(const th_ycbcr_buffer& coded, const th_info& info) {
    VideoFrame frame{.width = static_cast<int>(info.pic_width), .height = static_cast<int>(info.pic_height)};
    for (int plane = 0; plane < 3; ++plane) {
        const std::ptrdiff_t step = plane == 0 ? 1 : 2;
        // A window at (8, 4) starts 4 rows and 8 bytes into the Y plane, but 2 rows and 4 bytes
        // into the half-size Cb and Cr planes.
        frame.planes[plane] = coded[plane].data + info.pic_y / step * coded[plane].stride + info.pic_x / step;
        frame.strides[plane] = coded[plane].stride;
    }
    return frame;
}

}  // namespace

struct TheoraDecoder::State {
    explicit State(const std::filesystem::path& file) : reader(file) {}

    double NextFrameTime() const {
        // The count is also the index of the next frame. At 30000/1001 frames a second, frame 30
        // is due at 1.001 seconds. Starting from a double keeps the division from rounding to
        // whole seconds.
        return static_cast<double>(framesDecoded) * headers.info.fps_denominator / headers.info.fps_numerator;
    }

    Status DecodeFrame() {
        const auto packet = reader.NextPacket();
        // A stream that ends properly after its headers, without a single frame, counts as
        // damaged.
        if (!packet) return reader.IsComplete() && framesDecoded > 0 ? Status::Ended : Status::Damaged;
        th_ycbcr_buffer coded{};
        // Only negative results are errors: a packet that repeats the previous frame gives a
        // positive one, and still takes up its time.
        if (Theora().decode_packetin(context.get(), &*packet, nullptr) < 0 ||
            Theora().decode_ycbcr_out(context.get(), coded) < 0) {
            return Status::Damaged;
        }
        frame = VisiblePart(coded, headers.info);
        ++framesDecoded;
        return Status::NewFrame;
    }

    OggReader reader;
    TheoraHeaders headers;
    std::unique_ptr<th_dec_ctx, decltype(&th_decode_free)> context{nullptr, Theora().decode_free};
    VideoFrame frame;
    std::int64_t framesDecoded = 0;
    // Set once by Ended or Damaged; from then on nothing more is read or decoded.
    std::optional<Status> outcome;
};

TheoraDecoder::TheoraDecoder() = default;
TheoraDecoder::~TheoraDecoder() = default;

std::unique_ptr<TheoraDecoder> TheoraDecoder::Open(const std::filesystem::path& file, std::string& error) {
    const auto refuse = [&](const char* reason) {
        error = file.string() + reason;
        return nullptr;
    };
    try {
        // State's members call Theora() as they are built, outside this try, so a library that
        // cannot be opened has to show itself here.
        Theora();
    } catch (const std::exception& failure) {
        error = failure.what();
        return nullptr;
    }
    auto opened = std::make_unique<State>(file);
    if (!opened->reader.IsOpen()) return refuse(" cannot be opened");
    if (!opened->headers.Read(opened->reader)) return refuse(" is not a Theora video, or is damaged");
    if (!opened->headers.IsPlayable()) return refuse(" is not a 4:2:0 video of a size that can be shown");
    opened->context.reset(Theora().decode_alloc(&opened->headers.info, opened->headers.setup));
    if (!opened->context) return refuse(" cannot be decoded");

    // The constructor is private, out of reach of make_unique.
    std::unique_ptr<TheoraDecoder> decoder(new TheoraDecoder);
    decoder->state = std::move(opened);
    return decoder;
}

TheoraDecoder::Status TheoraDecoder::AdvanceTo(double seconds) {
    Status status = Status::Unchanged;
    // Frames build on earlier ones, so late ones are decoded and not skipped. At 25 frames a
    // second, a first call with 0.1 decodes those due at 0, 0.04 and 0.08, and the last one stays.
    while (!state->outcome && state->NextFrameTime() <= seconds) {
        status = state->DecodeFrame();
        if (status != Status::NewFrame) state->outcome = status;
    }
    // A final status wins over a new frame decoded in the same call, and is repeated by later
    // calls.
    return state->outcome.value_or(status);
}

VideoFrame TheoraDecoder::Frame() const {
    return state->frame;
}

}  // namespace salita
