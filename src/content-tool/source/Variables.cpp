/*
 * Replaces `$name` in a YAML tree and merges `<<` members, working on copies so that the source
 * stays as it was. Resolve walks the tree and hands scalars and maps to their own methods, which
 * come back to it or to ValueOf for what a name stands for. Values given by Set are used as they
 * are, while theme values are resolved on each use, with a depth that grows by one for each theme
 * value inside another.
 */
#include "content-tool/source/Variables.h"

#include "base/math/Color.h"
#include "base/text/Numbers.h"
#include "base/text/Strings.h"
#include "base/types/MathCodecs.h"

#include <fmt/format.h>

namespace ContentTool {
namespace {

constexpr std::string_view MERGE_KEY = "<<";
// The dot is part of a name because it parts the steps of a path, as in "$button.size".
constexpr std::string_view NAME_CHARACTERS = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_.";

/// Theme values that name each other more deeply than this go round in a circle.
constexpr int MAX_THEME_DEPTH = 16;

/// The name that follows the dollar sign with which `text` begins.
std::string_view LeadingName(std::string_view text)
{
    // When the name runs to the end nothing is found, and substr then takes the whole rest. A lone
    // "$" gives an empty name.
    return text.substr(0, text.find_first_not_of(NAME_CHARACTERS, 1)).substr(1);
}

void Relocate(YamlNode& node, const SourceLocation& location)
{
    node.location = location;
    for (YamlNode& child : node.children) {
        Relocate(child, location);
    }
}

/// The percentage of " 50%".
std::optional<float> ParseOpacity(std::string_view text)
{
    const bool isOpacity = text.starts_with(' ') && text.ends_with('%');
    return isOpacity ? Numbers::TryParse<float>(text.substr(0, text.size() - 1)) : std::nullopt;
}

YamlNode Fade(const YamlNode& source, float percent, const YamlNode& user)
{
    Color color;
    try {
        color = ValueCodec<Color>::Read(source.ToJson());
    } catch (const Error&) {
        user.Fail(fmt::format("'{}' gives an opacity to something that is no colour", user.text));
    }

    YamlNode faded{.kind = YamlNode::Kind::LIST, .location = user.location};
    // The opacity scales the alpha that the colour already has: 50% of 0.8 gives 0.4.
    for (const float channel : {color.r, color.g, color.b, color.a * percent / 100}) {
        faded.children.push_back({.location = user.location, .text = fmt::to_string(channel)});
    }
    return faded;
}

} // namespace

void Variables::Set(std::string name, YamlNode value)
{
    _values.Set(std::move(name), std::move(value));
}

YamlNode Variables::Resolve(const YamlNode& node, int depth) const
{
    YamlNode resolved{.kind = node.kind, .location = node.location};
    switch (node.kind) {
    case YamlNode::Kind::SCALAR:
        resolved = node.isQuoted ? node : ResolveScalar(node, depth);
        break;
    case YamlNode::Kind::LIST:
        for (const YamlNode& item : node.children) {
            resolved.children.push_back(Resolve(item, depth));
        }
        break;
    case YamlNode::Kind::MAP:
        resolved = ResolveMap(node, depth);
        break;
    }
    // Set last, because a replaced value brings its own key or none: in "color: $accent" the node
    // found is called "accent" but must stay "color" in this map.
    resolved.key = node.key;
    return resolved;
}

YamlNode Variables::ResolveMap(const YamlNode& map, int depth) const
{
    YamlNode own{.kind = YamlNode::Kind::MAP, .location = map.location};
    std::vector<YamlNode> bases;
    for (const YamlNode& member : map.children) {
        YamlNode value = Resolve(member, depth);
        if (member.key != MERGE_KEY) {
            own.children.push_back(std::move(value));
        } else {
            bases = value.IsList() ? value.children : std::vector{value};
        }
    }
    if (bases.empty()) {
        return own;
    }

    YamlNode merged{.kind = YamlNode::Kind::MAP};
    for (const YamlNode& base : bases) {
        // Members fails for a base that is a list or a text. A null base has to be skipped, since
        // merging it would replace all that was merged before it.
        if (!base.Members().empty()) {
            merged.Merge(base);
        }
    }
    // Laid on top last, so the map's own members win over its bases, and a later base wins over an
    // earlier one. Nested maps are merged too, and the result takes the location of this map.
    merged.Merge(own);
    return merged;
}

YamlNode Variables::ResolveScalar(const YamlNode& scalar, int depth) const
{
    const std::string_view text = scalar.text;
    if (text.starts_with('$')) {
        const std::string_view name = LeadingName(text);
        const std::string_view rest = text.substr(1 + name.size());
        // A value that is nothing but a name may become a list or a map. In the joining below, a
        // name must stand for a single value.
        if (rest.empty()) {
            return ValueOf(name, scalar, depth);
        }
        if (const std::optional<float> percent = ParseOpacity(rest)) {
            return Fade(ValueOf(name, scalar, depth), *percent, scalar);
        }
    }

    YamlNode joined{.location = scalar.location};
    for (size_t index = 0; index < text.size(); ++index) {
        if (text[index] == '$') {
            const std::string_view name = LeadingName(text.substr(index));
            joined.text += ValueOf(name, scalar, depth).Text();
            // Moves to the last character of the name, and the loop steps past it. With kind as
            // "ui", "icon_$kind-2" becomes "icon_ui-2".
            index += name.size();
        } else {
            joined.text += text[index];
        }
    }
    return joined;
}

YamlNode Variables::ValueOf(std::string_view name, const YamlNode& user, int depth) const
{
    const std::vector<std::string> steps = Strings::Split(name, '.');
    const YamlNode* given = _values.Find(steps.front());
    // A given value hides the theme value of the same first step entirely: if a later step is
    // missing in it, the theme is not asked.
    const YamlNode* found = given ? given : _theme.Find(steps.front());
    for (size_t step = 1; found && step < steps.size(); ++step) {
        found = found->Find(steps[step]);
    }
    if (!found) {
        user.Fail(fmt::format("'${}' is neither a parameter nor a value of the theme", name));
    }
    if (given) {
        return *found;
    }
    // For a theme where a is "$b" and b is "$a", the depth climbs by one with each hop until it
    // fails here. The theme value is resolved below with the theme alone, so it cannot see given
    // values.
    if (depth == MAX_THEME_DEPTH) {
        user.Fail(fmt::format("'${}' is defined by itself", name));
    }

    // A theme value that does not fit is the mistake of the line that uses it.
    YamlNode value = Variables(_theme).Resolve(*found, depth + 1);
    Relocate(value, user.location);
    return value;
}

} // namespace ContentTool
