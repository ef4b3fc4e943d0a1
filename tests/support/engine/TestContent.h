#pragma once

#include "base/containers/OrderedMap.h"
#include "content-tool/pipeline/Compilers.h"
#include "content-tool/pipeline/ContentBuild.h"
#include "support/TestPaths.h"

// Content for tests, compiled in the test's own process: it may name any class that the test has registered, and needs
// no build of the game. It sees content/engine/ too, and so the theme and the shaders. Each of these needs an
// EngineTest.
namespace Testing {

using namespace Engine;

/// The engine's compilers. Add those of the AI or the game before compiling their sources.
ContentTool::Compilers& TestCompilers();

/// Compiles what has changed in tests/content/<folder> and mounts it. Throws with the check's errors. No test changes
/// those sources, so a process builds and checks a folder with the first case that mounts it, and later cases mount
/// what that build made.
void MountTestContent(std::string_view folder);

/// Mounts content/engine/ alone, built and checked once in a process as MountTestContent's folders are.
void MountEngineContent();

/// Mounts all of content/, which the build compiles for the tests of the game and the server. No test changes it, so
/// a process lists its files once. Throws if the build has not made it.
void MountGameContent();

/// Sources that a test writes itself, in a temporary folder.
class ScratchContent
{
public:
    /// Adds or replaces sources, then builds and mounts them all. The errors name a file by its path alone.
    ContentTool::BuildResult Build(const OrderedMap<std::string, std::string>& textsByPath);

    /// As Build, but throws with the errors.
    void Mount(const OrderedMap<std::string, std::string>& textsByPath);

    std::filesystem::path SourceFolder() const { return _folder / "sources"; }
    std::filesystem::path OutputFolder() const { return _folder / "output"; }

    /// Leaving content/engine/ out is quicker, where a test needs none of it.
    bool seesEngineContent = true;

    /// As BuildOptions::checksClasses.
    bool checksClasses = true;

private:
    TemporaryFolder _folder;
};

} // namespace Testing
