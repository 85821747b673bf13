/*
 * Creates a uniquely named folder on construction and deletes it recursively on destruction, doing
 * nothing there if creation failed.
 */
#include "engine/platform/temporary_folder.h"

#include <stdlib.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include "engine/log/debug.h"

namespace Engine {

TemporaryFolder::TemporaryFolder(const std::string& prefix) {
    const char* base = std::getenv("TMPDIR");
    // An unset, empty or relative TMPDIR falls back to /tmp.
    const std::filesystem::path root = base != nullptr && base[0] == '/' ? base : "/tmp";
    std::string pattern = (root / (prefix + "XXXXXX")).string();
    // mkdtemp overwrites the X's in place, so it needs a writable, null-terminated buffer.
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    if (mkdtemp(buffer.data()) == nullptr) {
        Debug::LogErrorf("[Platform] cannot create a temporary folder in {}: {}", root.string(),
                         std::strerror(errno));
        return;
    }
    path_ = buffer.data();
}

TemporaryFolder::~TemporaryFolder() {
    if (path_.empty()) return;
    // The error_code overload reports failure without throwing from the destructor.
    std::error_code error;
    std::filesystem::remove_all(path_, error);
}

}  // namespace Engine
