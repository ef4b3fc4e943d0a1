/*
 * Gives checked access to a YAML tree, lays one tree over another and turns a tree into JSON.
 * Accessors that meet the wrong kind of node end in Fail, which throws with the location of the
 * node at fault. An empty value counts as null and passes for an empty list or map, so a key with
 * nothing after it is accepted where either is expected.
 */
#include "content-tool/source/YamlNode.h"

#include "base/text/Numbers.h"

#include <algorithm>
#include <fmt/format.h>

namespace ContentTool {
namespace {

Json PlainScalarToJson(const std::string& text)
{
    if (text == "true" || text == "false") {
        return text == "true";
    }
    // Whole numbers are tried before reals because a double cannot hold every 64-bit integer
    // exactly. The unsigned attempt is for those above the signed range.
    if (const auto integer = Numbers::TryParse<int64_t>(text)) {
        return *integer;
    }
    if (const auto large = Numbers::TryParse<uint64_t>(text)) {
        return *large;
    }
    // Words such as "Infinity" and lists such as "1,2" stay text.
    const auto real = Numbers::TryParse<double>(text);
    return real && text.find_first_not_of("0123456789+-.eE") == std::string::npos ? Json(*real) : Json(text);
}

} // namespace

bool YamlNode::IsNull() const
{
    // Quotes make the difference: a quoted "null" or "" is text.
    return IsScalar() && !isQuoted && (text.empty() || text == "~" || text == "null");
}

const std::string& YamlNode::Text() const
{
    if (!IsScalar()) {
        Fail(IsList() ? "expected a single value, not a list" : "expected a single value, not a map");
    }
    return text;
}

const std::vector<YamlNode>& YamlNode::Items() const
{
    if (!IsList() && !IsNull()) {
        Fail("expected a list");
    }
    return children;
}

const std::vector<YamlNode>& YamlNode::Members() const
{
    if (!IsMap() && !IsNull()) {
        Fail("expected a map of names and values");
    }
    return children;
}

const YamlNode* YamlNode::Find(std::string_view name) const
{
    const auto found = std::ranges::find(children, name, &YamlNode::key);
    // The first of several equal keys is found. The pointer holds only until the children change.
    return IsMap() && found != children.end() ? &*found : nullptr;
}

YamlNode* YamlNode::Find(std::string_view name)
{
    return const_cast<YamlNode*>(std::as_const(*this).Find(name));
}

const YamlNode& YamlNode::At(std::string_view name) const
{
    const YamlNode* member = Find(name);
    if (!member) {
        Fail(fmt::format("'{}' is missing", name));
    }
    return *member;
}

const std::vector<YamlNode>& YamlNode::MembersOf(std::string_view name) const
{
    // Static, so that the reference outlives the call.
    static const std::vector<YamlNode> NONE;
    const YamlNode* member = Find(name);
    return member ? member->Members() : NONE;
}

void YamlNode::AllowOnly(std::initializer_list<std::string_view> names) const
{
    for (const YamlNode& member : Members()) {
        if (std::ranges::find(names, member.key) == names.end()) {
            member.Fail(fmt::format("'{}' is none of {}", member.key, fmt::join(names, ", ")));
        }
    }
}

const YamlNode& YamlNode::Nearest(std::string_view path) const
{
    for (size_t index = 0; index < children.size(); ++index) {
        const std::string step = "/" + (IsMap() ? children[index].key : std::to_string(index));
        // The slash keeps "/key" from matching the start of "/keys". For "/keys/2/time" the rest
        // passed on is "/2/time", then "/time"; if item 2 has no "time", item 2 itself is
        // returned.
        if (path == step || path.starts_with(step + "/")) {
            return children[index].Nearest(path.substr(step.size()));
        }
    }
    return *this;
}

void YamlNode::Merge(const YamlNode& other)
{
    // Lists are replaced whole, not joined, and a null replaces a map. Laying {a: {y: 3}, b: 4}
    // over {a: {x: 1, y: 2}} gives {a: {x: 1, y: 3}, b: 4}.
    if (!IsMap() || !other.IsMap()) {
        *this = other;
        return;
    }
    location = other.location;
    for (const YamlNode& member : other.children) {
        if (YamlNode* existing = Find(member.key)) {
            existing->Merge(member);
        } else {
            children.push_back(member);
        }
    }
}

Json YamlNode::ToJson() const
{
    // Asked before IsScalar, as a null is a scalar too and would otherwise become text.
    if (IsNull()) {
        return nullptr;
    }
    if (IsScalar()) {
        return isQuoted ? Json(text) : PlainScalarToJson(text);
    }

    Json json = IsList() ? Json(Json::Array()) : Json(Json::Members());
    for (const YamlNode& child : children) {
        if (IsList()) {
            json.Add(child.ToJson());
        } else {
            json.Set(child.key, child.ToJson());
        }
    }
    return json;
}

void YamlNode::Fail(std::string_view reason) const
{
    throw ContentError(location, reason);
}

} // namespace ContentTool
