/*
 * Sets a text's size and line spacing from a table row for the current language, or from defaults
 * where no row matches. The defaults are settled once, when the view becomes ready, and ChangeSize
 * then runs for the current culture and after each localization update.
 */
#include "game/kit/toolkit/text/LocalizedTextSizeView.h"

#include "base/containers/Lists.h"
#include "engine/ui/text/Text.h"
#include "game/data/localization/LocalizationModel.h"

namespace Halberd {

void LanguageSizeSpacing::Describe(TypeBuilder<LanguageSizeSpacing>& type)
{
    type.Field("language", &LanguageSizeSpacing::language).Required();
    type.Field("fontSize", &LanguageSizeSpacing::fontSize).Required();
    type.Field("lineSpacing", &LanguageSizeSpacing::lineSpacing);
}

void LocalizedTextSizeView::Describe(TypeBuilder<LocalizedTextSizeView>& type)
{
    type.Field("languageSizeTable", &Self::_languageSizeTable);
    type.Field("targetText", &Self::_targetText);
    type.Field("defaultSize", &Self::_defaultSize);
    type.Field("defaultSpacing", &Self::_defaultSpacing);
}

void LocalizedTextSizeView::OnCustomTesselReady()
{
    Super::OnCustomTesselReady();
    // Must precede ChangeSize, which overwrites the very values that are read here as defaults.
    GetDefaultValues();
    _localizationModel = GetModel<LocalizationModel>();
    _localizationModel->localizationUpdated.Bind({this, &Self::ChangeSize});
    ChangeSize(_localizationModel->Culture());
}

void LocalizedTextSizeView::OnCustomDestroy()
{
    Super::OnCustomDestroy();
    if (_localizationModel) {
        _localizationModel->localizationUpdated.Unbind({this, &Self::ChangeSize});
    }
}

void LocalizedTextSizeView::GetDefaultValues()
{
    if (!_targetText) {
        _targetText = GetComponent<Text>();
    }
    // A size of 0 has both values read from the text, even if a spacing was set.
    if (_defaultSize == 0) {
        _defaultSize = _targetText->FontSize();
        _defaultSpacing = _targetText->LineSpacing();
    }
}

void LocalizedTextSizeView::ChangeSize(const CultureInfoEx& culture)
{
    const auto isCurrent = [&](const LanguageSizeSpacing& row) { return row.language == culture.language; };
    // The first of several rows for a language wins. With a default of 24 and a row of 18,
    // entering that language gives 18 and leaving it gives 24 again. A row without a spacing
    // applies 1, not the default spacing.
    const LanguageSizeSpacing* row = FindFirst(_languageSizeTable, isCurrent);
    _targetText->SetFontSize(row ? row->fontSize : _defaultSize);
    _targetText->SetLineSpacing(row ? row->lineSpacing : _defaultSpacing);
}

} // namespace Halberd
