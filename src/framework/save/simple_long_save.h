// A save object holding one value, for owners that need no more.
#pragma once

#include <cstdint>
#include <string_view>
#include <tuple>

#include "framework/save/i_save_object.h"
#include "framework/save/save_field.h"

namespace Virelo {

class SimpleLongSave : public ISaveObject {
public:
    static constexpr std::string_view kSaveTypeName = "SimpleLongSave";
    static constexpr auto SaveFields() { return std::tuple{Field("value", &SimpleLongSave::value_)}; }

    virtual int64_t Value() const { return value_; }
    virtual void SetValue(int64_t value) { value_ = value; }

private:
    int64_t value_ = 0;
};

}  // namespace Virelo
