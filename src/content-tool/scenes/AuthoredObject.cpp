#include "content-tool/scenes/AuthoredObject.h"

#include "base/containers/Lists.h"
#include "content-tool/assets/AssetCompiler.h"

namespace ContentTool {
namespace {

/// An object and its ancestors, the object first.
struct Ancestry
{
    const AuthoredObject& object;
    const Ancestry* parent;
};

std::string WithoutOrdinal(const std::string& key)
{
    return key.substr(0, key.find('#'));
}

/// A reference that begins with a slash starts at the root of the file in which it was written. Where that file is a
/// nested template, the reference is turned into one that climbs there from the component's own object.
void RebaseReferences(YamlNode& node, const Ancestry& ancestry)
{
    for (YamlNode& child : node.children) {
        RebaseReferences(child, ancestry);
    }
    if (node.isQuoted || !node.text.starts_with('/')) {
        return;
    }

    std::string climb = ".";
    for (const Ancestry* step = &ancestry; step; step = step->parent) {
        if (Contains(step->object.templateFiles, node.location.file)) {
            const bool isRootItself = node.text == "/" || node.text.starts_with("/:");
            node.text = climb + node.text.substr(isRootItself ? 1 : 0);
            return;
        }
        climb += "/..";
    }
}

YamlNode Store(const Ancestry& ancestry)
{
    const AuthoredObject& object = ancestry.object;
    const SourceLocation& location = object.fields.location;

    YamlNode components{.kind = YamlNode::Kind::LIST, .key = "components", .location = location};
    for (const YamlNode& component : object.components) {
        components.children.push_back(WithType(component, WithoutOrdinal(component.key)));
    }
    RebaseReferences(components, ancestry);

    YamlNode children{.kind = YamlNode::Kind::LIST, .key = "children", .location = location};
    for (const AuthoredObject& child : object.children) {
        children.children.push_back(Store({child, &ancestry}));
    }

    YamlNode stored{.kind = YamlNode::Kind::MAP};
    stored.children.push_back({.key = "name", .text = WithoutOrdinal(object.key), .isQuoted = true});
    stored.Merge(object.fields);
    for (YamlNode* list : {&components, &children}) {
        if (!list->children.empty()) {
            stored.children.push_back(std::move(*list));
        }
    }
    return stored;
}

} // namespace

YamlNode AuthoredObject::StoredForm() const
{
    return Store({*this, nullptr});
}

} // namespace ContentTool
