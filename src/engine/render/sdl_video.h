// SDL's video subsystem and SDL2_image's PNG support, held for as long as this object lives. Offscreen
// selects SDL's "offscreen" video driver, which needs no display (screenshots, tests). Everything made
// with SDL (windows, renderers, textures) must be gone before this is destroyed.
#pragma once

#include <memory>
#include <string>

namespace Engine {

class SdlVideo {
public:
    enum class Driver { Default, Offscreen };

    // Null, with the reason in *error, when SDL cannot start.
    static std::unique_ptr<SdlVideo> Start(Driver driver, std::string* error = nullptr);
    ~SdlVideo();
    SdlVideo(const SdlVideo&) = delete;
    SdlVideo& operator=(const SdlVideo&) = delete;

    // DISPLAY or WAYLAND_DISPLAY is set: a window could be shown.
    static bool DisplayAvailable();

private:
    SdlVideo() = default;
};

}  // namespace Engine
