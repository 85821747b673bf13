/*
 * Builds WAV images in memory and checks what WavReader makes of them, good and damaged. Small
 * helpers append fields to chunks and Riff joins the chunks behind a header; the bytes go straight
 * to WavReader::Parse, or through the fixture's Write to disk and then to WavReader::Load. Two
 * tests start from an AudioClip and pass it through WavWriter first, which holds writer and reader
 * to one layout. The last test calls the AudioClip factories alone.
 */
#include "engine/audio/wav_reader.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/wav_writer.h"
#include "engine/platform/temporary_folder.h"

namespace Engine {
namespace {

using Bytes = std::vector<uint8_t>;

// Low byte first, whatever the byte order of the machine: 0x1234 is appended as 34 12.
void Put16(Bytes& b, uint16_t v) {
    b.push_back(static_cast<uint8_t>(v & 0xFF));
    b.push_back(static_cast<uint8_t>(v >> 8));
}
void Put32(Bytes& b, uint32_t v) {
    Put16(b, static_cast<uint16_t>(v & 0xFFFF));
    Put16(b, static_cast<uint16_t>(v >> 16));
}
// Copies exactly four characters and no terminator, so a shorter tag needs padding, like the space
// in "fmt ".
void PutTag(Bytes& b, const char* tag) {
    b.insert(b.end(), tag, tag + 4);
}

// The defaults describe valid mono 16-bit PCM, so a test overrides just the fields it wants to
// spoil. Designated initialisers must follow the order of these fields.
struct Fmt {
    uint16_t tag = 1;
    uint16_t channels = 1;
    uint32_t rate = 8000;
    uint16_t bits = 16;
    uint16_t blockAlign = 0;  // 0: channels * bits / 8
};

Bytes FmtChunk(const Fmt& f) {
    Bytes b;
    PutTag(b, "fmt ");
    Put32(b, 16);
    Put16(b, f.tag);
    Put16(b, f.channels);
    Put32(b, f.rate);
    // The defaults give 1 * 16 / 8 = 2 bytes per frame and a byte rate of 8000 * 2 = 16000. A
    // nonzero blockAlign replaces the first figure and the byte rate follows it.
    const uint16_t align = f.blockAlign != 0 ? f.blockAlign : static_cast<uint16_t>(f.channels * f.bits / 8);
    Put32(b, f.rate * align);
    Put16(b, align);
    Put16(b, f.bits);
    return b;
}

Bytes DataChunk(const std::vector<int16_t>& samples, uint32_t declaredBytes = 0) {
    Bytes b;
    PutTag(b, "data");
    Put32(b, declaredBytes != 0 ? declaredBytes : static_cast<uint32_t>(samples.size() * 2));
    for (int16_t s : samples)
        Put16(b, static_cast<uint16_t>(s));
    return b;
}

Bytes Riff(const std::vector<Bytes>& chunks) {
    Bytes b;
    PutTag(b, "RIFF");
    // The RIFF size leaves out its own tag and size field but counts the four bytes of WAVE. A
    // 24-byte fmt chunk and a 16-byte data chunk give 44 in a file of 52 bytes.
    size_t size = 4;
    for (const Bytes& c : chunks)
        size += c.size();
    Put32(b, static_cast<uint32_t>(size));
    PutTag(b, "WAVE");
    for (const Bytes& c : chunks)
        b.insert(b.end(), c.begin(), c.end());
    return b;
}

class WavReaderTest : public ::testing::Test {
protected:
    std::filesystem::path Write(const std::string& name, const Bytes& bytes) {
        const auto path = folder_.Path() / name;
        // The stream is a temporary, so it is flushed and closed when this statement ends, before
        // a test loads the path. Opening truncates, so a reused name keeps nothing of a longer
        // earlier file.
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return path;
    }

