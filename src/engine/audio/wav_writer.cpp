// Canonical 44-byte header (RIFF, a 16-byte PCM fmt chunk, data) in little-endian order, then the samples.
// Writing goes through the platform's atomic file replacement.
#include "engine/audio/wav_writer.h"

#include <fmt/format.h>

#include <string_view>

#include "engine/audio/audio_clip.h"
#include "engine/platform/atomic_file_writer.h"

namespace Engine {
namespace {

void Put16(std::vector<uint8_t>& out, uint16_t v) {
    out.push_back(static_cast<uint8_t>(v & 0xFF));
    out.push_back(static_cast<uint8_t>(v >> 8));
}
void Put32(std::vector<uint8_t>& out, uint32_t v) {
    Put16(out, static_cast<uint16_t>(v & 0xFFFF));
    Put16(out, static_cast<uint16_t>(v >> 16));
}
void PutTag(std::vector<uint8_t>& out, std::string_view tag) {
    out.insert(out.end(), tag.begin(), tag.end());
}

}  // namespace

std::vector<uint8_t> WavWriter::Encode(const AudioClip& clip) {
    const std::vector<int16_t> samples = clip.ToPcm16();
    const auto dataBytes = static_cast<uint32_t>(samples.size() * 2);
    const auto channels = static_cast<uint16_t>(clip.channels());
    const auto rate = static_cast<uint32_t>(clip.frequency());
    std::vector<uint8_t> out;
    out.reserve(44 + dataBytes);
    PutTag(out, "RIFF");
    Put32(out, 36 + dataBytes);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    Put32(out, 16);
    Put16(out, 1);
    Put16(out, channels);
    Put32(out, rate);
    Put32(out, rate * channels * 2);
    Put16(out, static_cast<uint16_t>(channels * 2));
    Put16(out, 16);
    PutTag(out, "data");
    Put32(out, dataBytes);
    for (const int16_t s : samples)
        Put16(out, static_cast<uint16_t>(s));
    return out;
}

PlatformResult WavWriter::Write(const std::filesystem::path& file, const AudioClip& clip) {
    const std::vector<uint8_t> bytes = Encode(clip);
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
    const std::string_view view(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    return AtomicFileWriter().Write(folder, file.filename().string(), view, 0644);
}

}  // namespace Engine
