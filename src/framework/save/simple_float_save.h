// A save object holding one value, for owners that need no more.
#pragma once

#include <cstdint>
#include <string_view>
#include <tuple>

#include "framework/save/i_save_object.h"
#include "framework/save/save_field.h"

namespace Virelo {

class SimpleFloatSave : public ISaveObject {
public:
    static constexpr std::string_view kSaveTypeName = "SimpleFloatSave";
    static constexpr auto SaveFields() { return std::tuple{Field("value", &SimpleFloatSave::value_)}; }

    float Value() const { return value_; }
    void SetValue(float value) { value_ = value; }

private:
    float value_ = 0.0f;
};

}  // namespace Virelo
