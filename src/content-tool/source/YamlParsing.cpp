/*
 * Turns YAML text into a tree of nodes by recursive descent over libyaml's event stream. ParseNode
 * looks at the current event and reads nested nodes through ParseItems and ParseMembers, which
 * call it again. They share one current event, which each Advance replaces. A node's reader
 * therefore starts on the node's first event and returns on its last, without stepping past it.
 */
#include "content-tool/source/YamlNode.h"

#include <fmt/format.h>
#include <yaml.h>

namespace ContentTool {
namespace {

/// Builds nodes from libyaml's events.
class YamlParser
{
public:
    YamlParser(std::string_view text, std::string file) : _text(text), _file(std::move(file))
    {
        yaml_parser_initialize(&_parser);
        // libyaml keeps this pointer and reads from it during later calls of Advance, so it must
        // point into the member copy, not into the caller's text.
        yaml_parser_set_input_string(&_parser, reinterpret_cast<const unsigned char*>(_text.data()), _text.size());
    }

    // A copy would free libyaml's buffers twice.
    YamlParser(const YamlParser&) = delete;
    YamlParser& operator=(const YamlParser&) = delete;

    ~YamlParser()
    {
        yaml_event_delete(&_event);
        yaml_parser_delete(&_parser);
    }

    YamlNode ParseDocument()
    {
        // The events come as stream start, document start, the root's own, document end and stream
        // end. Text without a document, such as an empty file, ends the stream at the second event
        // and gives a node that knows only its file.
        Advance();
        if (Advance() == YAML_STREAM_END_EVENT) {
            return {.location = {_file}};
        }
        Advance();
        YamlNode root = ParseNode(0);
        Advance();
        if (Advance() != YAML_STREAM_END_EVENT) {
            throw ContentError(Here(), "a file holds one document");
        }
        return root;
    }

private:
    static std::string ToText(const yaml_char_t* text) { return text ? reinterpret_cast<const char*>(text) : ""; }

    SourceLocation Here() const { return At(_event.start_mark); }

    /// libyaml counts lines and columns from zero.
    SourceLocation At(const yaml_mark_t& mark) const
    {
        return {_file, static_cast<int>(mark.line) + 1, static_cast<int>(mark.column) + 1};
    }

    yaml_event_type_t Advance()
    {
        // This frees the strings of the event before, so what is still needed must be copied
        // first, as ParseNode does with the anchor. Deleting the zeroed event of the first call
        // does nothing.
        yaml_event_delete(&_event);
        if (!yaml_parser_parse(&_parser, &_event)) {
            throw ContentError(At(_parser.problem_mark),
                               fmt::format("malformed YAML: {}", _parser.problem ? _parser.problem : "out of memory"));
        }
        return _event.type;
    }

    /// Reads the node that the current event begins.
    YamlNode ParseNode(int depth)
    {
        YamlNode node{.location = Here()};
        if (depth > Json::MAX_DEPTH) {
            node.Fail("nested too deeply");
        }

        std::string anchor;
        switch (_event.type) {
        case YAML_ALIAS_EVENT:
            return ExpandAlias();
        case YAML_SEQUENCE_START_EVENT:
            anchor = ToText(_event.data.sequence_start.anchor);
            ParseItems(node, depth);
            break;
        case YAML_MAPPING_START_EVENT:
            anchor = ToText(_event.data.mapping_start.anchor);
            ParseMembers(node, depth);
            break;
        default:
            anchor = ToText(_event.data.scalar.anchor);
            node.text = ToText(_event.data.scalar.value);
            // Every style but plain counts as quoted, including block text.
            node.isQuoted = _event.data.scalar.style != YAML_PLAIN_SCALAR_STYLE;
            break;
        }
        if (!anchor.empty()) {
            // The anchor is set once its node is complete, so an alias inside the node cannot
            // refer to that node itself.
            _anchors.Set(anchor, node);
        }
        return node;
    }

    YamlNode ExpandAlias() const
    {
        const std::string anchor = ToText(_event.data.alias.anchor);
        const YamlNode* node = _anchors.Find(anchor);
        if (!node) {
            throw ContentError(Here(), fmt::format("unknown anchor '{}'", anchor));
        }
        return *node;
    }

    void ParseItems(YamlNode& list, int depth)
    {
        list.kind = YamlNode::Kind::LIST;
        while (Advance() != YAML_SEQUENCE_END_EVENT) {
            list.children.push_back(ParseNode(depth + 1));
        }
    }

    void ParseMembers(YamlNode& map, int depth)
    {
        map.kind = YamlNode::Kind::MAP;
        while (Advance() != YAML_MAPPING_END_EVENT) {
            const YamlNode key = ParseNode(depth + 1);
            if (map.Find(key.Text())) {
                key.Fail(fmt::format("'{}' is given twice", key.text));
            }
            Advance();
            YamlNode& member = map.children.emplace_back(ParseNode(depth + 1));
            member.key = key.text;
            // The member takes its key's place, so even a value copied from an anchor elsewhere is
            // located where it is used.
            member.location = key.location;
        }
    }

    std::string _text;
    std::string _file;
    yaml_parser_t _parser = {};
    yaml_event_t _event = {};
    OrderedMap<std::string, YamlNode> _anchors;
};

} // namespace

YamlNode YamlNode::Parse(std::string_view text, std::string file)
{
    return YamlParser(text, std::move(file)).ParseDocument();
}

} // namespace ContentTool
