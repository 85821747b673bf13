// One kind of floating text: its name (what spawns ask for) and the template whose root carries its
// behaviour; Init makes the kind's pool, named after that template.
#pragma once

#include <memory>
#include <string>

#include "framework/pool/pool.h"

namespace Virelo {

class FloatingTextCase {
public:
    std::string name;
    std::string floatingTextBehavior;  // a template name; its root carries a FloatingTextBaseBehavior

    FloatingTextCase() = default;
    FloatingTextCase(std::string kindName, std::string behaviorTemplate)
        : name(std::move(kindName)), floatingTextBehavior(std::move(behaviorTemplate)) {}

    const std::string& Name() const { return name; }
    const std::string& BehaviorTemplate() const { return floatingTextBehavior; }
    Pool* FloatingTextPool() const { return pool_.get(); }
    // The template is set, exists and carries a behaviour.
    bool HasBehavior() const;

    void Init();
    void DestroyPool();

private:
    std::unique_ptr<Pool> pool_;
};

}  // namespace Virelo
