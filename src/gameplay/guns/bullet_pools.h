// The bullet pools guns share by bullet template ("PlayerBullet_" + template name), counted by user: the
// pool is destroyed with the last gun that uses it, never while another gun still fires from it. A
// release after the pool is gone (or of a pool someone else replaced) does nothing.
#pragma once

#include <string>
#include <string_view>

#include "framework/pool/pool_generic.h"

namespace Virelo {

class BulletBehavior;

class BulletPools {
public:
    static std::string PoolName(std::string_view bulletPrefab);
    // The registered pool of that name, else a new one; null when the template has no BulletBehavior.
    static PoolGeneric<BulletBehavior>* Acquire(std::string_view bulletPrefab);
    static void Release(PoolGeneric<BulletBehavior>* pool);
    static int Users(std::string_view bulletPrefab);
    static void ResetStatics();
};

}  // namespace Virelo
