#pragma once

#include "content-tool/source/YamlNode.h"

namespace ContentTool {

/// A scene object with its templates expanded and its overrides applied.
struct AuthoredObject
{
    /// The form that SceneReader reads, in which every value still knows its line.
    YamlNode StoredForm() const;

    /// May end in "#2", which tells siblings of one name apart and is no part of the object's name.
    std::string key;

    /// The object's own fields, such as its position.
    YamlNode fields{.kind = YamlNode::Kind::MAP};

    /// Each is the fields of a component, under its class name, which may end in "#2" too.
    std::vector<YamlNode> components;
    std::vector<AuthoredObject> children;

    /// The files of the nested templates whose root this is.
    std::vector<std::string> templateFiles;
};

} // namespace ContentTool
