#pragma once

#include "engine/device/DeviceLanguage.h"
#include "game/data/localization/CultureInfoEx.h"
#include "game/net/bridge/VantorComplientView.h"

namespace Engine {
class Text;
}

namespace Halberd {

class LocalizationModel;

struct LanguageSizeSpacing
{
    static void Describe(TypeBuilder<LanguageSizeSpacing>& type);

    DeviceLanguage language{};
    int fontSize = 0;
    float lineSpacing = 1;
};

/// Gives a text another size and line spacing in the languages that need it.
class LocalizedTextSizeView final : public VantorComplientView
{
    DECLARE_TYPE(LocalizedTextSizeView, VantorComplientView);

public:
    static void Describe(TypeBuilder<LocalizedTextSizeView>& type);

private:
    void OnCustomTesselReady() override;
    void OnCustomDestroy() override;

    void GetDefaultValues();
    void ChangeSize(const CultureInfoEx& culture);

    std::vector<LanguageSizeSpacing> _languageSizeTable;
    /// The text beside it when unset.
    Handle<Text> _targetText;
    /// For every other language. Both are taken from the text while the size is 0.
    int _defaultSize = 0;
    float _defaultSpacing = 1;
    Handle<LocalizationModel> _localizationModel;
};

} // namespace Halberd
