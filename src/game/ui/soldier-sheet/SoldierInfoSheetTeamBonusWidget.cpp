/*
 * Shows one team bonus on the info sheet: its icon, name, kind and three tiers. Init must run
 * first, since it creates the icon widget and fetches the soldiers model that SetTeamBonus and
 * GetLocKey use. SetTeamBonus can then be called again for another bonus, as it rewrites the
 * texts, tiers and icon of the same widgets.
 */
#include "game/ui/soldier-sheet/SoldierInfoSheetTeamBonusWidget.h"

#include "base/text/Unicode.h"
#include "base/text/Utf8.h"
#include "engine/logging/LiveLogger.h"
#include "engine/render/textures/Sprite.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/text/Text.h"
#include "framework/core/GameParts.h"
#include "game/data/abilities/TeamBonusConfig.h"
#include "game/data/localization/LocalizationKey.h"
#include "game/data/soldiers/SoldierLayerConfig.h"
#include "game/data/soldiers/SoldiersConfigModel.h"
#include "game/ui/deployment/bonuses/TeamBonusWidgets.h"

#include <fmt/format.h>

namespace Halberd {

void SoldierInfoSheetTeamBonusWidget::Describe(TypeBuilder<SoldierInfoSheetTeamBonusWidget>& type)
{
    type.Field("formationBonusTemplate", &Self::formationBonusTemplate).Required();
    type.Field("formationBonusRoot", &Self::formationBonusRoot).Required();
    type.Field("title", &Self::title).Required();
    type.Field("subtitle", &Self::subtitle).Required();
    type.Field("tier1Widget", &Self::tier1Widget).Required();
    type.Field("tier2Widget", &Self::tier2Widget).Required();
    type.Field("tier3Widget", &Self::tier3Widget).Required();
}

// Lowers the whole text, then raises the first letter of each word, so "TEAM bonus" becomes "Team
// Bonus". Only a space starts a new word: "ANTI-AIR" becomes "Anti-air".
std::string SoldierInfoSheetTeamBonusWidget::ToTitleCase(std::string_view text)
{
    const std::string lower = Unicode::ToLower(text);
    std::string result;
    bool startsWord = true;
    for (size_t at = 0; at < lower.size();) {
        const size_t start = at;
        // Moves the position past one whole character, so letters of several bytes are not cut
        // apart before their case is changed.
        Utf8::Next(lower, at);
        const std::string_view letter = std::string_view(lower).substr(start, at - start);
        result += startsWord ? Unicode::ToUpper(letter) : std::string(letter);
        startsWord = letter == " ";
    }
    return result;
}

void SoldierInfoSheetTeamBonusWidget::Init()
{
    SceneObject& icon = Instantiate(*formationBonusTemplate, formationBonusRoot.Get());
    // The template must carry a TeamBonusWidget. The reference is kept so that later calls change
    // this one icon instead of creating more.
    teamBonusWidget = &icon.RequireComponent<TeamBonusWidget>();
    soldiersConfigModel = GameAccessor::GetModel<SoldiersConfigModel>();
}

void SoldierInfoSheetTeamBonusWidget::SetTeamBonus(const TeamBonusConfig& config, Ref<Sprite> icon,
                                                   std::string_view factionName)
{
    SetupTitle(config, factionName);
    // Every tier is passed as Activated, regardless of the bonus, so the sheet does not reflect
    // how many tiers a team has reached.
    tier1Widget->SetTierDescription(1, config, *soldiersConfigModel, TeamBonusTierStateEnum::Activated);
    tier2Widget->SetTierDescription(2, config, *soldiersConfigModel, TeamBonusTierStateEnum::Activated);
    tier3Widget->SetTierDescription(3, config, *soldiersConfigModel, TeamBonusTierStateEnum::Activated);
    teamBonusWidget->SetTeamBonusIcon(std::move(icon), config.bonusType);
}

void SoldierInfoSheetTeamBonusWidget::SetupTitle(const TeamBonusConfig& config, std::string_view factionName)
{
    const bool isFaction = config.bonusType == TeamBonusType::FACTION;
    // The buffer is a member reused between calls; without clearing it, the new subtitle would be
    // appended to the last one.
    stringBuilder.clear();
    if (isFaction) {
        stringBuilder += Unicode::ToUpper(factionName);
        stringBuilder += " ";
    }
    const std::string& kind =
        isFaction ? "SOLDIER_FORMATION_BONUS_FACTION"_key.Get() : "SOLDIER_FORMATION_BONUS_TRAIT"_key.Get();
    // Only the kind is put in title case, while the faction's name stays in capitals. A faction
    // "north" and a kind text "formation bonus" would give "NORTH Formation Bonus"; a trait bonus
    // has no prefix.
    stringBuilder += ToTitleCase(kind);
    subtitle->SetText(stringBuilder);
    title->SetText(Unicode::ToUpper(config.LocalizedBonusName()));
}

std::string SoldierInfoSheetTeamBonusWidget::GetLocKey(const TeamBonusConfig& config) const
{
    // The name comes from the layer with the bonus's layer id. An unknown id is logged and gives
    // an empty string, so callers must expect one.
    const SoldierLayerConfig* layer = soldiersConfigModel->layersById.Find(config.layerIdCrc);
    if (!layer) {
        LiveLogger::LogError(
            fmt::format("Key {0} not found in {1}. <GetLocKey> failed.", config.layerIdCrc, "layersById"));
        return {};
    }
    return layer->name;
}

void SoldierInfoSheetTeamBonusWidget::Hide(bool hide)
{
    // The flag is inverted: true deactivates the whole object, false shows it again.
    Owner().SetActive(!hide);
}

} // namespace Halberd
