// Bursts of currency icons flying into a counter. The controller holds one, initialises it with the pages
// and unloads it when it is destroyed.
//
// A cloud kind (Data) names a template icon (a UI image), a spread radius, an appear and a collect sound,
// and owns a pool of icons named "FloatingCloud_{name}". Kinds come from the authored list and from every
// currency that asks for a cloud, and are registered by the key hash of their names. A spawn springs icons
// out of the source rectangle, lets them hang, then flies them into the target rectangle, which punches at
// each arrival while the collect sound climbs in pitch (see FloatingCloud::Animation).
//
// A spawn always answers its callback, so a reward waiting for it is never lost: a spawn that gets no icon
// (an unknown kind, a count below 1, a template that cannot be copied, no rectangles) logs why and calls
// back at once. The state is static, main thread only, and reset between tests.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "framework/callbacks/simple_callbacks.h"
#include "framework/pool/pool.h"

namespace Engine {
class RectTransform;
}

namespace Virelo {

class FloatingCloudSettings;

class FloatingCloud {
public:
    using Clip = std::shared_ptr<Engine::AudioClip>;

    // One cloud kind. The pool is made when the kind is registered.
    struct Data {
        std::string name;
        std::string prefab;  // the icon template's name in the template library
        Clip appearAudioClip;
        Clip collectAudioClip;
        float cloudRadius = 200.0f;
        std::shared_ptr<Pool> pool;

        const std::string& Name() const { return name; }
        const std::string& Prefab() const { return prefab; }
        const Clip& AppearAudioClip() const { return appearAudioClip; }
        float CloudRadius() const { return cloudRadius; }
        Pool* GetPool() const { return pool.get(); }
    };

    class Animation;

    std::vector<Data> floatingCloudCases;

    // Registers the authored kinds, then one kind per currency whose cloud case asks for it.
    void Init();

    static void RegisterCase(const Data& data);
    static void RegisterSettings(const FloatingCloudSettings& settings);

    // The text is not shown; it is kept for callers that pass one.
    static void Spawn(std::string_view name, Engine::RectTransform* source, Engine::RectTransform* target,
                      int count, std::string_view text, const SimpleCallback& callback);
    static void SpawnByHash(int32_t hash, Engine::RectTransform* source, Engine::RectTransform* target,
                            int count, std::string_view text, const SimpleCallback& callback);

    static void StopAll();
    // Stops the running clouds, destroys the kinds' pools and forgets the kinds.
    static void Unload();
    // Drops an ended cloud from the running list.
    static void RemoveAnimation(const Animation* animation);

    // The registered kind, or null.
    static const Data* FindCase(std::string_view name);
    static size_t RunningCount();

    static void ResetStatics();
};

}  // namespace Virelo
