/*
 * Equals and Hash cover the same values, and derived classes add theirs through FieldsEqual and
 * FieldsHash. Whatever enters the hash must also be compared, or equal savables could hash
 * differently.
 */
#include "gameplay/editor/abstract_savable.h"

#include "engine/core/transform.h"
#include "framework/helpers/hash_combine.h"

namespace Virelo {

glm::vec3 AbstractSavable::Position() const {
    return transform()->position();
}

bool AbstractSavable::Equals(const AbstractSavable& other) const {
    if (this == &other) return true;
    // The class names must match before FieldsEqual runs, because overrides cast the other savable
    // to their own type.
    return gameObject() == other.gameObject() && ClassName() == other.ClassName() && id_ == other.id_ &&
           Position() == other.Position() && FieldsEqual(other);
}

size_t AbstractSavable::Hash() const {
    size_t seed = 0;
    HashCombine(seed, static_cast<const void*>(gameObject()));
    HashCombine(seed, ClassName());
    HashCombine(seed, id_);
    const glm::vec3 position = Position();
    HashCombine(seed, position.x);
    HashCombine(seed, position.y);
    HashCombine(seed, position.z);
    HashCombine(seed, FieldsHash());
    return seed;
}

}  // namespace Virelo
