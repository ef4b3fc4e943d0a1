#pragma once

#include "base/signals/Signal.h"
#include "framework/data/ConfigModel.h"
#include "game/data/localization/CultureHelper.h"
#include "game/data/localization/TextTable.h"

#include <set>

namespace Halberd {

/// The texts of the current culture. The localization service fills it, and then announces what it has loaded.
class LocalizationModel final : public ConfigModel
{
    DECLARE_TYPE(LocalizationModel, ConfigModel);

public:
    /// The registered model, or null.
    static LocalizationModel* Find();

    const CultureInfoEx& Culture() const { return _culture; }
    DeviceLanguage Language() const { return _culture.language; }

    /// True once every file has been loaded for the first time.
    bool IsInitialized() const { return _isInitialized; }

    /// A key without a text gives one that says so. The reference lasts until the texts next change.
    const std::string& Translate(std::string_view key, bool toUpper = false);
    /// The text of a key, or null where it has none. The pointer lasts until the texts next change.
    const std::string* FindText(std::string_view key, bool toUpper = false);

    /// Replaces the texts of the keys that are there already.
    void AddContent(const TextTable& content);

    /// Drops every text.
    void SetCulture(const CultureInfoEx& culture);
    void Reset() override;

    void NotifyLocalizationInitialized();
    void NotifyLocalizationUnbundledUpdated() { localizationUnbundledUpdated.Execute(_culture); }
    void NotifyLocalizationUpdated() { localizationUpdated.Execute(_culture); }

    Signal<CultureInfoEx> localizationInitialized;

    /// The built-in texts are there; those of the bundles may not be yet.
    Signal<CultureInfoEx> localizationUnbundledUpdated;
    Signal<CultureInfoEx> localizationUpdated;

private:
    struct Translation
    {
        std::optional<std::string> text;
        std::optional<std::string> upperCache;
    };

    const std::string& GetMissingText(std::string_view key, bool toUpper);

    OrderedMap<std::string, Translation> _content;

    /// Only keeps alive what Translate has returned; it is never looked up by key.
    std::set<std::string> _missingTexts;
    CultureInfoEx _culture = CultureHelper::DEFAULT;
    bool _isInitialized = false;
};

} // namespace Halberd
