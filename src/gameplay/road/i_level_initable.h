// A road object that sets itself up from the element record that placed it.
#pragma once

namespace Virelo {

class AbstractLevelData;

class ILevelInitable {
public:
    virtual ~ILevelInitable() = default;
    virtual void Init(const AbstractLevelData& data) = 0;
};

}  // namespace Virelo
