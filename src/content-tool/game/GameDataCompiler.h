#pragma once

#include "content-tool/pipeline/Compiler.h"

namespace ContentTool {

/// Compiles all table and text sources at once, since tables name each other's rows and hold texts. Its own source
/// says in which folders they lie.
class GameDataCompiler final : public Compiler
{
public:
    /// The ids and the importers are the game's code, whose change would compile nothing again.
    bool IsDerived() const override { return true; }

    void Compile(SourceFile& source) const override;

    /// Runs the checks of Global<DataFileChecks>() on the files they name, and those of Global<SoundEventChecks>().
    void CheckClasses(SourceFile& source) const override;
};

} // namespace ContentTool
