/*
 * Fills two fixed rows of icons, one for faction bonuses and one for traits, and passes clicks on
 * them to whoever listens to bonusClicked. Each refresh starts from cleared icons, so nothing of
 * an earlier team remains. The widget creates no icons: the rows it is given set how many bonuses
 * fit.
 */
#include "game/ui/deployment/bonuses/TeamBonusesWidget.h"

#include "game/data/abilities/TeamBonusConfig.h"
#include "game/data/deployment/MatchupData.h"
#include "game/ui/deployment/bonuses/TeamBonusWidgets.h"

namespace Halberd {

void TeamBonusesWidget::Describe(TypeBuilder<TeamBonusesWidget>& type)
{
    type.Field("teamBonusIconsFaction", &Self::_teamBonusIconsFaction).Required();
    type.Field("teamBonusIconsTrait", &Self::_teamBonusIconsTrait).Required();
}

void TeamBonusesWidget::Refresh(const TeamBonusesData& data)
{
    for (const auto* icons : {&_teamBonusIconsFaction, &_teamBonusIconsTrait}) {
        for (const Handle<TeamBonusIconWidget>& icon : *icons) {
            icon->ClearBonus();
        }
    }
    size_t factions = 0;
    size_t traits = 0;
    for (const TeamBonusData& bonus : data.teamBonuses) {
        if (!bonus.config) {
            continue;
        }
        const bool isFaction = bonus.config->bonusType == TeamBonusType::FACTION;
        std::vector<Handle<TeamBonusIconWidget>>& icons = isFaction ? _teamBonusIconsFaction : _teamBonusIconsTrait;
        size_t& used = isFaction ? factions : traits;
        // A full row skips its own kind only. With three faction icons, a fourth faction bonus is
        // dropped while later traits still find their places.
        if (used >= icons.size()) {
            continue;
        }
        TeamBonusIconWidget& icon = *icons[used++];
        icon.SetBonus(*bonus.config, bonus.teamBonus.matchCount, bonus.teamBonus.activatedThresholdIndex);
        // Unbinding first keeps repeated refreshes from stacking handlers, which would report one
        // click several times.
        icon.bonusIconClicked.UnbindAll(this);
        icon.bonusIconClicked.Bind({this, &Self::OnBonusIconClicked});
    }
}

void TeamBonusesWidget::OnDestroy()
{
    bonusClicked.Dispose();
}

void TeamBonusesWidget::OnBonusIconClicked(uint32_t bonusId, int activatedIndex)
{
    bonusClicked.Execute(bonusId, activatedIndex);
}

} // namespace Halberd
