// A fresh, owner-only folder under $TMPDIR (or /tmp), removed with everything in it when the owner goes.
// Gives the fakes and the tests a data folder that no other run can see.
#pragma once

#include <filesystem>
#include <string>

namespace Engine {

class TemporaryFolder {
public:
    // `prefix` starts the folder's name; mkdtemp supplies a unique suffix. Path() is empty if creation
    // failed.
    explicit TemporaryFolder(const std::string& prefix = "kestrun-");
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace Engine
