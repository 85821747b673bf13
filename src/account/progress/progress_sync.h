// What the load and the save halves of the progress sync share: the record, who is logged in, the Money
// balance and the process-wide choice of the load path. Main thread only.
#pragma once

#include <string>

namespace Virelo {

class SaveDataController;

namespace ProgressSync {

SaveDataController& Record();
// Not empty and the logged-in account's id.
bool IsCurrentAccount(const std::string& accountId);
// Empty when nobody is logged in.
std::string CurrentAccountId();
int Money();
// Set once /me/progress answered 404; holds for the rest of the process.
bool& LegacyPathFlag();

}  // namespace ProgressSync
}  // namespace Virelo
