/*
 * Connects the pipeline's compile and check steps to the functions that read clips and graphs;
 * each step parses the source anew and leaves failures to those functions.
 */
#include "content-tool/animation/AnimationCompilers.h"

#include "content-tool/animation/ClipSource.h"
#include "content-tool/animation/GraphSource.h"

namespace ContentTool {

void ClipsCompiler::Compile(SourceFile& source) const
{
    const YamlNode clips = source.Yaml();
    Json::Array stored;
    for (const YamlNode& clip : clips.Members()) {
        // The whole file goes along with each clip, because a clip may take over members of
        // another through "like".
        stored.push_back(CompileClip(clips, clip));
    }
    source.Write("clips", Json(std::move(stored)).ToText());
}

void ClipsCompiler::CheckClasses(SourceFile& source) const
{
    CheckClips(source.Yaml());
}

void AnimatorCompiler::Compile(SourceFile& source) const
{
    source.Write("animator", CompileGraph(source.Yaml()).ToText());
}

void AnimatorCompiler::Check(SourceFile& source) const
{
    CheckGraphClips(source.Yaml());
}

void AnimatorCompiler::CheckClasses(SourceFile& source) const
{
    CheckGraphClasses(source.Yaml());
}

} // namespace ContentTool
