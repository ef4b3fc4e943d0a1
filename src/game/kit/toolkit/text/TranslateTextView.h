#pragma once

#include "game/data/localization/CultureInfoEx.h"
#include "game/data/localization/LocalizationKey.h"
#include "game/data/localization/TranslationTuple.h"
#include "game/net/bridge/VantorComplientView.h"

namespace Engine {
class Text;
}

namespace Halberd {

class LocalizationModel;

/// Writes the text of a key into a text component, and again whenever the language changes.
class TranslateTextView final : public VantorComplientView
{
    DECLARE_TYPE(TranslateTextView, VantorComplientView);

public:
    static void Describe(TypeBuilder<TranslateTextView>& type);

    /// What content sets as `key`, which the content check looks up.
    void SetKey(const LocalizationKey& key) { translationTuple.key = key.Key(); }

    bool IsReady() const { return Context() != nullptr; }
    /// False, and nothing is written, before there is a context.
    bool TryRefresh();

    TranslationTuple translationTuple;
    /// Counts in place of the tuple's key unless it is empty.
    std::string rawKey;
    bool forceToUpped = true;
    /// Turns written line markers into line breaks.
    bool multiLine = false;

private:
    void OnEnable() override;
    void OnCustomTesselReady() override;
    void OnCustomDestroy() override;

    void OnLanguageChanged(const CultureInfoEx&) { Translate(); }
    void Translate();

    /// The text beside it when unset.
    Handle<Text> _targetField;
    Handle<LocalizationModel> _localizationModel;
};

} // namespace Halberd
