/*
 * Gives derived savables a comparison and a hash over the same four stored values, to combine with
 * their own fields. Two savables that differ only in a pending visual refresh are equal and hash
 * alike.
 */
#include "gameplay/editor/abstract_savable_with_value.h"

#include "framework/helpers/hash_combine.h"

namespace Virelo {

bool AbstractSavableWithValue::ValuesEqual(const AbstractSavableWithValue& other) const {
    return operationType_ == other.operationType_ && numericalValue_ == other.numericalValue_ &&
           charactersAmount_ == other.charactersAmount_ && isNumerical_ == other.isNumerical_;
}

size_t AbstractSavableWithValue::ValuesHash() const {
    size_t seed = 0;
    HashCombine(seed, operationType_);
    HashCombine(seed, numericalValue_);
    HashCombine(seed, charactersAmount_);
    HashCombine(seed, isNumerical_);
    return seed;
}

}  // namespace Virelo
