/*
 * Turns a source of plain fields into a JSON object that begins with its class name. Compiling
 * writes that object, and the class check reads the same form back through a content reader, so
 * both judge the same data.
 */
#include "content-tool/assets/AssetCompiler.h"

#include "content-tool/pipeline/ValueChecks.h"

namespace ContentTool {

void AssetCompiler::Compile(SourceFile& source) const
{
    source.Write(_extension, StoredForm(source).ToJson().ToText());
}

void AssetCompiler::CheckClasses(SourceFile& source) const
{
    SourceFile::ReadWith(StoredForm(source), [](const Json& json) { Checking<ContentReader>().ReadAssetObject(json); });
}

YamlNode AssetCompiler::StoredForm(SourceFile& source) const
{
    const YamlNode root = source.Yaml();
    // With a type given, the whole source is its fields. Otherwise a source "Door:" with "width:
    // 2" beneath it becomes an object whose "$type" is "Door", followed by the width.
    if (_type) {
        return WithType(root, _type->Name());
    }
    if (root.Members().size() != 1) {
        root.Fail("an asset is the name of one class, with its fields beneath it");
    }
    return WithType(root.children.front(), root.children.front().key);
}

YamlNode WithType(const YamlNode& fields, std::string typeName)
{
    YamlNode typed{.kind = YamlNode::Kind::MAP, .location = fields.location, .children = fields.Members()};
    const YamlNode type{.key = "$type", .location = fields.location, .text = std::move(typeName), .isQuoted = true};
    typed.children.insert(typed.children.begin(), type);
    return typed;
}

} // namespace ContentTool
