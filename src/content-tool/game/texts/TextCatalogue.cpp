#include "content-tool/game/texts/TextCatalogue.h"

#include "base/containers/Lists.h"
#include "game/data/localization/CultureHelper.h"
#include "game/data/localization/LocalizationFiles.h"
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

std::string ReadCultureName(const YamlNode& translation)
{
    for (const CultureInfoEx& culture : CultureHelper::AllCultures) {
        if (translation.key == culture.name || translation.key == culture.twoLetterLanguageName) {
            return culture.Iso();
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

OrderedMap<std::string, std::string> ReadTextsByCulture(const YamlNode& text)
{
    if (text.IsNull()) {
        text.Fail("The text is missing");
    }
    if (!text.IsMap()) {
        return {{CultureHelper::DEFAULT.Iso(), text.Text()}};
    }
    const YamlNode& english = text.At(CultureHelper::DEFAULT.twoLetterLanguageName);
    OrderedMap<std::string, std::string> textsByCulture;
    for (const YamlNode& translation : text.Members()) {
        textsByCulture.Set(ReadCultureName(translation), translation.Text());
        if (SortedPlaceholders(translation) != SortedPlaceholders(english)) {
            translation.Fail("The placeholders differ from those of the English text");
        }
    }
    return textsByCulture;
}

} // namespace

const std::string& TextCatalogue::Entry::In(const CultureInfoEx& culture) const
{
    const std::string* text = textsByCulture.Find(culture.name);
    return text ? *text : textsByCulture.At(CultureHelper::DEFAULT.name);
}

void TextCatalogue::Add(const std::string& key, const YamlNode& text, const std::string& file)
{
    const Entry added{file, text.location, ReadTextsByCulture(text)};
    if (_entriesByKey.TryAdd(key, added)) {
        return;
    }

    Entry& entry = _entriesByKey.At(key);
    if (entry.In(CultureHelper::DEFAULT) != added.In(CultureHelper::DEFAULT)) {
        text.Fail(fmt::format("{} has another text at {}:{}", key, entry.location.file, entry.location.line));
    }
    for (const auto& [culture, translation] : added.textsByCulture) {
        entry.textsByCulture.TryAdd(culture, translation);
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
            if (entry.file == file) {
                texts.Add(key, entry.In(culture));
            }
        }
        source.WriteAt(LocalizationFiles::GetPath(file, culture) + ".json", Json(std::move(texts)).ToText());
    }
}

} // namespace ContentTool
