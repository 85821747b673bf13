/*
 * Walks the source tree and turns each quoted include between files of the layers into an edge.
 * Read lists and sorts the source files, scans each one, and has LayerMap place both ends of every
 * include. A failure sets the graph's error and returns at once, perhaps with some edges already
 * gathered, so a caller must look at error first.
 */
#include "include_graph.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <sstream>
#include <system_error>

#include "include_scanner.h"

namespace IncludeCheck {
namespace {

bool IsSourceFile(const std::filesystem::path& path) {
    static const std::array<std::string, 5> extensions{".h", ".hpp", ".cpp", ".cc", ".inl"};
    // The match is exact and case-sensitive, so ".H" or ".c" is passed over.
    return std::find(extensions.begin(), extensions.end(), path.extension().string()) != extensions.end();
}

// The included file's path relative to src/, as the compiler finds it.
std::string Resolve(const std::filesystem::path& sourceRoot, const std::filesystem::path& includingFile,
                    const std::string& included) {
    std::error_code error;
    // "../core/log.h" in src/engine/audio/mixer.cpp is tried as src/engine/core/log.h and gives
    // "engine/core/log.h".
    const std::filesystem::path beside = (includingFile.parent_path() / included).lexically_normal();
    if (std::filesystem::is_regular_file(beside, error))
        return beside.lexically_relative(sourceRoot).generic_string();
    // Whether this file exists is not tested; a path whose first folder is no layer is dropped
    // later by Locate.
    return std::filesystem::path(included).lexically_normal().generic_string();
}

}  // namespace

IncludeGraph IncludeGraphReader::Read(const std::filesystem::path& sourceRoot) {
    IncludeGraph graph;
    std::error_code error;
    if (!std::filesystem::is_directory(sourceRoot, error)) {
        graph.error = "'" + sourceRoot.string() + "' is not a folder";
        return graph;
    }
    // Resolve normalises its candidate paths, and lexically_relative compares them with the root
    // element by element, so a root left as "./src" would not match "src/engine/a.h".
    const std::filesystem::path root = sourceRoot.lexically_normal();
    std::vector<std::filesystem::path> files;
    for (auto it = std::filesystem::recursive_directory_iterator(root, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
        if (it->is_regular_file(error) && IsSourceFile(it->path())) files.push_back(it->path());
    }
    // A failed step also ends the loop above, so this test keeps a partial list from passing as
    // the whole tree.
    if (error) {
        graph.error = "cannot list '" + root.string() + "': " + error.message();
        return graph;
    }
    // Directory order is unspecified; sorting gives the same edge order, and so the same reports,
    // on each run.
    std::sort(files.begin(), files.end());

    for (const std::filesystem::path& file : files) {
        const std::string relative = file.lexically_relative(root).generic_string();
        const std::optional<Place> from = LayerMap::Locate(relative);
        if (!from) continue;
        std::ifstream stream(file, std::ios::binary);
        std::ostringstream text;
        text << stream.rdbuf();
        if (!stream) {
            graph.error = "cannot read '" + file.string() + "'";
            return graph;
        }
        for (const IncludeLine& include : IncludeScanner::Scan(text.str())) {
            const std::optional<Place> to = LayerMap::Locate(Resolve(root, file, include.path));
            if (!to) continue;
            graph.edges.push_back({relative, include.line, include.path, *from, *to});
        }
    }
    return graph;
}

}  // namespace IncludeCheck
