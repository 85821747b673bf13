// Textures by handle for one SDL renderer: pictures the UI uploads as RGBA8 pixels (text bitmaps), and
// sprites by name, loaded once from "<spriteFolder>/<name>.png" through SDL2_image. A sprite that cannot be
// loaded is shown as a magenta-and-black checker (impossible to miss on screen) with one warning per name.
// Without a renderer (headless runs) the cache hands out handles and remembers sizes but keeps no pixels,
// so game code runs the same either way.
// Entries live in a vector indexed by handle id - 1; released slots are reused from a free list. Sprite
// names map to their handle in a hash map.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/platform/screen_metrics.h"
#include "engine/render/texture_handle.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace Engine {

class TextureCache {
public:
    TextureCache(SDL_Renderer* renderer, std::filesystem::path spriteFolder);
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // Pixels are rows top to bottom, 4 bytes each (R, G, B, A, straight alpha), exactly width x height.
    // Returns no handle (and logs an error) for a bad size or pixel count.
    TextureHandle CreateRgba(int width, int height, std::span<const uint8_t> pixels);
    // Replaces the pixels; a new size makes a new texture under the same handle.
    bool UpdateRgba(TextureHandle handle, int width, int height, std::span<const uint8_t> pixels);
    // Frees a texture made by CreateRgba. Sprites belong to the cache and are refused.
    void Release(TextureHandle handle);

    TextureHandle Sprite(std::string_view name);
    bool IsPlaceholder(TextureHandle handle) const { return handle && handle == placeholder_; }

    bool Contains(TextureHandle handle) const;
    // {0, 0} for an unknown handle.
    ScreenSize SizeOf(TextureHandle handle) const;
    // Null for no texture, an unknown handle, or a cache without a renderer.
    SDL_Texture* Native(TextureHandle handle) const;
    size_t liveCount() const { return entries_.size() - freeSlots_.size(); }

private:
    struct Entry {
        SDL_Texture* texture = nullptr;
        ScreenSize size;
        bool live = false;
        bool sprite = false;
    };
    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };

    const Entry* Find(TextureHandle handle) const;
    TextureHandle Store(SDL_Texture* texture, ScreenSize size, bool sprite);
    SDL_Texture* Upload(int width, int height, std::span<const uint8_t> pixels) const;
    TextureHandle LoadSprite(std::string_view name);
    TextureHandle Placeholder();

    SDL_Renderer* renderer_;
    std::filesystem::path spriteFolder_;
    std::vector<Entry> entries_;
    std::vector<uint32_t> freeSlots_;
    std::unordered_map<std::string, TextureHandle, NameHash, std::equal_to<>> sprites_;
    TextureHandle placeholder_;
};

}  // namespace Engine
