/*
 * Matches the authored name exactly, case included; other text goes to the node's Fail, with no
 * default channel.
 */
#include "framework/audio/audio_type_content.h"

#include <string>

namespace Virelo {

AudioType ReadAudioType(const Engine::ContentReader& node) {
    const auto name = node.Get<std::string>();
    if (name == "Music") return AudioType::Music;
    if (name == "Sound") return AudioType::Sound;
    node.Fail("must be \"Music\" or \"Sound\"");
}

}  // namespace Virelo
