// One installed implementation of an interface, with a fallback in place until something is installed
// and again after a reset (installing null resets too).
#pragma once

#include <memory>

namespace Virelo {

template <typename Interface, typename Fallback>
class ServiceSlot {
public:
    static Interface& Get() { return *Current(); }
    static void Install(std::shared_ptr<Interface> service) {
        Current() = service != nullptr ? std::move(service) : std::make_shared<Fallback>();
    }
    static void Reset() { Current() = std::make_shared<Fallback>(); }

private:
    static std::shared_ptr<Interface>& Current() {
        static std::shared_ptr<Interface> service = std::make_shared<Fallback>();
        return service;
    }
};

}  // namespace Virelo
