// How the squad moves in a level: the drag sideways within the road's bounds, the advance each frame of a
// run, and the speed it gives the road movers. Made anew at every level load from its settings.
#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "gameplay/content/movement_mode_data.h"

namespace Virelo {

class OppositeMover;

class MovementMode {
public:
    explicit MovementMode(const MovementModeData& data) : data_(data) {}
    virtual ~MovementMode() = default;
    MovementMode(const MovementMode&) = delete;
    MovementMode& operator=(const MovementMode&) = delete;

    const MovementModeData& Data() const { return data_; }
    void SetData(const MovementModeData& data) { data_ = data; }
    const glm::vec3& Position() const { return position_; }
    void SetPosition(const glm::vec3& position) { position_ = position; }

    virtual void HandleDrag(const glm::vec2& delta) = 0;
    virtual void Advance() = 0;
    virtual void ApplyToMover(OppositeMover& mover) const;
    virtual void Reset() { position_ = {0.0f, 0.0f, 0.0f}; }

private:
    MovementModeData data_;
    glm::vec3 position_{0.0f, 0.0f, 0.0f};
};

}  // namespace Virelo
