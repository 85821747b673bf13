// The base of authored skin records: the record's id is authored, the rest is set by Init from the save
// (the SkinSave kept under the id, created locked when missing) and the owning database. A game derives
// its record type from this and adds what its skins carry (a template, a material, a price).
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "framework/skins/i_skin_data.h"
#include "framework/skins/skin_save.h"

namespace Virelo {

class AbstractSkinData : public ISkinData {
public:
    std::string id;

    const std::string& Id() const override { return id; }
    int32_t Hash() const override { return hash_; }
    bool IsUnlocked() const override { return save_ != nullptr && save_->isUnlocked; }
    AbstractSkinDatabase* Database() const override { return database_; }

    void Init(AbstractSkinDatabase* database) override;
    // Permanent; asks for a save so the unlock reaches the file with the next one.
    void Unlock() override;

protected:
    AbstractSkinData() = default;

private:
    int32_t hash_ = 0;
    AbstractSkinDatabase* database_ = nullptr;
    std::shared_ptr<SkinSave> save_;
};

}  // namespace Virelo
