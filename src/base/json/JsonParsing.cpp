/*
 * Parses standard JSON by letting Boost.JSON report events to a builder, which keeps finished
 * values on one stack and the keys still waiting for their object on another. A scalar is pushed
 * when it ends. When an array or an object ends, the parser's count tells how many entries on top
 * belong to it, and the finished container replaces them. One value is left at the end of a
 * successful parse, and that is the document.
 */
#include "base/Error.h"
#include "base/json/Json.h"
#include "base/text/Utf8.h"

#include <boost/json/basic_parser_impl.hpp>
#include <charconv>

namespace Base {
namespace {

using Piece = boost::json::string_view;
using Status = boost::json::error_code;

/// Builds a document straight from the parser's events. The whole text is fed at once, so only texts with escapes
/// arrive in pieces.
class DocumentBuilder
{
public:
    // -1 wraps to the greatest `std::size_t`, so the builder sets no limit; the parser requires
    // all four constants.
    static constexpr std::size_t max_object_size = -1;
    static constexpr std::size_t max_array_size = -1;
    static constexpr std::size_t max_key_size = -1;
    static constexpr std::size_t max_string_size = -1;

    // To be called once, after a parse without error, since it moves the value out and needs one
    // to be there.
    Json TakeDocument() { return std::move(_values.back()); }

    // Returning true lets the parser go on; false would stop it.
    bool on_document_begin(Status&) { return true; }
    bool on_document_end(Status&) { return true; }
    bool on_array_begin(Status&) { return true; }
    bool on_object_begin(Status&) { return true; }
    bool on_comment_part(Piece, Status&) { return true; }
    bool on_comment(Piece, Status&) { return true; }
    bool on_number_part(Piece piece, Status&) { return Collect(piece); }
    bool on_string_part(Piece piece, std::size_t, Status&) { return Collect(piece); }
    bool on_key_part(Piece piece, std::size_t, Status&) { return Collect(piece); }
    bool on_string(Piece piece, std::size_t, Status&) { return Push(Finish(piece)); }
    bool on_int64(std::int64_t value, Piece, Status&) { return Push(value); }
    bool on_uint64(std::uint64_t value, Piece, Status&) { return Push(value); }
    bool on_bool(bool value, Status&) { return Push(value); }
    bool on_null(Status&) { return Push(nullptr); }

    bool on_key(Piece piece, std::size_t, Status&)
    {
        _keys.push_back(Finish(piece));
        return true;
    }

    /// The parser's own value can be off in the last digit, which would keep a saved number from reading back.
    bool on_double(double value, Piece piece, Status&)
    {
        const std::string digits = Finish(piece);
        std::from_chars(digits.data(), digits.data() + digits.size(), value);
        return Push(value);
    }

    bool on_array_end(std::size_t count, Status&)
    {
        // For `[1,[2,3]]` the inner end finds 1, 2, 3 on the stack and folds the top two; the
        // outer end then folds 1 and `[2,3]`.
        const auto first = _values.end() - static_cast<std::ptrdiff_t>(count);
        Json::Array items(std::make_move_iterator(first), std::make_move_iterator(_values.end()));
        _values.resize(_values.size() - count);
        return Push(std::move(items));
    }

    bool on_object_end(std::size_t count, Status&)
    {
        Json::Members members;
        members.Reserve(static_cast<int>(count));
        // Counting down from the deepest entry keeps the members in the order of the text. Keys of
        // enclosing objects lie below and stay: in `{"a":{"b":1}}` the inner end takes only `b`.
        for (std::size_t left = count; left > 0; --left) {
            members.Set(std::move(_keys[_keys.size() - left]), std::move(_values[_values.size() - left]));
        }
        _keys.resize(_keys.size() - count);
        _values.resize(_values.size() - count);
        return Push(std::move(members));
    }

private:
    bool Collect(Piece piece)
    {
        _pieces.append(piece.data(), piece.size());
        return true;
    }

    std::string Finish(Piece last)
    {
        Collect(last);
        return std::exchange(_pieces, {});
    }

    bool Push(Json value)
    {
        // An integer's parts are collected but not used, and would otherwise end up in front of
        // the next key or string.
        _pieces.clear();
        _values.push_back(std::move(value));
        return true;
    }

    std::vector<Json> _values;
    std::vector<std::string> _keys;
    std::string _pieces;
};

} // namespace

Json Json::Parse(std::string_view text, Syntax syntax)
{
    return syntax == Syntax::LENIENT ? ParseLenient(text) : ParseStandard(text);
}

Json Json::ParseStandard(std::string_view text)
{
    text = Utf8::SkipByteOrderMark(text);

    boost::json::parse_options options;
    options.max_depth = MAX_DEPTH;
    boost::json::basic_parser<DocumentBuilder> parser(options);

    Status status;
    // `false` says that no more text will come, so a document cut short is an error and not a
    // pause.
    const std::size_t read = parser.write_some(false, text.data(), text.size(), status);
    // The parser stops after one complete document; without this check `1 2` would pass as 1.
    if (!status && read < text.size()) {
        status = boost::json::error::extra_data;
    }
    if (status) {
        throw FormatError("Malformed JSON at offset " + std::to_string(read) + ": " + status.message());
    }
    return parser.handler().TakeDocument();
}

} // namespace Base
