/*
 * Holds the texts of one culture and answers lookups by key. SetCulture empties the store and must
 * come before AddContent, which can fill it in several calls; the notify methods then tell
 * listeners how far the loading has come. Translate gives a key without a text a message from
 * GetMissingText, where FindText gives null. Upper-case forms are made when first asked for and
 * kept beside their text.
 */
#include "game/data/localization/LocalizationModel.h"

#include "base/text/Unicode.h"
#include "engine/logging/SharedSymbols.h"
#include "engine/ui/text/TextCase.h"
#include "framework/game/Game.h"
#include "game/data/localization/LocalizationTrace.h"
#include "game/data/localization/TextRecipe.h"

#include <fmt/format.h>

namespace Halberd {

constexpr char MISSING_KEY_FORMAT[] = "Missing Key {0} : {1}";

LocalizationModel* LocalizationModel::Find()
{
    return Game::Instance().models.GetModel<LocalizationModel>().Get();
}

const std::string& LocalizationModel::Translate(std::string_view key, bool toUpper)
{
    const std::string* text = FindText(key, toUpper);
    if (!text) {
        return GetMissingText(key, toUpper);
    }
    // Missing texts have returned above, so the trace receives only real ones, each with the key
    // and case that made it.
    if (LocalizationTrace* trace = LocalizationTrace::Find()) {
        trace->Record(*text, TextRecipe{.key = std::string(key), .toUpper = toUpper});
    }
    return *text;
}

const std::string* LocalizationModel::FindText(std::string_view key, bool toUpper)
{
    Translation* translation = _content.Find(key);
    // A key can be present with no text, as a development entry without a value is, and then
    // counts as missing.
    if (!translation || !translation->text) {
        return nullptr;
    }
    if (!toUpper) {
        return &*translation->text;
    }
    if (!translation->upperCache) {
        // A unit that the text marks to keep its case stays as written: "2 s" reads "2 s" in a sentence of capitals.
        translation->upperCache = Cased(*translation->text, TextCase::UPPER, true);
    }
    return &*translation->upperCache;
}

void LocalizationModel::AddContent(const TextTable& content)
{
    for (const auto& [key, text] : content) {
        // Sets a whole new Translation, so an upper-case form cached from the old text goes with
        // it.
        _content.Set(key, {.text = text});
    }
}

void LocalizationModel::SetCulture(const CultureInfoEx& culture)
{
    // Clearing both stores ends the life of every reference and pointer that Translate and
    // FindText have given out.
    _content.Clear();
    _missingTexts.clear();
    _culture = culture;
}

void LocalizationModel::Reset()
{
    SetCulture(CultureHelper::DEFAULT);
}

void LocalizationModel::NotifyLocalizationInitialized()
{
    // Set before the signal, so that listeners already find the model initialized.
    _isInitialized = true;
    localizationInitialized.Execute(_culture);
}

const std::string& LocalizationModel::GetMissingText(std::string_view key, bool toUpper)
{
    const std::string text = Global<SharedSymbols>().IS_FORCE_LOCALIZATION_EXCEL_ENABLED
                                 ? fmt::format("#{}", key)
                                 : fmt::format(MISSING_KEY_FORMAT, _culture.twoLetterLanguageName, key);
    // Inserting into a std::set moves no element, so references given out earlier stay valid. A
    // text that is there already is returned as it is, so repeated misses take no more room.
    return *_missingTexts.insert(toUpper ? Unicode::ToUpper(text) : text).first;
}

} // namespace Halberd
