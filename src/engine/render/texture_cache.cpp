/*
 * Keeps SDL textures in numbered slots and hands out ids that are the slot index plus one. Lookups
 * go through Find, which turns away zero, out-of-range and released ids, and Store alone assigns
 * slots. Sprites are loaded on first request and their handle is remembered by name, the
 * placeholder's included. Without a renderer, Upload returns null and entries are still stored as
 * live, so a null texture signals failure only when there is a renderer.
 */
#include "engine/render/texture_cache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <array>

#include "engine/log/debug.h"

namespace Engine {
namespace {

constexpr int kPlaceholderSize = 16;
constexpr int kPlaceholderCell = 4;

bool ValidPixels(int width, int height, std::span<const uint8_t> pixels) {
    // The limits come before the multiplication and keep it small: the largest picture needs 16384
    // x 16384 x 4 = 1,073,741,824 bytes. A 2x3 picture must bring exactly 24.
    if (width <= 0 || height <= 0 || width > 16384 || height > 16384) return false;
    return pixels.size() == static_cast<size_t>(width) * static_cast<size_t>(height) * 4u;
}

}  // namespace

TextureCache::TextureCache(SDL_Renderer* renderer, std::filesystem::path spriteFolder)
    : renderer_(renderer), spriteFolder_(std::move(spriteFolder)) {}

// SDL frees a renderer's textures along with the renderer, so the cache must be destroyed before
// its renderer is.
TextureCache::~TextureCache() {
    for (Entry& entry : entries_) {
        if (entry.texture != nullptr) SDL_DestroyTexture(entry.texture);
    }
}

// The pointer leads into the vector, so it holds only until the next Store, which may move or
// overwrite entries.
const TextureCache::Entry* TextureCache::Find(TextureHandle handle) const {
    if (!handle || handle.id > entries_.size()) return nullptr;
    const Entry& entry = entries_[handle.id - 1];
    return entry.live ? &entry : nullptr;
}

bool TextureCache::Contains(TextureHandle handle) const {
    return Find(handle) != nullptr;
}

ScreenSize TextureCache::SizeOf(TextureHandle handle) const {
    const Entry* entry = Find(handle);
    return entry != nullptr ? entry->size : ScreenSize{};
}

SDL_Texture* TextureCache::Native(TextureHandle handle) const {
    const Entry* entry = Find(handle);
    return entry != nullptr ? entry->texture : nullptr;
}

TextureHandle TextureCache::Store(SDL_Texture* texture, ScreenSize size, bool sprite) {
    Entry entry{texture, size, true, sprite};
    if (!freeSlots_.empty()) {
        // The slot freed last is reused first; slot 2 comes back as id 3.
        const uint32_t slot = freeSlots_.back();
        freeSlots_.pop_back();
        entries_[slot] = entry;
        return TextureHandle{slot + 1};
    }
    entries_.push_back(entry);
    // After the push the size equals the new index plus one, which is the id.
    return TextureHandle{static_cast<uint32_t>(entries_.size())};
}

SDL_Texture* TextureCache::Upload(int width, int height, std::span<const uint8_t> pixels) const {
    // Null here means headless, below it means a failed creation; callers check renderer_ to tell
    // the two apart.
    if (renderer_ == nullptr) return nullptr;
    SDL_Texture* texture =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
    if (texture == nullptr) {
        Debug::LogErrorf("[TextureCache] Cannot create a {}x{} texture: {}", width, height, SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    // The pitch is width * 4 because rows are packed without padding, which ValidPixels has
    // ensured for caller-supplied pixels.
    SDL_UpdateTexture(texture, nullptr, pixels.data(), width * 4);
    return texture;
}

TextureHandle TextureCache::CreateRgba(int width, int height, std::span<const uint8_t> pixels) {
    if (!ValidPixels(width, height, pixels)) {
        Debug::LogErrorf("[TextureCache] Refused a {}x{} texture with {} bytes of pixels", width, height,
                         pixels.size());
        return {};
    }
    SDL_Texture* texture = Upload(width, height, pixels);
    if (renderer_ != nullptr && texture == nullptr) return {};
    return Store(texture, {width, height}, false);
}

bool TextureCache::UpdateRgba(TextureHandle handle, int width, int height, std::span<const uint8_t> pixels) {
    // Find runs first, so the index is known to be valid. Sprite entries are refused because
    // requests for the same name share them.
    if (Find(handle) == nullptr || entries_[handle.id - 1].sprite) {
        Debug::LogErrorf("[TextureCache] No picture texture {} to update", handle.id);
        return false;
    }
    if (!ValidPixels(width, height, pixels)) {
        Debug::LogErrorf("[TextureCache] Refused a {}x{} update with {} bytes of pixels", width, height,
                         pixels.size());
        return false;
    }
    Entry& entry = entries_[handle.id - 1];
    // The same size is overwritten in place. A headless entry has no texture, so it always goes on
    // to the code below, which then just records the size.
    if (entry.texture != nullptr && entry.size == ScreenSize{width, height}) {
        SDL_UpdateTexture(entry.texture, nullptr, pixels.data(), width * 4);
        return true;
    }
    // The new texture is made before the old one is destroyed, so a failed upload leaves the old
    // picture and size as they were.
    SDL_Texture* texture = Upload(width, height, pixels);
    if (renderer_ != nullptr && texture == nullptr) return false;
    if (entry.texture != nullptr) SDL_DestroyTexture(entry.texture);
    entry.texture = texture;
    entry.size = {width, height};
    return true;
}

void TextureCache::Release(TextureHandle handle) {
    if (Find(handle) == nullptr) return;
    Entry& entry = entries_[handle.id - 1];
    if (entry.sprite) {
        Debug::LogWarningf("[TextureCache] Sprite texture {} belongs to the cache and stays", handle.id);
        return;
    }
    if (entry.texture != nullptr) SDL_DestroyTexture(entry.texture);
    // Resetting the entry clears live, so a second Release of the handle stops at Find and the
    // slot cannot enter the free list twice.
    entry = Entry{};
    freeSlots_.push_back(handle.id - 1);
}

TextureHandle TextureCache::Sprite(std::string_view name) {
    if (auto found = sprites_.find(name); found != sprites_.end()) return found->second;
    const TextureHandle handle = LoadSprite(name);
    // Failures are remembered too: a missing sprite is looked for and warned about once, and a
    // file added later is not picked up by this cache.
    sprites_.emplace(std::string(name), handle);
    return handle;
}

TextureHandle TextureCache::LoadSprite(std::string_view name) {
    // Headless: nothing will ever be drawn, so no file is read.
    if (renderer_ == nullptr) return Store(nullptr, {}, true);
    const std::filesystem::path path = spriteFolder_ / (std::string(name) + ".png");
    // An empty name would ask for a file called just ".png", so it goes straight to the
    // placeholder.
    SDL_Surface* surface = name.empty() ? nullptr : IMG_Load(path.c_str());
    if (surface == nullptr) {
        Debug::LogWarningf("[TextureCache] Sprite '{}' not found at {}; showing a placeholder", name,
                           path.string());
        return Placeholder();
    }
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
    // The size must be read before the surface is freed. The texture has its own copy of the
    // pixels, so the surface is not needed after that.
    const ScreenSize size{surface->w, surface->h};
    SDL_FreeSurface(surface);
    if (texture == nullptr) {
        Debug::LogWarningf("[TextureCache] Sprite '{}' could not be uploaded ({}); showing a placeholder",
                           name, SDL_GetError());
        return Placeholder();
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return Store(texture, size, true);
}

// Sprites that fail to load share this one handle, which is what IsPlaceholder compares against.
// It is stored as a sprite, so Release refuses it.
TextureHandle TextureCache::Placeholder() {
    if (placeholder_) return placeholder_;
    std::array<uint8_t, kPlaceholderSize * kPlaceholderSize * 4> pixels{};
    for (int y = 0; y < kPlaceholderSize; ++y) {
        for (int x = 0; x < kPlaceholderSize; ++x) {
            // Cells are 4 pixels wide: (5, 2) is in cell 1 + 0, which is odd and black, while (5,
            // 6) is in cell 1 + 1, which is even and magenta.
            const bool magenta = ((x / kPlaceholderCell) + (y / kPlaceholderCell)) % 2 == 0;
            uint8_t* p = &pixels[static_cast<size_t>((y * kPlaceholderSize + x) * 4)];
            p[0] = magenta ? 255 : 0;
            p[1] = 0;
            p[2] = magenta ? 255 : 0;
            p[3] = 255;
        }
    }
    SDL_Texture* texture = Upload(kPlaceholderSize, kPlaceholderSize, pixels);
    // Stored even if the upload failed, so the handle is valid and no second attempt is made.
    placeholder_ = Store(texture, {kPlaceholderSize, kPlaceholderSize}, true);
    return placeholder_;
}

}  // namespace Engine
