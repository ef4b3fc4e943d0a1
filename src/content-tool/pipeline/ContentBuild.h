#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace ContentTool {

struct BuildOptions
{
    /// An earlier root hides the files of a later one.
    std::vector<std::filesystem::path> roots;

    /// What was built from what is remembered in a file beside this folder.
    std::filesystem::path outputFolder;

    /// The files that hold the compilers' code. When one has changed, everything is compiled again.
    std::vector<std::filesystem::path> code;

    /// Whether the program has registered every class that content may name, so that the checks that read content
    /// with the classes' descriptors, and the loading of what was compiled, can run. The content tool links the game's
    /// records and client only; the check of the whole game runs these over the same output.
    bool checksClasses = true;
};

struct BuildResult
{
    /// The sources that were not up to date.
    std::vector<std::string> compiled;

    /// Each is "file:line: error: reason".
    std::vector<std::string> errors;
};

/// Compiles what has changed, removes what has lost its source, mounts the output in the AssetLibrary, checks
/// everything that the program can and packs. It needs a Runtime and Global<Compilers>(). Builds into the same folder
/// take turns.
BuildResult BuildContent(const BuildOptions& options);

} // namespace ContentTool
