#pragma once

#include "content-tool/pipeline/SourceFile.h"

namespace Halberd {
struct CultureInfoEx;
}

namespace ContentTool {

constexpr const char* TEXTS_SUFFIX = ".texts.yaml";

/// Every text of the game, gathered from the text sources and the tables. The one of the last build is
/// Global<TextCatalogue>().
class TextCatalogue
{
public:
    /// Where a text goes unless its source names another of the game's text files.
    static constexpr const char* DEFAULT_FILE = "UI/Generic";

    /// `text` is the English text, or a map of texts by language: "en", "fr", "zh-TW". A text of a count is a map of
    /// its forms in each language, "one", "few", "many" or "other", as the language needs them; the files keep each
    /// form under its own key. A key may be added again, but only with the same English.
    void Add(const std::string& key, const YamlNode& text, const std::string& file);

    /// Adds all the texts of a source.
    void AddSource(const YamlNode& document);

    bool Contains(std::string_view key) const { return _entriesByKey.Contains(key); }

    /// Reports each text of two words or more, placeholders aside, that a culture gives exactly as English does,
    /// for want of a translation or with one written the same, at the line of its translation or else of its key.
    /// `kept` names the texts that stay in English on purpose, such as names, each with the reason.
    void CheckTranslated(SourceFile& source, const std::vector<YamlNode>& kept) const;

    /// Reports each text that a culture writes with a word that its texts do not use, such as a second term for a
    /// word of the glossary or another form of address, at the line of the text; letter case aside. `refused` holds a
    /// map for each language, from each such word to the one that stands in its place.
    void CheckRefusedWords(SourceFile& source, const std::vector<YamlNode>& refused) const;

    /// Writes each text file in each culture, with English wherever a translation is missing.
    void Write(SourceFile& source) const;

private:
    struct Entry
    {
        const std::string& In(const Halberd::CultureInfoEx& culture) const;

        /// The forms of a text of a count, with English's in place of a missing language's.
        const OrderedMap<std::string, std::string>& FormsIn(const Halberd::CultureInfoEx& culture) const;
        const std::string& English() const;

        /// True where the culture gives a text of two words or more, or one of its forms, exactly as English does.
        bool GivesEnglishIn(const Halberd::CultureInfoEx& culture) const;

        /// Where the culture's own text was written, English's for a text given in English alone; null where the
        /// culture shows English's.
        const SourceLocation* PlaceIn(const Halberd::CultureInfoEx& culture) const;

        /// The culture's text, with every form of a text of a count, in lower case.
        std::string LowerCaseIn(const Halberd::CultureInfoEx& culture) const;

        std::string file;
        SourceLocation location;
        OrderedMap<std::string, std::string> textsByCulture;
        OrderedMap<std::string, OrderedMap<std::string, std::string>> formsByCulture;

        /// Where each culture's translation was written.
        OrderedMap<std::string, SourceLocation> placesByCulture;
    };

    static Entry ReadEntry(const YamlNode& text, const std::string& file);
    void WriteFile(SourceFile& source, std::string_view file) const;

    OrderedMap<std::string, Entry> _entriesByKey;
};

} // namespace ContentTool
