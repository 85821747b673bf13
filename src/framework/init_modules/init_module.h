// A service's start-up step: the init settings list the modules, and the Initializer calls each one's Init
// once, in list order, while it is being created.
#pragma once

#include <string>

namespace Virelo {

class InitModule {
public:
    virtual ~InitModule() = default;
    virtual std::string ModuleName() const = 0;
    virtual void Init() = 0;
};

}  // namespace Virelo
