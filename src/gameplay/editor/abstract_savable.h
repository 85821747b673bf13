// Base of the components on the objects of a level-editing scene that hold the values an element record
// is written from: the record's id, and the object's world position. Two savables are equal only when they
// are the same kind on the same object with the same id, position and fields; the hash covers the same.
#pragma once

#include <cstddef>
#include <string>
#include <utility>

#include <glm/vec3.hpp>

#include "engine/core/component.h"

namespace Virelo {

class AbstractSavable : public Engine::Component {
    ENGINE_COMPONENT(AbstractSavable, "Virelo.AbstractSavable")
public:
    const std::string& GetId() const { return id_; }
    void SetId(std::string id) { id_ = std::move(id); }
    glm::vec3 Position() const;

    bool Equals(const AbstractSavable& other) const;
    size_t Hash() const;

protected:
    // Called only with a savable of the same kind.
    virtual bool FieldsEqual(const AbstractSavable& /*other*/) const { return true; }
    virtual size_t FieldsHash() const { return 0; }

private:
    std::string id_;
};

inline bool operator==(const AbstractSavable& a, const AbstractSavable& b) {
    return a.Equals(b);
}

}  // namespace Virelo
