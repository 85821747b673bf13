/*
 * Keeps files and their folder readable by the owner alone and replaces a file's content in one
 * step. Write fills a temporary file, flushes it and then renames it, and that order is what
 * protects the old content until the new one is complete. Failures surface as BackendSetupError.
 */
#include "backend/private_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

#include "backend/backend_error.h"

namespace Backend {

void PrivateFiles::MakeFolder(const std::filesystem::path& folder) {
    std::error_code error;
    // A folder that already exists is no error here, so the chmod below also tightens an old
    // folder.
    std::filesystem::create_directories(folder, error);
    if (error)
        throw BackendSetupError("cannot create the data folder " + folder.string() + ": " + error.message());
    if (::chmod(folder.c_str(), 0700) != 0) {
        throw BackendSetupError("cannot make the data folder " + folder.string() +
                                " private: " + std::strerror(errno));
    }
}

void PrivateFiles::Write(const std::filesystem::path& file, const std::string& content) {
    // It sits beside the target because rename cannot cross file systems.
    const std::filesystem::path temporary = file.string() + ".tmp";
    const int descriptor = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (descriptor < 0)
        throw BackendSetupError("cannot write " + file.string() + ": " + std::strerror(errno));
    ::fchmod(descriptor, 0600);  // an older temporary file may have had other bits
    // One write may take only part of the content, so the loop resumes at the first byte not yet
    // written.
    size_t written = 0;
    while (written < content.size()) {
        const ssize_t count = ::write(descriptor, content.data() + written, content.size() - written);
        if (count < 0 && errno == EINTR) continue;
        // A count of 0 is a failure too; otherwise the loop could spin forever.
        if (count <= 0) {
            ::close(descriptor);
            throw BackendSetupError("cannot write " + file.string() + ": " + std::strerror(errno));
        }
        written += static_cast<size_t>(count);
    }
    // The flush comes before the rename, so the final name is not given to content the disk may
    // not hold yet.
    const bool synced = ::fsync(descriptor) == 0;
    ::close(descriptor);
    if (!synced || ::rename(temporary.c_str(), file.c_str()) != 0) {
        throw BackendSetupError("cannot write " + file.string() + ": " + std::strerror(errno));
    }
}

std::string PrivateFiles::Read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw BackendSetupError("cannot read " + file.string());
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

}  // namespace Backend
