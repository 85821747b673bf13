// A cursor over the bytes checks every read against the end, so a short file yields "truncated" rather
// than a read out of bounds. The data chunk may claim more bytes than remain (a cut download); that is
// refused, as is a data size that is not a whole number of frames.
#include "engine/audio/wav_reader.h"

#include <fmt/format.h>

#include <array>
#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace Engine {
namespace {

constexpr uint16_t kFormatPcm = 1;
constexpr uint16_t kFormatExtensible = 0xFFFE;
// Bytes 2..15 of the KSDATAFORMAT_SUBTYPE_PCM GUID; bytes 0..1 hold the format tag.
constexpr std::array<uint8_t, 14> kPcmGuidTail = {0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80,
                                                  0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};

class ByteCursor {
public:
    explicit ByteCursor(std::span<const uint8_t> bytes) : bytes_(bytes) {}

    size_t Remaining() const { return bytes_.size() - offset_; }
    size_t Offset() const { return offset_; }
    bool Skip(size_t count) {
        if (count > Remaining()) return false;
        offset_ += count;
        return true;
    }
    std::optional<std::span<const uint8_t>> Take(size_t count) {
        if (count > Remaining()) return std::nullopt;
        auto taken = bytes_.subspan(offset_, count);
        offset_ += count;
        return taken;
    }
    std::optional<uint32_t> U32() {
        auto b = Take(4);
        if (!b) return std::nullopt;
        return static_cast<uint32_t>((*b)[0]) | static_cast<uint32_t>((*b)[1]) << 8 |
               static_cast<uint32_t>((*b)[2]) << 16 | static_cast<uint32_t>((*b)[3]) << 24;
    }
    std::optional<std::string> Tag() {
        auto b = Take(4);
        if (!b) return std::nullopt;
        return std::string(reinterpret_cast<const char*>(b->data()), 4);
    }

private:
    std::span<const uint8_t> bytes_;
    size_t offset_ = 0;
};

uint16_t U16At(std::span<const uint8_t> b, size_t at) {
    return static_cast<uint16_t>(b[at] | b[at + 1] << 8);
}
uint32_t U32At(std::span<const uint8_t> b, size_t at) {
    return static_cast<uint32_t>(U16At(b, at)) | static_cast<uint32_t>(U16At(b, at + 2)) << 16;
}

struct WavFormat {
    int channels = 0;
    int sampleRate = 0;
    int blockAlign = 0;
};

// Empty string on success.
std::string ReadFormat(std::span<const uint8_t> chunk, WavFormat& out) {
    if (chunk.size() < 16) return fmt::format("fmt chunk of {} bytes is too short", chunk.size());
    uint16_t tag = U16At(chunk, 0);
    const uint16_t channels = U16At(chunk, 2);
    const uint32_t sampleRate = U32At(chunk, 4);
    const uint16_t blockAlign = U16At(chunk, 12);
    const uint16_t bits = U16At(chunk, 14);
    if (tag == kFormatExtensible) {
        if (chunk.size() < 40) return "extensible fmt chunk is too short";
        const bool pcmGuid = std::memcmp(chunk.data() + 26, kPcmGuidTail.data(), kPcmGuidTail.size()) == 0;
        tag = pcmGuid ? U16At(chunk, 24) : 0;
    }
    if (tag != kFormatPcm) return fmt::format("sample format {} is not supported (only 16-bit PCM)", tag);
    if (bits != 16) return fmt::format("{}-bit samples are not supported (only 16-bit PCM)", bits);
    if (channels != 1 && channels != 2)
        return fmt::format("{} channels are not supported (only mono and stereo)", channels);
    if (sampleRate == 0 || sampleRate > 768000) return fmt::format("sample rate {} is not valid", sampleRate);
    if (blockAlign != channels * 2)
        return fmt::format("block size {} does not match {} channels of 16 bits", blockAlign, channels);
    out = {channels, static_cast<int>(sampleRate), blockAlign};
    return {};
}

}  // namespace

AudioClipResult WavReader::Load(const std::filesystem::path& file) {
    const std::string source = file.string();
    std::ifstream in(file, std::ios::binary);
    if (!in) return AudioClipResult::Failure(fmt::format("{}: cannot open the file", source));
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return AudioClipResult::Failure(fmt::format("{}: read error", source));
    return Parse(source, file.stem().string(), bytes);
}

AudioClipResult WavReader::Parse(const std::string& source, std::string clipName,
                                 std::span<const uint8_t> bytes) {
    const auto fail = [&](std::string_view why) {
        return AudioClipResult::Failure(fmt::format("{}: {}", source, why));
    };
    ByteCursor cursor(bytes);
    const auto riff = cursor.Tag();
    const auto riffSize = cursor.U32();
    const auto wave = cursor.Tag();
    if (!riff || !riffSize || !wave) return fail("too short for a WAV header");
    if (*riff != "RIFF" || *wave != "WAVE") return fail("not a WAV file (no RIFF/WAVE header)");

    std::optional<WavFormat> format;
    for (;;) {
        const auto id = cursor.Tag();
        const auto size = cursor.U32();
        if (!id || !size) return fail(format ? "truncated: no data chunk" : "truncated: no fmt chunk");
        if (*id == "data") {
            if (!format) return fail("data chunk comes before the fmt chunk");
            if (*size > cursor.Remaining())
                return fail(fmt::format("truncated: data chunk declares {} bytes but {} remain", *size,
                                        cursor.Remaining()));
            if (*size % static_cast<uint32_t>(format->blockAlign) != 0)
                return fail(fmt::format("data chunk of {} bytes is not whole frames", *size));
            const auto data = *cursor.Take(*size);
            std::vector<int16_t> samples(data.size() / 2);
            for (size_t i = 0; i < samples.size(); ++i)
                samples[i] = static_cast<int16_t>(U16At(data, i * 2));
            AudioClipResult made = AudioClip::FromPcm16(std::move(clipName), format->channels,
                                                        format->sampleRate, std::move(samples));
            if (!made) return fail(made.error);
            return made;
        }
        const auto chunk = cursor.Take(*size);
        if (!chunk) return fail(fmt::format("truncated: {} chunk declares {} bytes", *id, *size));
        if (*size % 2 == 1) cursor.Skip(1);
        if (*id == "fmt ") {
            WavFormat read;
            const std::string error = ReadFormat(*chunk, read);
            if (!error.empty()) return fail(error);
            format = read;
        }
    }
}

}  // namespace Engine
