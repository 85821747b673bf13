// A multicast event: handlers subscribe and get a Subscription that removes them when it dies.
//
// Raising must tolerate handlers that change the event under it, because game code does exactly that
// (an enemy's death handler unsubscribes others, spawns listeners, or destroys the owner of the event):
//  - A raise walks a snapshot: it visits only the slots that existed when it started (an index bound),
//    so handlers added meanwhile wait for the next raise.
//  - Removal only marks a slot dead; the raise skips dead slots, so a handler removed before its turn
//    does not run, and a handler that removes itself keeps its std::function alive while it runs.
//  - Slots are individually heap-allocated (vector of unique_ptr), so growing the vector never moves a
//    running handler. Dead slots are compacted only when no raise is running (depth counter, kept
//    consistent by an RAII guard even when a handler throws; the exception reaches the raiser).
//  - Raise holds a local shared_ptr to the state, so a handler may destroy the Event itself.
// Steady-state raises allocate nothing. Single-threaded, like the rest of the game loop.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/event/event_core.h"
#include "engine/event/subscription.h"

namespace Engine {

template <typename... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    // The shared state is made on first subscription: most events of most objects never get a handler.
    Event() = default;
    // Outstanding subscriptions become inactive; a raise in progress skips its remaining handlers.
    ~Event() {
        if (state_) state_->Clear();
    }

    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    // Subscriptions follow the state, so they stay attached to the moved-to event.
    Event(Event&& other) noexcept : state_(std::exchange(other.state_, nullptr)) {}
    Event& operator=(Event&& other) noexcept {
        if (this == &other) return *this;
        if (state_) state_->Clear();
        state_ = std::exchange(other.state_, nullptr);
        return *this;
    }

    // An empty handler is ignored and yields an inactive subscription.
    [[nodiscard]] Subscription Subscribe(Handler handler) {
        if (!handler) return {};
        EnsureState();
        uint64_t id = state_->Add(std::move(handler));
        return Subscription(state_, id);
    }

    void Raise(Args... args) {
        if (!state_) return;
        std::shared_ptr<State> keepAlive = state_;
        keepAlive->Raise(args...);
    }

    size_t HandlerCount() const { return state_ ? state_->liveCount : 0; }

    void Clear() {
        if (state_) state_->Clear();
    }

private:
    struct Slot {
        uint64_t id;
        Handler handler;
        bool live = true;
    };

    struct State final : Detail::EventCore {
        std::vector<std::unique_ptr<Slot>> slots;
        uint64_t nextId = 1;
        size_t liveCount = 0;
        int raiseDepth = 0;
        bool hasDeadSlots = false;

        uint64_t Add(Handler handler) {
            uint64_t id = nextId++;
            slots.push_back(std::make_unique<Slot>(Slot{id, std::move(handler)}));
            ++liveCount;
            return id;
        }

        void Unsubscribe(uint64_t id) override {
            Slot* slot = Find(id);
            if (!slot) return;
            Kill(*slot);
            CompactIfIdle();
        }

        bool IsSubscribed(uint64_t id) const override { return Find(id) != nullptr; }

        void Clear() {
            for (auto& slot : slots) {
                if (slot->live) Kill(*slot);
            }
            CompactIfIdle();
        }

        void Raise(Args&... args) {
            DepthGuard guard(*this);
            // The bound is the snapshot: slots appended by handlers lie beyond it.
            const size_t count = slots.size();
            for (size_t i = 0; i < count; ++i) {
                Slot& slot = *slots[i];
                if (!slot.live) continue;
                slot.handler(args...);
            }
        }

        Slot* Find(uint64_t id) const {
            for (const auto& slot : slots) {
                if (slot->id == id && slot->live) return slot.get();
            }
            return nullptr;
        }

        void Kill(Slot& slot) {
            slot.live = false;
            --liveCount;
            hasDeadSlots = true;
        }

        // Destroying a slot's handler while any raise runs could pull it out from under its own call.
        // Destroying a handler runs its captures' destructors, which may unsubscribe or subscribe on this
        // very event, so handlers die first with the depth raised (re-entrant calls only mark slots), and
        // the vector is erased afterwards when no user code can run.
        void CompactIfIdle() {
            if (raiseDepth > 0) return;
            while (hasDeadSlots) {
                hasDeadSlots = false;
                ++raiseDepth;
                for (size_t i = 0; i < slots.size(); ++i) {
                    if (slots[i]->live) continue;
                    Handler doomed;
                    doomed.swap(slots[i]->handler);
                }
                --raiseDepth;
                std::erase_if(slots, [](const std::unique_ptr<Slot>& slot) { return !slot->live; });
            }
        }
    };

    struct DepthGuard {
        explicit DepthGuard(State& state) : state(state) { ++state.raiseDepth; }
        ~DepthGuard() {
            --state.raiseDepth;
            state.CompactIfIdle();
        }
        DepthGuard(const DepthGuard&) = delete;
        DepthGuard& operator=(const DepthGuard&) = delete;
        State& state;
    };

    // Also makes a moved-from event usable again, with fresh state.
    void EnsureState() {
        if (!state_) state_ = std::make_shared<State>();
    }

    std::shared_ptr<State> state_;
};

}  // namespace Engine
