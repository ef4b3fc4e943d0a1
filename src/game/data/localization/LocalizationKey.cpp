/*
 * Turns a key into the text of the current culture, either as a plain string or together with the
 * recipe that makes it. Get asks the model directly, while the other methods put what they want
 * into a TextRecipe and let that make the text. Both replacing methods lead to Fill and differ
 * only in the case they ask for.
 */
#include "game/data/localization/LocalizationKey.h"

#include "base/text/Strings.h"
#include "base/text/Unicode.h"
#include "game/data/localization/LocalizationModel.h"
#include "game/data/localization/TextRecipe.h"

namespace Halberd {

const std::string& LocalizationKey::Get(bool toUpper) const
{
    LocalizationModel* model = LocalizationModel::Find();
    if (!model) {
        // The result is a reference, and without a model there is no stored text for it to refer
        // to.
        throw NullError("There is no LocalizationModel to translate " + _key);
    }
    return model->Translate(_key, toUpper);
}

Engine::ReadableText LocalizationKey::GetReadable(bool toUpper) const
{
    return TextRecipe::Make({.key = _key, .toUpper = toUpper});
}

Engine::ReadableText LocalizationKey::Replace(std::string_view oldValue, const Engine::ReadableText& newValue) const
{
    return Fill(false, oldValue, newValue);
}

Engine::ReadableText LocalizationKey::ToUpperReplace(std::string_view oldValue,
                                                     const Engine::ReadableText& newValue) const
{
    return Fill(true, oldValue, newValue);
}

Engine::ReadableText LocalizationKey::Count(long long count) const
{
    return TextRecipe::Make({.key = _key, .count = count});
}

Engine::ReadableText LocalizationKey::Fill(bool toUpper, std::string_view oldValue,
                                           const Engine::ReadableText& newValue) const
{
    // Upper case changes the placeholder inside the text as well, so the name to look for must
    // change with it: "{:PlayerLevel}" is sought as "{:PLAYERLEVEL}". The new value is passed on
    // untouched and so keeps its case.
    std::string placeholder = toUpper ? Unicode::ToUpper(oldValue) : std::string(oldValue);
    return TextRecipe::Make({.key = _key,
                             .toUpper = toUpper,
                             .fills = {{std::move(placeholder), newValue.text, TextRecipe::Of(newValue)}}});
}

} // namespace Halberd
