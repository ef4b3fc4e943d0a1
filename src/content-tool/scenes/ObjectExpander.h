#pragma once

#include "content-tool/pipeline/SourceFile.h"
#include "content-tool/scenes/AuthoredObject.h"
#include "content-tool/scenes/ModelAssembly.h"
#include "content-tool/source/Variables.h"

namespace ContentTool {

constexpr const char* TEMPLATE_SUFFIX = ".template.yaml";
constexpr const char* PART_SUFFIX = ".part.yaml";

/// Reads the YAML of a scene or template, and of all the templates that it uses. The format is in docs/content.md.
class ObjectExpander
{
public:
    explicit ObjectExpander(SourceFile& source) : _source(source) {}

    /// A scene's objects are the children of the result.
    AuthoredObject Expand();

    /// After Expand: the meshes that a model refers to.
    const std::vector<MeshPlan>& Meshes() const { return _meshes; }

private:
    /// `user` is the object that uses the file and gives its parameters, in the terms of `userVariables`.
    void ApplyFile(AuthoredObject& object, const std::string& path, const YamlNode& user,
                   const Variables& userVariables);
    void Apply(AuthoredObject& object, const YamlNode& body, const Variables& variables);

    /// Returns the template's parameters, or null.
    const YamlNode* ApplyTemplate(AuthoredObject& object, const YamlNode& body, const Variables& variables);
    void ApplyMember(AuthoredObject& object, const YamlNode& member, const Variables& variables);
    void AddChildren(AuthoredObject& parent, const YamlNode& body, const Variables& variables);
    void AddChild(AuthoredObject& parent, std::string key, const YamlNode& body, const Variables& variables);
    std::string FindTemplate(const YamlNode& name);

    /// A model that another model uses adds its shapes to that one's. Any other is finished by itself.
    bool IsFinishedModel(const std::string& path) const;

    SourceFile& _source;
    std::vector<MeshPlan> _meshes;

    /// The files that are being expanded, the outermost first.
    std::vector<std::string> _openPaths;
};

} // namespace ContentTool
