// Services that need a turn every frame (the HTTP client, say) register a poll here; the world runs the
// polls in the first step of every frame, after the main-thread queue, without naming the services.
// Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace Engine {

struct PollTick {
    int64_t frame = 0;
    // The world clock's real time in seconds (the manual clock's time in tests).
    double realtime = 0.0;
};

class FramePolls {
public:
    using Poll = std::function<void(const PollTick&)>;

    // Returns an id for Remove.
    static int Add(Poll poll);
    // Safe from inside a running poll: the removed poll is not called again.
    static void Remove(int id);
    static void Run(const PollTick& tick);

private:
    struct Entry {
        int id = 0;
        Poll poll;
    };
    static std::vector<Entry>& Entries();
};

}  // namespace Engine
