/*
 * Fills a tooltip with two ability rows, the first for the active ability and the second for the
 * passive one. Initialize sets the title and builds both rows with their level text;
 * SetAbilityContent then pairs the rows with the soldier's ability configs by position.
 */
#include "game/ui/screens/soldiers/AbilitiesTooltipWidget.h"

#include "base/text/Strings.h"
#include "base/text/Unicode.h"
#include "engine/render/textures/Sprite.h"
#include "framework/core/GameAccessor.h"
#include "framework/core/GameParts.h"
#include "game/data/localization/Localization.h"
#include "game/data/soldiers/SoldierConfig.h"
#include "game/helpers/text/LocalizationHelper.h"
#include "game/ui/screens/soldiers/SoldierInfoSheetAbilityWidget.h"

namespace Halberd {
namespace {

std::string UnlockedAtLevel(int value)
{
    // The placeholder is replaced before the text is upper-cased, since a change of case could
    // keep it from matching.
    const std::string text =
        Strings::Replace(Localization::Get("UNLOCKED_AT_LVL"), LocalizationHelper::SOLDIER_RANK, std::to_string(value));
    return Unicode::ToUpper(text);
}

Ref<Sprite> AbilityIcon(const AbilityConfig& ability)
{
    // An ability without a path gets no sprite at all; the fallback icon is passed along only when
    // there is a path to load.
    if (ability.spritePath.empty()) {
        return nullptr;
    }
    return GameAccessor::Assets().Load<Sprite>(ability.spritePath, AbilitiesTooltipWidget::FALLBACK_ICON_PATH);
}

} // namespace

void AbilitiesTooltipWidget::Describe(TypeBuilder<AbilitiesTooltipWidget>& type)
{
    type.Field("activeAbilityWidget", &Self::_activeAbilityWidget).Required();
    type.Field("passiveAbilityWidget", &Self::_passiveAbilityWidget).Required();
}

void AbilitiesTooltipWidget::Initialize(std::string_view title, int activeValue, int passiveValue)
{
    SetInfoToolTip(title, "", "");
    // Init creates the icon widget that SetAbilityData writes to, so this has to run before
    // SetAbilityContent.
    _activeAbilityWidget->Init(UnlockedAtLevel(activeValue));
    _passiveAbilityWidget->Init(UnlockedAtLevel(passiveValue));
}

void AbilitiesTooltipWidget::SetAbilityContent(const SoldierConfig& soldierConfig, const SoldierProgression&, int,
                                               std::string_view activeAbilityDescription, bool, int,
                                               std::string_view passiveAbilityDescription)
{
    using AbilityType = SoldierInfoSheetAbilityWidget::AbilityType;
    struct Row
    {
        SoldierInfoSheetAbilityWidget& widget;
        std::string_view description;
        AbilityType type;
    };
    const Row rows[] = {
        {*_activeAbilityWidget, activeAbilityDescription, AbilityType::ACTIVE_ABILITY},
        {*_passiveAbilityWidget, passiveAbilityDescription, AbilityType::PASSIVE_ABILITY},
    };
    // Stops at the shorter of the two lists: a soldier with one ability config fills the active
    // row and leaves the passive one as it was, and configs past the second are ignored.
    for (size_t index = 0; index < std::size(rows) && index < soldierConfig.abilityConfigs.size(); ++index) {
        const AbilityConfig& ability = *soldierConfig.abilityConfigs[index];
        const Row& row = rows[index];
        row.widget.SetAbilityData(false, Localization::Get(ability.loc_name), true, AbilityIcon(ability),
                                  row.description, ability.GetColor(), row.type);
    }
}

} // namespace Halberd
