// Reads a whole file the game keeps in its own folder (the save, the preferences, a credential). Such a
// file is refused, never waited on, when it is not a regular file: the open does not block (a FIFO with no
// writer would otherwise hold the game until a signal came) and the opened file is then checked. It is
// refused too when it is a symbolic link (not followed) or larger than the caller's cap; a file that grows
// while it is read is caught at the cap, so memory stays bounded by the cap whatever the file claims.
#pragma once

#include <fcntl.h>

#include <cstddef>
#include <string>

namespace Engine {

class RegularFileReader {
public:
    struct Result {
        // errno of what failed: ENOENT missing, ELOOP a symbolic link, EINVAL not a regular file, EFBIG over
        // the cap, else the failing call's; 0 on success.
        int error = 0;
        std::string reason;  // why, for a message; empty on success
        std::string bytes;
    };

    // `name` relative to `folderFd` (AT_FDCWD for a path).
    static Result Read(const char* name, size_t maxBytes, int folderFd = AT_FDCWD);
};

}  // namespace Engine
