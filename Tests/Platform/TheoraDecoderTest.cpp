/*
 * Opens the game's videos and spoilt copies of one of them, and checks what the decoder reports as
 * its clock moves. The fixture can write any bytes to a temporary file and open that, with error
 * holding the reason for a refusal. Open gives either a decoder or nothing and a message; from
 * then on AdvanceTo tells whether a frame is new, the video has ended or the data is damaged.
 */
#include "Video/TheoraDecoder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>

#include "Core/Assets.h"
#include "Support/TemporaryFolder.h"

namespace salita {
namespace {

using Status = TheoraDecoder::Status;
using testing::HasSubstr;

class TheoraDecoderTest : public testing::Test {
protected:
    static constexpr double LongAfterTheEnd = 3600;

    std::string LoadingVideoBytes() const {
        std::ifstream file(loadingVideo, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), {}};
    }

    std::unique_ptr<TheoraDecoder> OpenBytes(const std::string& bytes) {
        const auto path = folder.Path() / "video.ogv";
        std::ofstream(path, std::ios::binary) << bytes;
        // Cleared so that a message checked after a refusal belongs to this file and not to one
        // before it.
        error.clear();
        return TheoraDecoder::Open(path, error);
    }

    const std::filesystem::path loadingVideo = AssetPath("Video/loading.ogv");
    TemporaryFolder folder;
    std::string error;
};

TEST_F(TheoraDecoderTest, FollowsTheClockAndEndsAfterTheLastFrameHasHadItsTime) {
    const auto decoder = TheoraDecoder::Open(loadingVideo, error);
    ASSERT_TRUE(decoder) << error;
    EXPECT_EQ(decoder->AdvanceTo(0), Status::NewFrame);
    EXPECT_EQ(decoder->AdvanceTo(0.04), Status::Unchanged);
    EXPECT_EQ(decoder->AdvanceTo(0.05), Status::NewFrame);
    // A clock set back neither rewinds nor repeats a frame, and after the end it does not revive
    // the video.
    EXPECT_EQ(decoder->AdvanceTo(0), Status::Unchanged);
    EXPECT_EQ(decoder->AdvanceTo(1.49), Status::NewFrame);
    EXPECT_EQ(decoder->AdvanceTo(1.5), Status::Ended);
    EXPECT_EQ(decoder->AdvanceTo(0), Status::Ended);
}

TEST_F(TheoraDecoderTest, ShowsBlueSkyAboveBrownEarth) {
    const auto decoder = TheoraDecoder::Open(loadingVideo, error);
    ASSERT_TRUE(decoder) << error;
    ASSERT_EQ(decoder->AdvanceTo(1), Status::NewFrame);
    const VideoFrame frame = decoder->Frame();
    ASSERT_EQ(frame.width, 1280);
    ASSERT_EQ(frame.height, 720);
    const auto blueOverRed = [&](std::ptrdiff_t row) {
        // The chroma planes have half the rows of the picture, so row 719 reads row 359 of each;
        // the sample is the leftmost one.
        return frame.planes[1][row / 2 * frame.strides[1]] - frame.planes[2][row / 2 * frame.strides[2]];
    };
    EXPECT_GT(blueOverRed(0), 20);
    EXPECT_LT(blueOverRed(719), -20);
}

TEST_F(TheoraDecoderTest, EveryVideoOfTheGamePlaysToItsEnd) {
    for (const std::string name : {"map-intro", "level-1", "level-2", "level-3", "level-4", "level-5", "ending"}) {
        const auto decoder = TheoraDecoder::Open(AssetPath("Video/" + name + ".ogv"), error);
        ASSERT_TRUE(decoder) << error;
        EXPECT_EQ(decoder->AdvanceTo(LongAfterTheEnd), Status::Ended) << name;
    }
}

TEST_F(TheoraDecoderTest, RefusesWhatIsNotAVideoAndNamesTheFile) {
    for (const auto& path : {folder.Path() / "missing.ogv", folder.Path(), AssetPath("Sound/coin.ogg")}) {
        EXPECT_FALSE(TheoraDecoder::Open(path, error));
        EXPECT_THAT(error, HasSubstr(path.string()));
    }
    EXPECT_FALSE(OpenBytes(""));
    EXPECT_FALSE(OpenBytes("OggS" + std::string(100'000, 'x')));
}

TEST_F(TheoraDecoderTest, DamageIsNeverTakenForTheEnd) {
    const std::string whole = LoadingVideoBytes();
    const std::size_t lastPage = whole.rfind("OggS");
    const std::size_t pageBefore = whole.rfind("OggS", lastPage - 1);
    // The last page stays, so this copy still ends as the whole file does, and the gap before that
    // page must give the loss away.
    std::map<std::string, std::string> copies{{"a page lost", whole.substr(0, pageBefore) + whole.substr(lastPage)}};
    for (const std::size_t at : {std::size_t{40}, std::size_t{2000}, whole.size() / 2, lastPage, whole.size() - 1}) {
        // A cut at lastPage drops exactly one page. The flip there turns the O of OggS, 0x4F, into
        // an underscore, 0x5F.
        copies["cut at " + std::to_string(at)] = whole.substr(0, at);
        (copies["bit flipped at " + std::to_string(at)] = whole)[at] ^= 0x10;
    }
    for (const auto& [damage, bytes] : copies) {
        // Damage may show at opening or on the way to the end. Either will do, but Ended will not.
        if (const auto decoder = OpenBytes(bytes)) {
            EXPECT_EQ(decoder->AdvanceTo(LongAfterTheEnd), Status::Damaged) << damage;
        } else {
            EXPECT_THAT(error, HasSubstr("damaged")) << damage;
        }
    }
}

}  // namespace
}  // namespace salita
