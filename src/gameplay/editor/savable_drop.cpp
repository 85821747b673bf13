/*
 * Folds the four fields that the defaulted equality compares into one hash, so equal drops hash
 * alike.
 */
#include "gameplay/editor/savable_drop.h"

#include "framework/helpers/hash_combine.h"

namespace Virelo {

size_t SavableDrop::Hash() const {
    size_t seed = 0;
    HashCombine(seed, dropType);
    HashCombine(seed, dropCurrencyType);
    HashCombine(seed, dropItemsCount);
    HashCombine(seed, dropItemValue);
    return seed;
}

}  // namespace Virelo
