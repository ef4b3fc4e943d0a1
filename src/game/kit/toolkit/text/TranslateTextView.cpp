/*
 * Looks up the text of a key and writes it into the target, once the view is ready, after each
 * localization update and on request through TryRefresh. All these paths end in Translate, which
 * reads the key and the flags anew each time. Changing one of them therefore shows only after the
 * next translation.
 */
#include "game/kit/toolkit/text/TranslateTextView.h"

#include "base/containers/Lists.h"
#include "base/text/Strings.h"
#include "engine/logging/LiveLogger.h"
#include "engine/ui/text/Text.h"
#include "game/data/localization/Localization.h"
#include "game/data/localization/LocalizationModel.h"
#include "game/helpers/text/LocalizationHelper.h"

#include <fmt/format.h>

namespace Halberd {

void TranslateTextView::Describe(TypeBuilder<TranslateTextView>& type)
{
    type.Field("targetField", &Self::_targetField);
    type.Field("translationTuple", &Self::translationTuple);
    type.Setter("key", &Self::SetKey);
    type.Field("rawKey", &Self::rawKey);
    type.Field("forceToUpped", &Self::forceToUpped);
    type.Field("multiLine", &Self::multiLine);
}

bool TranslateTextView::TryRefresh()
{
    // Also true on return when no target is set, since the result reports the context and not a
    // write.
    if (IsReady()) {
        Translate();
    }
    return IsReady();
}

void TranslateTextView::OnEnable()
{
    // A text that names its own key was written before the texts had been loaded.
    if (!rawKey.empty() && _targetField && Strings::Contains(_targetField->GetText(), rawKey)) {
        TryRefresh();
    }
}

void TranslateTextView::OnCustomTesselReady()
{
    // Has to come before Translate, which skips the writing when there is no target.
    if (!_targetField) {
        _targetField = GetComponent<Text>();
    }
    Translate();
    _localizationModel = GetModel<LocalizationModel>();
    _localizationModel->localizationUpdated.Bind({this, &Self::OnLanguageChanged});
}

void TranslateTextView::OnCustomDestroy()
{
    // Empty if the view is destroyed before it became ready, and then nothing was bound.
    if (_localizationModel) {
        _localizationModel->localizationUpdated.Unbind({this, &Self::OnLanguageChanged});
    }
}

void TranslateTextView::Translate()
{
    const std::string& key = rawKey.empty() ? translationTuple.key : rawKey;
    Engine::ReadableText text = Localization::GetReadable(key, forceToUpped);
    if (multiLine) {
        text.text = LocalizationHelper::ConvertToMultiline(text.text);
    }
    // Only logs: the text is still written below, and a translation that itself contains this word
    // is logged as well.
    if (Strings::Contains(text.text, "Missing")) {
        LiveLogger::LogWarning(fmt::format("The text view is attempting to display a missing {} as localized text {}. "
                                           "Is the localization not loaded yet?",
                                           key, text.text));
    }
    if (_targetField) {
        _targetField->SetText(std::move(text));
    }
}

} // namespace Halberd
