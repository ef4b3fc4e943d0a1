/*
 * Writes scenes and templates in their stored form, and checks them by reading that form back with
 * the engine's SceneReader. Compile and CheckClasses each expand the source anew. The check keeps
 * the YAML tree beside the JSON, since only the tree knows the line of each value, and
 * ReportProblems uses it to turn the reader's paths into locations.
 */
#include "content-tool/scenes/SceneCompilers.h"

#include "content-tool/pipeline/ValueChecks.h"
#include "content-tool/scenes/ObjectExpander.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneReader.h"

#include <fmt/format.h>

namespace ContentTool {
namespace {

YamlNode StoredScene(SourceFile& source)
{
    const AuthoredObject root = ObjectExpander(source).Expand();
    // The file's root stands for the scene and is not stored, so a field or component on it would
    // be lost without a word.
    for (const std::vector<YamlNode>* strays : {&root.fields.children, &root.components}) {
        if (!strays->empty()) {
            strays->front().Fail(fmt::format("a scene holds only objects; did you mean '/{}'?", strays->front().key));
        }
    }

    YamlNode objects{.kind = YamlNode::Kind::LIST, .key = "objects", .location = source.Location()};
    for (const AuthoredObject& object : root.children) {
        objects.children.push_back(object.StoredForm());
    }
    return {.kind = YamlNode::Kind::MAP, .location = source.Location(), .children = {std::move(objects)}};
}

YamlNode StoredTemplate(SourceFile& source)
{
    return ObjectExpander(source).Expand().StoredForm();
}

void ReportProblems(const SceneReader& reader, const YamlNode& stored, SourceFile& source)
{
    // Reported one by one and not thrown, so that a single run shows every problem the reader
    // found.
    for (const JsonPathError& problem : reader.Problems()) {
        const SourceLocation& location = stored.Nearest(problem.Path()).location;
        // A mistake inside a used template is located in that template's file, so the message also
        // names the file that uses it.
        const bool isNested = location.file != source.Location().file;
        const std::string user = isNested ? fmt::format(" (as used by {})", source.Path()) : "";
        source.Report(ContentError(location, problem.Reason() + user));
    }
}

} // namespace

void SceneCompiler::Compile(SourceFile& source) const
{
    source.Write("scene", StoredScene(source).ToJson().ToText());
}

void SceneCompiler::CheckClasses(SourceFile& source) const
{
    const YamlNode stored = StoredScene(source);
    // Checking also runs the ValueChecks on each scalar read.
    Checking<SceneReader> reader;
    reader.ReadScene(stored.ToJson());
    ReportProblems(reader, stored, source);
}

void TemplateCompiler::Compile(SourceFile& source) const
{
    source.Write("template", StoredTemplate(source).ToJson().ToText());
}

void TemplateCompiler::CheckClasses(SourceFile& source) const
{
    const YamlNode stored = StoredTemplate(source);
    Checking<SceneReader> reader;
    reader.ReadTemplate(stored.ToJson());
    ReportProblems(reader, stored, source);
}

} // namespace ContentTool
