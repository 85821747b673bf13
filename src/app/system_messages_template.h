// The look of the system-message overlay: a template registered from code, which the start-up module
// copies under the start-up object when init_settings.json names it.
#pragma once

#include <string_view>

namespace Virelo {

inline constexpr std::string_view kSystemMessagesTemplate = "System Messages";

// Registers the template once; later calls do nothing.
void RegisterSystemMessagesTemplate();

}  // namespace Virelo
