// Writes the game's sound effects as 16-bit mono WAV files into the folder given as the only argument
// (the build runs it into build/<preset>/generated/sounds). Every file is read back and checked, so a
// broken recipe or writer fails the build instead of shipping a silent or unreadable sound.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "engine/audio/audio_clip.h"
#include "engine/audio/wav_reader.h"
#include "engine/audio/wav_writer.h"
#include "sound_catalog.h"
#include "synthesizer.h"

namespace {

constexpr int kSampleRate = 44100;
constexpr int kAudiblePeak = 8000;  // of 32767

bool WriteAndCheck(const SoundGenerator::SoundRecipe& recipe, const std::filesystem::path& folder) {
    const SoundGenerator::Synthesizer synth(kSampleRate);
    Engine::AudioClipResult made =
        Engine::AudioClip::FromFloat(recipe.name, 1, kSampleRate, synth.Render(recipe));
    if (!made) {
        std::fprintf(stderr, "sound_generator: %s\n", made.error.c_str());
        return false;
    }
    const auto file = folder / (recipe.name + ".wav");
    const Engine::PlatformResult written = Engine::WavWriter::Write(file, *made.clip);
    if (!written) {
        std::fprintf(stderr, "sound_generator: %s\n", written.reason.c_str());
        return false;
    }
    const Engine::AudioClipResult back = Engine::WavReader::Load(file);
    if (!back) {
        std::fprintf(stderr, "sound_generator: %s\n", back.error.c_str());
        return false;
    }
    int peak = 0;
    for (const int16_t s : back.clip->pcm16Data())
        peak = std::max(peak, std::abs(static_cast<int>(s)));
    if (peak < kAudiblePeak) {
        std::fprintf(stderr, "sound_generator: %s is silent\n", file.c_str());
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: sound_generator OUTPUT_FOLDER\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        std::fprintf(stderr, "sound_generator: %s: %s\n", folder.c_str(), error.message().c_str());
        return 1;
    }
    int failures = 0;
    for (const SoundGenerator::SoundRecipe& recipe : SoundGenerator::SoundCatalog::All()) {
        if (!WriteAndCheck(recipe, folder)) ++failures;
    }
    return failures == 0 ? 0 : 1;
}
