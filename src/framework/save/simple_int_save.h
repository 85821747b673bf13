// A save object holding one value, for owners that need no more.
#pragma once

#include <cstdint>
#include <string_view>
#include <tuple>

#include "framework/save/i_save_object.h"
#include "framework/save/save_field.h"

namespace Virelo {

class SimpleIntSave : public ISaveObject {
public:
    static constexpr std::string_view kSaveTypeName = "SimpleIntSave";
    static constexpr auto SaveFields() { return std::tuple{Field("value", &SimpleIntSave::value_)}; }

    virtual int32_t Value() const { return value_; }
    virtual void SetValue(int32_t value) { value_ = value; }

private:
    int32_t value_ = 0;
};

}  // namespace Virelo
