// A save object holding one value, for owners that need no more.
#pragma once

#include <cstdint>
#include <string_view>
#include <tuple>

#include "framework/save/i_save_object.h"
#include "framework/save/save_field.h"

namespace Virelo {

class SimpleBoolSave : public ISaveObject {
public:
    static constexpr std::string_view kSaveTypeName = "SimpleBoolSave";
    static constexpr auto SaveFields() { return std::tuple{Field("value", &SimpleBoolSave::value_)}; }

    virtual bool Value() const { return value_; }
    virtual void SetValue(bool value) { value_ = value; }

private:
    bool value_ = false;
};

}  // namespace Virelo
