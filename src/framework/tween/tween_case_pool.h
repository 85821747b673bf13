// The free list of one kind of tween case. Cases are made in blocks, so the cases of a busy bucket lie
// close together in memory, and are never freed: a released case waits here for its next use.
#pragma once

#include <exception>
#include <memory>
#include <vector>

namespace Virelo {

template <typename Kind>
class TweenCasePool {
public:
    static Kind* Acquire() {
        std::vector<Kind*>& free = Free();
        if (free.empty()) Grow();
        Kind* made = free.back();
        free.pop_back();
        return made;
    }
    static void Return(Kind* tweenCase) { Free().push_back(tweenCase); }

private:
    static constexpr size_t kBlock = 256;

    static std::vector<Kind*>& Free() {
        static std::vector<Kind*> free;
        return free;
    }
    static void Grow() {
        static std::vector<std::unique_ptr<Kind[]>> blocks;
        blocks.push_back(std::make_unique<Kind[]>(kBlock));
        Kind* block = blocks.back().get();
        // Handed out from the block's start, so cases started together sit in ascending order.
        for (size_t i = kBlock; i-- > 0;)
            Free().push_back(&block[i]);
    }
};

// Base of the recycled kinds: Recycle puts the case back on its own kind's list.
template <typename Kind, typename Base>
class PooledTweenCase : public Base {
public:
    static Kind* Make() { return TweenCasePool<Kind>::Acquire(); }

    TweenStepOutcome Step(float deltaTime, float unscaledDeltaTime, const Engine::TimeState& time) final {
        return this->StepAs(*static_cast<Kind*>(this), deltaTime, unscaledDeltaTime, time);
    }

protected:
    void Recycle() override { TweenCasePool<Kind>::Return(static_cast<Kind*>(this)); }
};

}  // namespace Virelo
