/*
 * Turns marked-up UTF-8 into a flat list of characters, each stamped with the style, size and
 * colour in force where it stands. Read walks the bytes once: where tags are on, ReadTag tries
 * each position first, and a tag it accepts changes only the state in OpenTags; whatever it
 * refuses is decoded as an ordinary character. The public functions that parse or strip a text all
 * rest on that one loop, so they agree on what a tag is.
 */
#include "engine/ui/text/RichText.h"

#include "base/text/Unicode.h"
#include "base/text/Utf8.h"

#include <charconv>

namespace Engine::RichText {
namespace {

// In bytes, both brackets included. It bounds the search for the closing bracket, so a lone
// opening one in a long text costs little.
constexpr size_t LONGEST_TAG = 32;
constexpr int LARGEST_SIZE = 1000;
constexpr std::string_view KEEP_CASE_NAME = KEEP_CASE_OPEN.substr(1, KEEP_CASE_OPEN.size() - 2);

/// The tags that are open at some point of a text.
class OpenTags
{
public:
    /// Takes the text between the angle brackets. False when it is not a tag.
    bool Apply(std::string_view tag)
    {
        if (tag.starts_with('/')) {
            return Close(tag.substr(1));
        }
        // Only the first equals sign splits. A size without a value, or a b with one, is refused
        // and stays text.
        const size_t equals = tag.find('=');
        return equals == tag.npos ? Open(tag) : Open(tag.substr(0, equals), Unquote(tag.substr(equals + 1)));
    }

    StyledCharacter Style(char32_t code, size_t offset) const
    {
        const FontStyle weight = _boldDepth > 0 ? FontStyle::BOLD : FontStyle::NORMAL;
        const FontStyle slant = _italicDepth > 0 ? FontStyle::ITALIC : FontStyle::NORMAL;
        return {code, static_cast<int>(offset), weight | slant, Innermost(_sizes), Innermost(_colors)};
    }

private:
    template <class T>
    static std::optional<T> Innermost(const std::vector<T>& values)
    {
        // The last one opened wins, and closing it brings back the one around it: a size 30 inside
        // a size 24 gives 24, 30 and 24 again.
        return values.empty() ? std::nullopt : std::optional(values.back());
    }

    static std::string_view Unquote(std::string_view value)
    {
        // The length check keeps a single quotation mark from counting as both the opening and the
        // closing one.
        const bool isQuoted = value.size() >= 2 && value.front() == '"' && value.back() == '"';
        return isQuoted ? value.substr(1, value.size() - 2) : value;
    }

    bool Open(std::string_view name)
    {
        // Depths rather than flags, so that after two b tags and one closing tag the text is still
        // bold.
        _boldDepth += name == "b";
        _italicDepth += name == "i";
        const bool isKeepCase = Unicode::EqualsIgnoreCase(name, KEEP_CASE_NAME);
        _keepCaseDepth += isKeepCase;
        return name == "b" || name == "i" || isKeepCase;
    }

    bool Open(std::string_view name, std::string_view value)
    {
        if (name == "color") {
            const std::optional<Color> color = Color::FromHtml(value);
            if (color) {
                _colors.push_back(*color);
            }
            return color.has_value();
        }
        int size = 0;
        // The whole value must be read: "24px" stops at the p and fails. An empty value, or a
        // number too large for an int, leaves size at 0, which the range check below refuses.
        const bool isNumber = std::from_chars(value.begin(), value.end(), size).ptr == value.end();
        if (name != "size" || !isNumber || size < 1 || size > LARGEST_SIZE) {
            return false;
        }
        _sizes.push_back(static_cast<float>(size));
        return true;
    }

    bool Close(std::string_view name)
    {
        // Each kind closes by itself, whatever was opened since, so b and i may overlap without
        // being nested.
        if (name == "b" && _boldDepth > 0) {
            --_boldDepth;
        } else if (name == "i" && _italicDepth > 0) {
            --_italicDepth;
        } else if (name == "size" && !_sizes.empty()) {
            _sizes.pop_back();
        } else if (name == "color" && !_colors.empty()) {
            _colors.pop_back();
        } else if (Unicode::EqualsIgnoreCase(name, KEEP_CASE_NAME) && _keepCaseDepth > 0) {
            --_keepCaseDepth;
        } else {
            return false;
        }
        return true;
    }

    int _boldDepth = 0;
    int _italicDepth = 0;
    /// The case is kept by Cased, which reads the text before layout; here the tag only has to count as one. Its name
    /// is read in any case, as a text may have been upper-cased whole, markup and all.
    int _keepCaseDepth = 0;
    std::vector<float> _sizes;
    std::vector<Color> _colors;
};

/// Applies the tag that `text` starts with, and returns its length; 0 when there is none.
size_t ReadTag(std::string_view text, OpenTags& tags)
{
    if (!text.starts_with('<')) {
        return 0;
    }
    const size_t end = text.substr(0, LONGEST_TAG).find('>');
    // For a b tag the closing bracket is at 2, the name is the one character from 1 on, and the
    // length is 3.
    return end != text.npos && tags.Apply(text.substr(1, end - 1)) ? end + 1 : 0;
}

std::vector<StyledCharacter> Read(std::string_view text, bool hasTags)
{
    std::vector<StyledCharacter> characters;
    // A character takes at least one byte, so the list never has to grow.
    characters.reserve(text.size());
    OpenTags tags;
    for (size_t offset = 0; offset < text.size();) {
        if (const size_t tagLength = hasTags ? ReadTag(text.substr(offset), tags) : 0) {
            offset += tagLength;
            continue;
        }
        // Kept first, as Next moves offset past the character.
        const size_t start = offset;
        characters.push_back(tags.Style(Utf8::Next(text, offset), start));
    }
    return characters;
}

} // namespace

std::vector<StyledCharacter> Parse(std::string_view text)
{
    return Read(text, true);
}

std::vector<StyledCharacter> ParsePlain(std::string_view text)
{
    return Read(text, false);
}

std::string StripTags(std::string_view text)
{
    std::string plain;
    for (const StyledCharacter& character : Parse(text)) {
        Utf8::Append(plain, character.code);
    }
    return plain;
}

std::string KeepCase(std::string_view text)
{
    // An empty text stays empty instead of becoming a pair of tags around nothing.
    return text.empty() ? std::string() : std::string(KEEP_CASE_OPEN).append(text).append(KEEP_CASE_CLOSE);
}

} // namespace Engine::RichText
