#pragma once

#include "game/kit/toolkit/tooltips/ToolTipWidgets.h"

namespace Halberd {

class SoldierConfig;
class SoldierInfoSheetAbilityWidget;
class SoldierProgression;

/// The tooltip that lists a soldier's active and passive ability, and the level at which each unlocks.
class AbilitiesTooltipWidget final : public AbstractToolTipWidget
{
    DECLARE_TYPE(AbilitiesTooltipWidget, AbstractToolTipWidget);

public:
    static void Describe(TypeBuilder<AbilitiesTooltipWidget>& type);

    /// Once, before first use.
    void Initialize(std::string_view title, int activeValue, int passiveValue);

    /// Both rows are drawn as unlocked; the levels at which they unlock come from `Initialize`.
    void SetAbilityContent(const SoldierConfig& soldierConfig, const SoldierProgression& soldierProgression,
                           int activeValue, std::string_view activeAbilityDescription, bool hasPassiveUnlockable,
                           int passiveValue, std::string_view passiveAbilityDescription);

    static constexpr char FALLBACK_ICON_PATH[] = "UI/AbilityIcons/Actives/AbilityIconActiveGeneric";

private:
    Handle<SoldierInfoSheetAbilityWidget> _activeAbilityWidget;
    Handle<SoldierInfoSheetAbilityWidget> _passiveAbilityWidget;
};

} // namespace Halberd
