#pragma once

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Backend {

// The token prices the shop charges now and the catalog's version, which every price change moves on (a
// purchase made against an older version or price is refused as PRICE_CHANGED). Starts from ShopRules'
// prices at version 1; tests change prices while the server runs. Thread-safe; not stored.
class ShopCatalog {
public:
    ShopCatalog();

    struct Snapshot {
        std::vector<std::pair<std::string, std::int64_t>> prices;  // in catalog order
        std::string version;

        std::optional<std::int64_t> PriceOf(const std::string& productKey) const;
    };
    // The prices and the version read together, so a purchase never pairs one with the other's change.
    Snapshot Current() const;
    // False for a key that is not a product or a price below 1.
    bool SetPrice(const std::string& productKey, std::int64_t price);

private:
    mutable std::mutex mutex;
    std::vector<std::pair<std::string, std::int64_t>> prices;
    std::int64_t version;
};

}  // namespace Backend