    TemporaryFolder folder_{"kestrun-wav-"};
};

TEST_F(WavReaderTest, WrittenClipsLoadBackSampleForSample) {
    // Eight values in two channels make four frames, which is what samples() and length() count.
    const std::vector<int16_t> stereo = {0, 1000, -1000, 32767, -32768, 5, 7, -7};
    const auto made = AudioClip::FromPcm16("pair", 2, 22050, stereo);
    ASSERT_TRUE(made) << made.error;
    const auto path = folder_.Path() / "pair.wav";
    ASSERT_TRUE(WavWriter::Write(path, *made.clip));

    const AudioClipResult loaded = WavReader::Load(path);
    ASSERT_TRUE(loaded) << loaded.error;
    EXPECT_EQ(loaded.clip->name(), "pair");
    EXPECT_EQ(loaded.clip->channels(), 2);
    EXPECT_EQ(loaded.clip->frequency(), 22050);
    EXPECT_EQ(loaded.clip->samples(), 4);
    EXPECT_DOUBLE_EQ(loaded.clip->length(), 4.0 / 22050.0);
    EXPECT_EQ(loaded.clip->pcm16Data(), stereo);
}

TEST_F(WavReaderTest, FloatClipsAreWrittenAsClampedPcm) {
    const auto made = AudioClip::FromFloat("f", 1, 8000, {0.0f, 0.5f, -1.0f, 2.0f});
    ASSERT_TRUE(made);
    const Bytes bytes = WavWriter::Encode(*made.clip);
    const AudioClipResult loaded = WavReader::Parse("f.wav", "f", bytes);
    ASSERT_TRUE(loaded) << loaded.error;
    // 0.5 * 32767 = 16383.5 rounds to 16384, -1.0 gives -32767 rather than -32768, and 2.0 is
    // clamped to 1.0.
    EXPECT_EQ(loaded.clip->pcm16Data(), (std::vector<int16_t>{0, 16384, -32767, 32767}));
}

TEST_F(WavReaderTest, SkipsUnknownChunksAndAcceptsTheExtensibleHeader) {
    Bytes list;
    PutTag(list, "LIST");
    // The size says 3 while 4 bytes follow, because chunks are padded to an even length. A reader
    // that stepped by 3 would look for the next tag one byte early.
    Put32(list, 3);
    list.insert(list.end(), {'a', 'b', 'c', 0});  // odd size, one pad byte

    Bytes extensible;
    PutTag(extensible, "fmt ");
    Put32(extensible, 40);
    Put16(extensible, 0xFFFE);
    Put16(extensible, 1);
    Put32(extensible, 48000);
    Put32(extensible, 96000);
    Put16(extensible, 2);
    Put16(extensible, 16);
    Put16(extensible, 22);  // extension size
    Put16(extensible, 16);  // valid bits
    Put32(extensible, 4);   // channel mask
    const uint8_t pcmGuid[16] = {0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x10, 0x00,
                                 0x80, 0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};
    extensible.insert(extensible.end(), pcmGuid, pcmGuid + 16);

    const AudioClipResult loaded =
        WavReader::Parse("ext.wav", "ext", Riff({list, extensible, DataChunk({1, 2, 3})}));
    ASSERT_TRUE(loaded) << loaded.error;
    EXPECT_EQ(loaded.clip->frequency(), 48000);
    EXPECT_EQ(loaded.clip->pcm16Data(), (std::vector<int16_t>{1, 2, 3}));
}

struct DamagedCase {
    const char* label;
    Bytes bytes;
    const char* reason;
};

TEST_F(WavReaderTest, DamagedOrUnsupportedFilesGiveAnErrorNamingTheFile) {
    const Bytes good = Riff({FmtChunk({}), DataChunk({1, 2, 3, 4})});
    // The data chunk declares 4 * 2 = 8 bytes; dropping 3 leaves the 5 that the expected message
    // quotes.
    const Bytes cutInData(good.begin(), good.end() - 3);
    const Bytes cutInHeader(good.begin(), good.begin() + 10);
    const Bytes cutInFmt(good.begin(), good.begin() + 20);
    Bytes notRiff = good;
    notRiff[0] = 'X';

    // Each reason is only a fragment of the message. FmtChunk recomputes the block size for an
    // override, so six channels get a 12-byte block and exactly one frame of data, leaving the
    // channel count as the fault. The last row has 6 bytes against 4-byte stereo frames.
    const DamagedCase cases[] = {
        {"empty", {}, "too short"},
        {"cut in the header", cutInHeader, "too short"},
        {"not RIFF", notRiff, "not a WAV file"},
        {"cut in fmt", cutInFmt, "truncated"},
        {"cut in data", cutInData, "truncated: data chunk declares 8 bytes but 5 remain"},
        {"no data", Riff({FmtChunk({})}), "no data chunk"},
        {"no fmt", Riff({DataChunk({1, 2})}), "before the fmt chunk"},
        {"float samples", Riff({FmtChunk({.tag = 3, .bits = 32}), DataChunk({1, 2})}), "sample format 3"},
        {"8-bit", Riff({FmtChunk({.bits = 8}), DataChunk({1, 2})}), "8-bit"},
        {"six channels", Riff({FmtChunk({.channels = 6}), DataChunk({1, 2, 3, 4, 5, 6})}), "6 channels"},
        {"zero rate", Riff({FmtChunk({.rate = 0}), DataChunk({1})}), "sample rate 0"},
        {"bad block size", Riff({FmtChunk({.blockAlign = 3}), DataChunk({1})}), "block size 3"},
        {"half a stereo frame", Riff({FmtChunk({.channels = 2}), DataChunk({1, 2, 3})}), "not whole frames"},
    };
    for (const DamagedCase& c : cases) {
        const auto path = Write("broken.wav", c.bytes);
        const AudioClipResult result = WavReader::Load(path);
        EXPECT_FALSE(result) << c.label;
        EXPECT_EQ(result.clip, nullptr) << c.label;
        EXPECT_NE(result.error.find(path.string() + ": "), std::string::npos)
            << c.label << ": " << result.error;
        EXPECT_NE(result.error.find(c.reason), std::string::npos) << c.label << ": " << result.error;
    }
}

TEST_F(WavReaderTest, AMissingFileIsAnErrorNotACrash) {
    const AudioClipResult result = WavReader::Load(folder_.Path() / "absent.wav");
    EXPECT_FALSE(result);
    EXPECT_NE(result.error.find("absent.wav: cannot open"), std::string::npos) << result.error;
}

TEST(AudioClip, RefusesShapesItCannotPlay) {
    EXPECT_NE(AudioClip::FromFloat("c", 3, 8000, {0, 0, 0}).error.find("c: 3 channels"), std::string::npos);
    EXPECT_NE(AudioClip::FromFloat("c", 1, 0, {0}).error.find("sample rate 0"), std::string::npos);
    EXPECT_NE(AudioClip::FromPcm16("c", 2, 8000, {1, 2, 3}).error.find("whole frames"), std::string::npos);
    EXPECT_TRUE(AudioClip::FromFloat("empty", 1, 8000, {}));
}

}  // namespace
}  // namespace Engine
