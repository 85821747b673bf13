#include "engine/thread/frame_polls.h"

#include <algorithm>
#include <exception>

#include "engine/log/debug.h"

namespace Engine {

std::vector<FramePolls::Entry>& FramePolls::Entries() {
    // Never destroyed: services made before the first poll was added may remove theirs at exit.
    static auto* entries = new std::vector<Entry>();
    return *entries;
}

int FramePolls::Add(Poll poll) {
    static int nextId = 1;
    const int id = nextId++;
    Entries().push_back({id, std::move(poll)});
    return id;
}

void FramePolls::Remove(int id) {
    // Cleared rather than erased, so a Run walking the list keeps its place; Run drops the cleared ones.
    for (Entry& entry : Entries()) {
        if (entry.id == id) entry.poll = nullptr;
    }
}

void FramePolls::Run(const PollTick& tick) {
    std::vector<Entry>& entries = Entries();
    // Walked by index: a poll may add another, which waits for the next frame.
    const size_t count = entries.size();
    for (size_t i = 0; i < count && i < entries.size(); ++i) {
        if (!entries[i].poll) continue;
        const Poll poll = entries[i].poll;
        try {
            poll(tick);
        } catch (const std::exception& e) {
            Debug::LogErrorf("[Engine] Exception in a frame poll: {}", e.what());
        }
    }
    std::erase_if(entries, [](const Entry& entry) { return !entry.poll; });
}

}  // namespace Engine
