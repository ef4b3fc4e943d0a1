#pragma once

#include "content-tool/pipeline/Compiler.h"

namespace ContentTool {

/// Films a video from drawings: each shot slowly zooms and pans across one SVG picture, and fades in from black and
/// out to it. The pictures are ".shot.svg" files, which give no sprite of their own.
///
///     size: [640, 360]
///     framesPerSecond: 15
///     shots:
///       - {picture: Video/Intro/Harbour.shot.svg, seconds: 4, zoomTo: 1.1, panTo: [0.6, 0.5]}
class VideoCompiler final : public Compiler
{
public:
    void Compile(SourceFile& source) const override;
};

} // namespace ContentTool
