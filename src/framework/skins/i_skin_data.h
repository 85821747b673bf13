// A skin record as the skins module sees it: an authored id, the key hash of that id (selections are
// stored by it), whether the player has it, and the database it belongs to once initialised.
#pragma once

#include <cstdint>
#include <string>

namespace Virelo {

class AbstractSkinDatabase;

class ISkinData {
public:
    virtual ~ISkinData() = default;

    virtual const std::string& Id() const = 0;
    virtual int32_t Hash() const = 0;
    virtual bool IsUnlocked() const = 0;
    virtual AbstractSkinDatabase* Database() const = 0;
    virtual void Init(AbstractSkinDatabase* database) = 0;
    virtual void Unlock() = 0;
};

}  // namespace Virelo
