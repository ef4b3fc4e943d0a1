/*
 * Gathers the game's texts by key, checks them as they are read and writes them out as one JSON
 * file for each text file and culture. Sources and tables come in through the same Add, which
 * merges a key met again if its English is the same. An entry holds plain texts and the forms of
 * counts in separate maps, and one without any forms is treated as plain. The checks and the
 * writing only read what has been gathered, so they belong after the last text is added.
 */
#include "content-tool/game/texts/TextCatalogue.h"

#include "base/containers/Lists.h"
#include "base/text/Strings.h"
#include "base/text/Unicode.h"
#include "base/text/Utf8.h"
#include "game/data/localization/CultureHelper.h"
#include "game/data/localization/LocalizationFiles.h"
#include "game/data/localization/PluralRules.h"
#include "game/helpers/text/LocalizationHelper.h"

#include <fmt/format.h>

namespace ContentTool {
namespace {

using namespace Halberd;

constexpr char FILE_KEY[] = "file";

/// A text of this many words or more is translated into every culture.
constexpr int WORDS_TO_TRANSLATE = 2;

constexpr char WHY_TRANSLATE[] = "a text of two words or more is translated into every language, unless "
                                 "game-data.yaml keeps it the same in every language, with the reason";

bool IsBuiltIn(std::string_view file)
{
    return Contains(LocalizationFiles::UnbundledPaths, file);
}

using Forms = OrderedMap<std::string, std::string>;

// Takes the full name of a culture or its two-letter code. Should two cultures share a code, it
// means the one listed first, and the other needs its full name.
const CultureInfoEx& ReadCulture(const YamlNode& translation)
{
    for (const CultureInfoEx& culture : CultureHelper::AllCultures) {
        if (translation.key == culture.name || translation.key == culture.twoLetterLanguageName) {
            return culture;
        }
    }
    translation.Fail(fmt::format("The game has no language '{}'", translation.key));
}

// Sorted because a translation may need its placeholders in another order than English: "{0} of
// {1}" and "{1}: {0}" agree.
std::vector<std::string> SortedPlaceholders(const YamlNode& text)
{
    std::vector<std::string> names = LocalizationHelper::FindArgumentNames(text.Text());
    std::ranges::sort(names);
    return names;
}

/// The text against whose placeholders the others are checked: English, or its "other" form.
const YamlNode& ReadEnglish(const YamlNode& text)
{
    const YamlNode& english = text.At(CultureHelper::DEFAULT.twoLetterLanguageName);
    return english.IsMap() ? english.At(std::string(PluralRules::OTHER)) : english;
}

void CheckPlaceholders(const YamlNode& translation, const YamlNode& english)
{
    if (SortedPlaceholders(translation) != SortedPlaceholders(english)) {
        translation.Fail("The placeholders differ from those of the English text");
    }
}

// A translation of a count must have exactly the forms that its language needs: one too many fails
// in the first loop, a missing one in the second. Each form, English's own included, is checked
// against the English "other", so where that says "{0} coins", the "one" must keep the "{0}" as
// well.
Forms ReadForms(const YamlNode& translation, const CultureInfoEx& culture, const YamlNode& english)
{
    const std::span<const std::string_view> needed = PluralRules::FormsOf(culture);
    Forms forms;
    for (const YamlNode& form : translation.Members()) {
        if (!Base::Contains(needed, std::string_view(form.key))) {
            form.Fail(fmt::format("{} has no form '{}' of a count", culture.name, form.key));
        }
        CheckPlaceholders(form, english);
        forms.Set(form.key, form.Text());
    }
    for (std::string_view form : needed) {
        if (!forms.Contains(form)) {
            translation.Fail(fmt::format("{} needs the form '{}' of this count", culture.name, form));
        }
    }
    return forms;
}

/// The text of a form of a count, or of the "other" form where the language writes that form no differently.
const std::string& FormText(const Forms& forms, std::string_view form)
{
    // This matters when English stands in for another language: asked for "few", which English
    // does not have, it gives its "other".
    const std::string* text = forms.Find(form);
    return text ? *text : forms.At(std::string(PluralRules::OTHER));
}

// Looks for a backslash followed by a letter, two characters in the text, and not for a real line
// feed. The length is tested first, so that a backslash at the very end reads nothing beyond the
// text.
bool IsLineBreakAt(std::u32string_view characters, std::size_t at)
{
    return characters[at] == U'\\' && at + 1 < characters.size() &&
           (characters[at + 1] == U'n' || characters[at + 1] == U'N');
}

/// The words of a text, parted by white space, a written line break ("\n") and placeholders ("{:Timer}", "{0}"); a part
/// without a letter or a digit, such as "+" or "/", is no word. Only a text that a culture gives as English does is
/// counted, so Japanese and Chinese, written without spaces, need no rule of their own.
int CountWords(std::string_view text)
{
    // Decoded first, so that each step looks at a whole character and not at one byte of it.
    const std::u32string characters = Utf8::Decode(text);
    int words = 0;
    bool partHasLetter = false;
    // Parts may be empty, as between a space and a placeholder, and then add nothing. "Gold:
    // {0}\nMore" has two words: "Gold:" ends at the space, the placeholder and the break end empty
    // parts, and "More" ends with the text.
    const auto endPart = [&] {
        words += partHasLetter ? 1 : 0;
        partHasLetter = false;
    };
    for (std::size_t at = 0; at < characters.size(); ++at) {
        const char32_t character = characters[at];
        // A brace that is never closed opens no placeholder and is passed over like any other
        // sign.
        const std::size_t placeholderEnd = character == U'{' ? characters.find(U'}', at) : std::u32string::npos;
        if (placeholderEnd != std::u32string::npos) {
            endPart();
            // Jumps to the closing brace, and the loop steps past it, so that the name inside a
            // placeholder is not counted as a word.
            at = placeholderEnd;
        } else if (IsLineBreakAt(characters, at)) {
            endPart();
            // Skips the "n" of the break, which would otherwise count as the first letter of the
            // next word.
            ++at;
        } else if (Unicode::IsWhiteSpace(character)) {
            endPart();
        } else if (Unicode::IsLetterOrDigit(character)) {
            partHasLetter = true;
        }
    }
    // Nothing follows the last word to end it.
    endPart();
    return words;
}

// A single word may well be the same in two languages, so "Gold" passes and "Buy now" does not.
bool IsEnglishToTranslate(const std::string& text, const std::string& english)
{
    return text == english && CountWords(english) >= WORDS_TO_TRANSLATE;
}

const YamlNode* FindKept(const std::vector<YamlNode>& kept, std::string_view key)
{
    return FindFirst(kept, [&](const YamlNode& text) { return text.key == key; });
}

} // namespace

TextCatalogue::Entry TextCatalogue::ReadEntry(const YamlNode& text, const std::string& file)
{
    if (text.IsNull()) {
        text.Fail("The text is missing");
    }
    Entry entry{file, text.location, {}, {}, {}};
    if (!text.IsMap()) {
        // No place is recorded for a text given in English alone; PlaceIn then falls back to the
        // location of the entry.
        entry.textsByCulture.Set(CultureHelper::DEFAULT.Iso(), text.Text());
        return entry;
    }
    const YamlNode& english = ReadEnglish(text);
    // English decides for the whole text whether it is a count, and every translation must be of
    // the same kind. That is checked before a translation is read, since the two kinds are read in
    // different ways.
    const bool isCount = text.At(CultureHelper::DEFAULT.twoLetterLanguageName).IsMap();
    for (const YamlNode& translation : text.Members()) {
        const CultureInfoEx& culture = ReadCulture(translation);
        entry.placesByCulture.Set(culture.Iso(), translation.location);
        if (translation.IsMap() != isCount) {
            translation.Fail(isCount ? "The English text is a count, with a text for each form"
                                     : "The English text is not a count");
        }
        if (isCount) {
            entry.formsByCulture.Set(culture.Iso(), ReadForms(translation, culture, english));
        } else {
            CheckPlaceholders(translation, english);
            entry.textsByCulture.Set(culture.Iso(), translation.Text());
        }
    }
    return entry;
}

// Call this only when the entry has forms. English's are then there to fall back on, because
// ReadEntry takes no count without them.
const Forms& TextCatalogue::Entry::FormsIn(const CultureInfoEx& culture) const
{
    const Forms* forms = formsByCulture.Find(culture.name);
    return forms ? *forms : formsByCulture.At(CultureHelper::DEFAULT.name);
}

// For a count this is its "other" form alone, and that is what Add compares when a key comes
// again.
const std::string& TextCatalogue::Entry::English() const
{
    return formsByCulture.IsEmpty() ? In(CultureHelper::DEFAULT)
                                    : FormsIn(CultureHelper::DEFAULT).At(std::string(PluralRules::OTHER));
}

const std::string& TextCatalogue::Entry::In(const CultureInfoEx& culture) const
{
    const std::string* text = textsByCulture.Find(culture.name);
    return text ? *text : textsByCulture.At(CultureHelper::DEFAULT.name);
}

// A culture without a translation gets English from In or FormsIn, so it compares as equal here
// and is found the same way as a translation that repeats the English.
bool TextCatalogue::Entry::GivesEnglishIn(const CultureInfoEx& culture) const
{
    if (formsByCulture.IsEmpty()) {
        return IsEnglishToTranslate(In(culture), English());
    }
    const Forms& english = FormsIn(CultureHelper::DEFAULT);
    const Forms& forms = FormsIn(culture);
    // Goes by the forms that the culture needs, not by those of English: a "few" is compared with
    // the English "other", as that is what would be shown in its place.
    return std::ranges::any_of(PluralRules::FormsOf(culture), [&](std::string_view form) {
        return IsEnglishToTranslate(FormText(forms, form), FormText(english, form));
    });
}

const SourceLocation* TextCatalogue::Entry::PlaceIn(const CultureInfoEx& culture) const
{
    const SourceLocation* place = placesByCulture.Find(culture.name);
    if (!place && culture.name == CultureHelper::DEFAULT.name) {
        return &location;
    }
    return place;
}

std::string TextCatalogue::Entry::LowerCaseIn(const CultureInfoEx& culture) const
{
    if (formsByCulture.IsEmpty()) {
        return Unicode::ToLower(In(culture));
    }
    std::vector<std::string> forms;
    for (const auto& [form, text] : FormsIn(culture)) {
        forms.push_back(text);
    }
    // Joined by a line break, so that a word cannot be found across the end of one form and the
    // start of the next.
    return Unicode::ToLower(Strings::Join(forms, "\n"));
}

void TextCatalogue::Add(const std::string& key, const YamlNode& text, const std::string& file)
{
    // Read in full even if the key is known, so that the translations of every source are checked.
    const Entry added = ReadEntry(text, file);
    if (_entriesByKey.TryAdd(key, added)) {
        return;
    }

    Entry& entry = _entriesByKey.At(key);
    if (entry.English() != added.English()) {
        text.Fail(fmt::format("{} has another text at {}:{}", key, entry.location.file, entry.location.line));
    }
    // The translations that came first stay; a later source only fills in the cultures that are
    // still missing.
    for (const auto& [culture, translation] : added.textsByCulture) {
        entry.textsByCulture.TryAdd(culture, translation);
    }
    for (const auto& [culture, forms] : added.formsByCulture) {
        entry.formsByCulture.TryAdd(culture, forms);
    }
    for (const auto& [culture, place] : added.placesByCulture) {
        entry.placesByCulture.TryAdd(culture, place);
    }
    // An entry is written to one file only. An unbundled file takes it over from the file it was
    // first given, whichever source came first; otherwise the first file stays.
    if (IsBuiltIn(file)) {
        entry.file = file;
    }
}

void TextCatalogue::AddSource(const YamlNode& document)
{
    const std::string file = SourceFile::ReadMember<std::string>(document, FILE_KEY, DEFAULT_FILE);
    if (!IsBuiltIn(file) && !Base::Contains(LocalizationFiles::BundledPaths, file)) {
        document.At(FILE_KEY).Fail(fmt::format("The game loads no text file '{}'", file));
    }
    for (const YamlNode& text : document.Members()) {
        // This member names the file for the whole source, so no text in a source can have "file"
        // as its key.
        if (text.key != FILE_KEY) {
            Add(text.key, text, file);
        }
    }
}

void TextCatalogue::CheckTranslated(SourceFile& source, const std::vector<YamlNode>& kept) const
{
    for (const YamlNode& text : kept) {
        if (!Contains(text.key)) {
            source.Report(ContentError(text.location, fmt::format("There is no text {} to keep in English", text.key)));
        } else if (text.IsNull() || !text.IsScalar() || Strings::IsBlank(text.Text())) {
            source.Report(ContentError(text.location, fmt::format("Say why {} stays in English", text.key)));
        }
    }
    for (const auto& [key, entry] : _entriesByKey) {
        // A kept text is passed over even if its reason is missing, which was already reported
        // above.
        if (FindKept(kept, key)) {
            continue;
        }
        std::vector<std::string> untranslated;
        for (const CultureInfoEx& culture : CultureHelper::AllCultures) {
            // English always equals itself, so it is left out of the comparison.
            if (culture.name == CultureHelper::DEFAULT.name || !entry.GivesEnglishIn(culture)) {
                continue;
            }
            // A translation that repeats the English is reported at its own line. Cultures without
            // one are collected, so that a text missing in ten languages gives one report at its
            // key and not ten.
            if (const SourceLocation* place = entry.placesByCulture.Find(culture.name)) {
                source.Report(ContentError(
                    *place, fmt::format("The {} text is the English one: {}", culture.name, WHY_TRANSLATE)));
            } else {
                untranslated.emplace_back(culture.name);
            }
        }
        if (!untranslated.empty()) {
            source.Report(ContentError(entry.location, fmt::format("{} is in English in {}: {}", key,
                                                                   Strings::Join(untranslated, ", "), WHY_TRANSLATE)));
        }
    }
}

void TextCatalogue::CheckRefusedWords(SourceFile& source, const std::vector<YamlNode>& refused) const
{
    for (const YamlNode& language : refused) {
        const CultureInfoEx& culture = ReadCulture(language);
        for (const auto& [key, entry] : _entriesByKey) {
            const SourceLocation* place = entry.PlaceIn(culture);
            // The culture shows the English text here, and that is not searched for words refused
            // in another language.
            if (!place) {
                continue;
            }
            const std::string text = entry.LowerCaseIn(culture);
            for (const YamlNode& word : language.Members()) {
                // Finds the word inside longer ones too, so that refusing "coin" also catches
                // "Coins".
                if (Strings::Contains(text, Unicode::ToLower(word.key))) {
                    source.Report(
                        ContentError(*place, fmt::format("The {} text of {} says '{}', where its texts say '{}'",
                                                         culture.name, key, word.key, word.Text())));
                }
            }
        }
    }
}

void TextCatalogue::Write(SourceFile& source) const
{
    // Only the files of these two lists are written, so AddSource refuses any other name.
    for (const char* file : LocalizationFiles::UnbundledPaths) {
        WriteFile(source, file);
    }
    for (const char* file : LocalizationFiles::BundledPaths) {
        WriteFile(source, file);
    }
}

void TextCatalogue::WriteFile(SourceFile& source, std::string_view file) const
{
    // Every culture gets the file, even if no text belongs to it; it then holds an empty object.
    for (const CultureInfoEx& culture : CultureHelper::AllCultures) {
        Json::Members texts;
        for (const auto& [key, entry] : _entriesByKey) {
            if (entry.file != file) {
                continue;
            }
            if (entry.formsByCulture.IsEmpty()) {
                texts.Add(key, entry.In(culture));
                continue;
            }
            // English stands in for a missing language: its "other" for the forms that English lacks.
            const Forms& forms = entry.FormsIn(culture);
            // The forms come from the culture and not from the entry, so that each form the
            // language can ask for has its key, even where English stands in.
            for (std::string_view form : PluralRules::FormsOf(culture)) {
                texts.Add(PluralRules::FormKey(key, form), FormText(forms, form));
            }
        }
        source.WriteAt(LocalizationFiles::GetPath(file, culture) + ".json", Json(std::move(texts)).ToText());
    }
}

} // namespace ContentTool
