#pragma once

#include "base/tasks/Routine.h"
#include "framework/game/Service.h"
#include "game/presentation/localization/LocalizationCommands.h"

#include <optional>
#include <span>

namespace Halberd {

class LocalizationModel;

/// A development switch, as Global<ForceLocalization>(): its language holds over the player's and the device's.
struct ForceLocalization
{
    std::optional<DeviceLanguage> language;
};

/// Chooses the culture and loads its texts into LocalizationModel: the built-in ones at once, and the others as soon as
/// their bundle is there.
class LocalizationService final : public Service
{
    DECLARE_TYPE(LocalizationService, Service);

public:
    LocalizationService();

private:
    void OnInitializeLocalizationCommand(const InitializeLocalizationCommand& command);
    void OnSelectLanguageCommand(const SelectLanguageCommand& command);

    void UpdateCulture(DeviceLanguage language);
    Task<> UpdateContent(bool isInitialization);
    void AddUnbundledContent();
    void AddContent(std::span<const char* const> files);

    Handle<LocalizationModel> _localizationModel;
};

} // namespace Halberd
