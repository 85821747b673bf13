/*
 * Runs a link through LinkPolicy before looking at the failure switch, so a disallowed link
 * returns the policy's own reason even while opens are set to fail. Only links that pass both are
 * recorded.
 */
#include "engine/platform/fake_link_opener.h"

#include "engine/platform/link_policy.h"

namespace Engine {

PlatformResult FakeLinkOpener::Open(const std::string& url) {
    PlatformResult allowed = LinkPolicy::Check(url);
    if (!allowed) return allowed;
    if (fail_) return PlatformResult::Failure(failReason_);
    opened_.push_back(url);
    return PlatformResult::Success();
}

void FakeLinkOpener::FailOpens(bool fail, std::string reason) {
    fail_ = fail;
    failReason_ = std::move(reason);
}

}  // namespace Engine
