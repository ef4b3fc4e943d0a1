#include "game/data/localization/LocalizationKey.h"

#include "base/text/Strings.h"
#include "base/text/Unicode.h"
#include "game/data/localization/LocalizationModel.h"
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
    return Strings::Replace(Get(), oldValue, newValue);
}

std::string LocalizationKey::ToUpperReplace(std::string_view oldValue, std::string_view newValue) const
{
    return Strings::Replace(ToUpper(), Unicode::ToUpper(oldValue), newValue);
}

std::string LocalizationKey::Count(long long count) const
{
    LocalizationModel* model = LocalizationModel::Find();
    if (!model) {
        throw NullError("There is no LocalizationModel to translate " + _key);
    }
    const std::string form = PluralRules::FormKey(_key, PluralRules::FormFor(model->Culture(), count));
    return Strings::Replace(model->Translate(form), LocalizationHelper::QUANTITY, std::to_string(count));
}

} // namespace Halberd
