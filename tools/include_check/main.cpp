// Checks the include graph of the game's sources (the folder given, src/ in the build's tests): by default
// that no include points up the layers, with --module-cycles that no two modules of a layer include each
// other, directly or round a longer loop. Written here because no Debian package knows this layout of
// layer folders and module folders; the graph tools that ship check whole files or CMake targets.
#include <CLI/CLI.hpp>

#include <iostream>
#include <string>

#include "include_check.h"

int main(int argc, char** argv) {
    CLI::App app{"Checks the layers and modules of the game's include graph"};
    std::string sourceRoot;
    bool moduleCycles = false;
    app.add_option("source-root", sourceRoot, "the src/ folder")->required();
    app.add_flag("--module-cycles", moduleCycles, "report the cycles between the modules of each layer");
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        return app.exit(error);
    }
    const auto mode = moduleCycles ? IncludeCheck::CheckMode::ModuleCycles : IncludeCheck::CheckMode::Layers;
    return IncludeCheck::IncludeChecker::Run(sourceRoot, mode, std::cout);
}
