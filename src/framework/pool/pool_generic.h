// A pool of copies of one template that carries a T component; its entries are those components.
#pragma once

#include "framework/pool/basic_pool.h"

namespace Virelo {

template <typename T>
class PoolGeneric : public BasicPool<T> {
public:
    using BasicPool<T>::BasicPool;

    // The T component of a free or new object; null when the pool gives none.
    T* Get() { return this->TakeEntry(); }
};

}  // namespace Virelo
