// Link opener for tests: applies the same LinkPolicy as the desktop, records accepted links instead of
// opening them, and can be told to fail so callers' error paths can be driven.
#pragma once

#include <string>
#include <vector>

#include "engine/platform/i_link_opener.h"

namespace Engine {

class FakeLinkOpener final : public ILinkOpener {
public:
    PlatformResult Open(const std::string& url) override;

    void FailOpens(bool fail, std::string reason = "simulated opener failure");
    const std::vector<std::string>& Opened() const { return opened_; }

private:
    bool fail_ = false;
    std::string failReason_;
    std::vector<std::string> opened_;
};

}  // namespace Engine
