#pragma once

#include "content-tool/pipeline/SourceFile.h"

namespace ContentTool {

/// Turns one kind of source into the files that the game reads. Each stage runs for all sources before the next begins,
/// and reports a mistake by throwing, best through the YamlNode that holds it.
class Compiler
{
public:
    virtual ~Compiler() = default;

    /// True for what is made from other compiled assets, such as a mesh baked from a scene. It is compiled after all
    /// the rest, with that mounted, and in every build. When it fails, its old output stays.
    virtual bool IsDerived() const { return false; }

    /// Runs only when the source, something it read or the code of the engine or the tool has changed. Other compiled
    /// assets cannot be loaded yet.
    virtual void Compile(SourceFile& source) const = 0;

    /// Runs in every build, with all compiled assets mounted. Whatever depends on other assets belongs here.
    virtual void Check(SourceFile& source) const {}

    /// Runs after Check in every build whose program knows every class that content may name
    /// (BuildOptions::checksClasses). Whatever reads content with the classes' descriptors belongs here.
    virtual void CheckClasses(SourceFile& source) const {}

    /// Runs last in every build that is free of mistakes, for what is made of other compiled files, such as bundles.
    /// What it writes beside the output folder, and not into it, is kept from one build to the next.
    virtual void Pack(SourceFile& source) const {}
};

} // namespace ContentTool
