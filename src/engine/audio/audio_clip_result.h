// Outcome of making or loading a clip: the clip, or a reason that names the file or clip at fault. Loading
// never throws for bad input; callers branch on the result and log or show `error`.
#pragma once

#include <memory>
#include <string>
#include <utility>

namespace Engine {

class AudioClip;

struct AudioClipResult {
    std::shared_ptr<AudioClip> clip;
    std::string error;

    static AudioClipResult Success(std::shared_ptr<AudioClip> made) { return {std::move(made), {}}; }
    static AudioClipResult Failure(std::string why) { return {nullptr, std::move(why)}; }

    explicit operator bool() const { return clip != nullptr; }
};

}  // namespace Engine
