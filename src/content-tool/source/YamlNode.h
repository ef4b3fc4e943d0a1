#pragma once

#include "base/json/Json.h"
#include "content-tool/source/ContentError.h"

#include <vector>

namespace ContentTool {

/// One value of a YAML source, which knows where it was written. What does not fit throws a ContentError for that line.
struct YamlNode
{
    enum class Kind
    {
        SCALAR,
        LIST,
        MAP
    };

    /// Reads one document; anchors and aliases are expanded. `file` names it in messages.
    static YamlNode Parse(std::string_view text, std::string file);

    bool IsScalar() const { return kind == Kind::SCALAR; }
    bool IsList() const { return kind == Kind::LIST; }
    bool IsMap() const { return kind == Kind::MAP; }

    /// True for nothing at all, `~` and `null`.
    bool IsNull() const;

    /// A scalar as it was written, even if it looks like a number.
    const std::string& Text() const;

    /// The items of a list, and the members of a map. Null has none.
    const std::vector<YamlNode>& Items() const;
    const std::vector<YamlNode>& Members() const;

    /// Null if the member is missing or this is no map.
    const YamlNode* Find(std::string_view name) const;
    YamlNode* Find(std::string_view name);
    const YamlNode& At(std::string_view name) const;

    /// The members of a member; none when it is missing.
    const std::vector<YamlNode>& MembersOf(std::string_view name) const;

    /// Fails for a member of any other name.
    void AllowOnly(std::initializer_list<std::string_view> names) const;

    /// The node at a path of keys and indices such as "/keys/2/time", or the deepest one on the way that exists.
    const YamlNode& Nearest(std::string_view path) const;

    /// Lays `other` over this node: maps are merged member by member, anything else is replaced.
    void Merge(const YamlNode& other);

    /// Unquoted scalars become null, booleans and numbers where they read as such.
    Json ToJson() const;

    [[noreturn]] void Fail(std::string_view reason) const;

    Kind kind = Kind::SCALAR;

    /// Its name in the map that holds it.
    std::string key;

    /// For a member, the line of its key.
    SourceLocation location;

    std::string text;
    bool isQuoted = false;
    std::vector<YamlNode> children;
};

} // namespace ContentTool
