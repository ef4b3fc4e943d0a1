#include "content-tool/game/texts/TextCatalogue.h"

#include "base/containers/Lists.h"
#include "game/data/localization/CultureHelper.h"
#include "game/data/localization/LocalizationFiles.h"
#include "game/data/localization/PluralRules.h"
#include "game/helpers/text/LocalizationHelper.h"

#include <fmt/format.h>

namespace ContentTool {
namespace {

using namespace Halberd;

constexpr char FILE_KEY[] = "file";

bool IsBuiltIn(std::string_view file)
{
    return Contains(LocalizationFiles::UnbundledPaths, file);
}

using Forms = OrderedMap<std::string, std::string>;

const CultureInfoEx& ReadCulture(const YamlNode& translation)
{
    for (const CultureInfoEx& culture : CultureHelper::AllCultures) {
        if (translation.key == culture.name || translation.key == culture.twoLetterLanguageName) {
            return culture;
        }
    }
    translation.Fail(fmt::format("The game has no language '{}'", translation.key));
}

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

} // namespace

TextCatalogue::Entry TextCatalogue::ReadEntry(const YamlNode& text, const std::string& file)
{
    if (text.IsNull()) {
        text.Fail("The text is missing");
    }
    Entry entry{file, text.location, {}, {}};
    if (!text.IsMap()) {
        entry.textsByCulture.Set(CultureHelper::DEFAULT.Iso(), text.Text());
        return entry;
    }
    const YamlNode& english = ReadEnglish(text);
    const bool isCount = text.At(CultureHelper::DEFAULT.twoLetterLanguageName).IsMap();
    for (const YamlNode& translation : text.Members()) {
        const CultureInfoEx& culture = ReadCulture(translation);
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

const Forms& TextCatalogue::Entry::FormsIn(const CultureInfoEx& culture) const
{
    const Forms* forms = formsByCulture.Find(culture.name);
    return forms ? *forms : formsByCulture.At(CultureHelper::DEFAULT.name);
}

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

void TextCatalogue::Add(const std::string& key, const YamlNode& text, const std::string& file)
{
    const Entry added = ReadEntry(text, file);
    if (_entriesByKey.TryAdd(key, added)) {
        return;
    }

    Entry& entry = _entriesByKey.At(key);
    if (entry.English() != added.English()) {
        text.Fail(fmt::format("{} has another text at {}:{}", key, entry.location.file, entry.location.line));
    }
    for (const auto& [culture, translation] : added.textsByCulture) {
        entry.textsByCulture.TryAdd(culture, translation);
    }
    for (const auto& [culture, forms] : added.formsByCulture) {
        entry.formsByCulture.TryAdd(culture, forms);
    }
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
        if (text.key != FILE_KEY) {
            Add(text.key, text, file);
        }
    }
}

void TextCatalogue::Write(SourceFile& source) const
{
    for (const char* file : LocalizationFiles::UnbundledPaths) {
        WriteFile(source, file);
    }
    for (const char* file : LocalizationFiles::BundledPaths) {
        WriteFile(source, file);
    }
}

void TextCatalogue::WriteFile(SourceFile& source, std::string_view file) const
{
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
            for (std::string_view form : PluralRules::FormsOf(culture)) {
                const std::string* text = forms.Find(form);
                texts.Add(PluralRules::FormKey(key, form), text ? *text : forms.At(std::string(PluralRules::OTHER)));
            }
        }
        source.WriteAt(LocalizationFiles::GetPath(file, culture) + ".json", Json(std::move(texts)).ToText());
    }
}

} // namespace ContentTool
