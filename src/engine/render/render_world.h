// The renderers and cameras that are live right now (enabled, on an active object, awake). Components add
// themselves in OnEnable and leave in OnDisable, so a frame walks only what can be seen and a torn-down
// world leaves the lists empty. One world is current at a time, so one process-wide registry serves it.
// Removal swaps the last entry into the hole (each entry knows its slot): O(1) both ways.
#pragma once

#include <cstdint>
#include <vector>

namespace Engine {

class Camera;
class Renderer;

class RenderWorld {
public:
    static RenderWorld& Instance();

    void Add(Renderer* renderer);
    void Remove(Renderer* renderer);
    void Add(Camera* camera);
    void Remove(Camera* camera);

    const std::vector<Renderer*>& renderers() const { return renderers_; }
    const std::vector<Camera*>& cameras() const { return cameras_; }
    // Increases with every camera enabled, so "most recently enabled" is a comparison.
    uint64_t NextEnableSerial() { return ++enableSerial_; }

private:
    template <typename T>
    static void AddTo(std::vector<T*>& list, T* item);
    template <typename T>
    static void RemoveFrom(std::vector<T*>& list, T* item);

    std::vector<Renderer*> renderers_;
    std::vector<Camera*> cameras_;
    uint64_t enableSerial_ = 0;
};

}  // namespace Engine
