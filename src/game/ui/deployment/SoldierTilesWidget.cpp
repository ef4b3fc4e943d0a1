/*
 * Draws the picked team into a fixed row of tiles and passes their input on as signals that carry
 * the soldier's id. Refresh clears the whole row and fills it again from the context, so nothing
 * is kept here between two calls. The soft gatings come from the soldier list's data, not from the
 * team's.
 */
#include "game/ui/deployment/SoldierTilesWidget.h"

#include "base/containers/Lists.h"
#include "engine/scene/SceneObject.h"
#include "game/data/deployment/SoldierTeamData.h"
#include "game/data/deployment/TeamDeploymentStateContext.h"
#include "game/data/soldiers/SoldierProgression.h"
#include "game/helpers/text/StringFormatHelper.h"
#include "game/ui/deployment/PickSoldierSelectedWidget.h"

namespace Halberd {

void SoldierTilesWidget::Describe(TypeBuilder<SoldierTilesWidget>& type)
{
    type.Field("selectedSoldierTiles", &Self::_selectedSoldierTiles).Required();
}

void SoldierTilesWidget::OnCreate()
{
    Super::OnCreate();
    // Bound once at creation; Refresh only changes what the tiles show.
    for (const Handle<PickSoldierSelectedWidget>& tile : _selectedSoldierTiles) {
        tile->InitWidget();
        tile->onUpgradeButtonClicked.Bind({this, &Self::OnUpgradeSoldier});
        tile->onSoldierAbilitiesClicked.Bind({this, &Self::OnShowAbilities});
        tile->onTileClicked.Bind({this, &Self::OnTileClicked});
        tile->onTilePressed.Bind({this, &Self::OnTilePressed});
    }
}

void SoldierTilesWidget::Refresh(const TeamDeploymentStateContext& context)
{
    // Clearing all the tiles first empties the places a smaller team no longer fills: with three
    // soldiers, tiles 0 to 2 are filled and the rest stay empty.
    for (const Handle<PickSoldierSelectedWidget>& tile : _selectedSoldierTiles) {
        tile->ClearPickSoldierSelectedTile();
    }
    const std::vector<Ref<SoldierTeamElement>>& elements = context.soldierTeamData.SoldierElements();
    // A named empty value lets the choice below bind a reference to either side without copying
    // the list.
    const std::optional<std::vector<GatingData>> noGatings;
    const auto& gatings = context.soldierSelectionData ? context.soldierSelectionData->gatingData : noGatings;
    // The deployment never lets the team outgrow its places.
    const int count = std::min(Count(elements), Count(_selectedSoldierTiles));
    for (int index = 0; index < count; ++index) {
        PickSoldierSelectedWidget& tile = *_selectedSoldierTiles[index];
        const SoldierTeamElement& element = *elements[index];
        // Gear levels count from 0 and are shown from one: level 0, or no progression, gives I,
        // and level 3 gives IV.
        const int gearLevel = element.progression ? element.progression->gearLevel : 0;
        tile.SetPickSoldierSelectedTile(element, StringFormatHelper::ToRoman(gearLevel + 1));
        DisplaySoftGatingOnSoldier(tile, element, gatings);
    }
}

void SoldierTilesWidget::DisplaySoftGatingOnSoldier(PickSoldierSelectedWidget& tile, const SoldierTeamElement& element,
                                                    const std::optional<std::vector<GatingData>>& gatings)
{
    if (!gatings || gatings->empty() || !element.gotBuff) {
        return;
    }
    int lineCount = 0;
    for (const GatingData& gating : *gatings) {
        if (gating.type != GatingType::SOFT) {
            continue;
        }
        const std::string value = gating.gatingBonus ? StringFormatHelper::ToCultureNumber(*gating.gatingBonus) : "";
        tile.AddGating(lineCount, gating.paramName + " " + value + StringFormatHelper::POURCENTAGE, gating.paramIcon);
        ++lineCount;
    }
    tile.EndOfRefreshGating(lineCount);
}

void SoldierTilesWidget::OnTilePressed(bool pressed, uint32_t soldierId, PickSoldierSelectedWidget& tile)
{
    // Adds the anchor's current position, so the ring appears at the pressed tile.
    tilePressed.Execute(pressed, soldierId, tile.HoldFeedbackAnchor()->transform.Position());
}

} // namespace Halberd
