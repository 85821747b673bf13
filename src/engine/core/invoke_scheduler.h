// Delayed calls of a component's method by name, in scaled time, with cancel. A component registers the
// methods that may be called this way; a call of an unregistered name is an error at the time of the call.
// Entries are checked in the routine step of each later frame, in the order they were made.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"

namespace Engine {

class Component;

class InvokeScheduler {
public:
    void Invoke(Component* target, std::string_view method, double delay, double repeatRate = -1.0);
    void Cancel(const Component* target, std::string_view method);
    void CancelAll(const Component* target);
    bool IsInvoking(const Component* target, std::string_view method) const;
    bool IsInvoking(const Component* target) const;
    void Run();

private:
    struct Entry {
        Component* target;
        ObjectId targetId;
        std::string method;
        double due;
        double repeatRate;  // below 0: once
        int64_t madeInFrame;
        bool cancelled;
    };
    std::vector<Entry> entries_;
    bool running_ = false;
};

}  // namespace Engine
