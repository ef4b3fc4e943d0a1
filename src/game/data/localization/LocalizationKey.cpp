#include "game/data/localization/LocalizationKey.h"

#include "base/text/Strings.h"
#include "base/text/Unicode.h"
#include "game/data/localization/LocalizationModel.h"
#include "game/data/localization/LocalizationTrace.h"
#include "game/data/localization/PluralRules.h"
#include "game/helpers/text/LocalizationHelper.h"

namespace Halberd {

const std::string& LocalizationKey::Get(bool toUpper) const
{
    LocalizationModel* model = LocalizationModel::Find();
    if (!model) {
        throw NullError("There is no LocalizationModel to translate " + _key);
    }
    return model->Translate(_key, toUpper);
}

std::string LocalizationKey::Replace(std::string_view oldValue, std::string_view newValue) const
{
    std::string text = Strings::Replace(Get(), oldValue, newValue);
    if (LocalizationTrace* trace = LocalizationTrace::Find()) {
        trace->Record(text, {.key = _key, .fills = {{std::string(oldValue), std::string(newValue)}}});
    }
    return text;
}

std::string LocalizationKey::ToUpperReplace(std::string_view oldValue, std::string_view newValue) const
{
    const std::string placeholder = Unicode::ToUpper(oldValue);
    std::string text = Strings::Replace(ToUpper(), placeholder, newValue);
    if (LocalizationTrace* trace = LocalizationTrace::Find()) {
        trace->Record(text, {.key = _key, .toUpper = true, .fills = {{placeholder, std::string(newValue)}}});
    }
    return text;
}

std::string LocalizationKey::Count(long long count) const
{
    LocalizationModel* model = LocalizationModel::Find();
    if (!model) {
        throw NullError("There is no LocalizationModel to translate " + _key);
    }
    const std::string form = PluralRules::FormKey(_key, PluralRules::FormFor(model->Culture(), count));
    std::string text = Strings::Replace(model->Translate(form), LocalizationHelper::QUANTITY, std::to_string(count));
    if (LocalizationTrace* trace = LocalizationTrace::Find()) {
        trace->Record(text, {.key = _key, .count = count});
    }
    return text;
}

} // namespace Halberd
