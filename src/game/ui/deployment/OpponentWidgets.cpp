/*
 * Shows the proposed opponent and lets the player ask for the next one. The card copies the
 * opponent's data into its texts and images. The cycling widget keeps no index: a click only
 * raises OnOpponentChanged, and the marker moves when Refresh is called with the new index.
 */
#include "game/ui/deployment/OpponentWidgets.h"

#include "engine/render/textures/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/graphics/Image.h"
#include "game/data/deployment/MatchupData.h"
#include "game/data/localization/LocalizationKey.h"
#include "game/helpers/text/StringFormatHelper.h"
#include "game/kit/toolkit/buttons/standard/HB_StandardButton.h"
#include "game/kit/toolkit/text/CustomText.h"
#include "game/ui/profile/PlayerPortraitWidget.h"

namespace Halberd {

void OpponentInfoWidget::Describe(TypeBuilder<OpponentInfoWidget>& type)
{
    type.Field("playerPortraitWidget", &Self::_playerPortraitWidget).Required();
    type.Field("name", &Self::_name).Required();
    type.Field("rank", &Self::_rank).Required();
    type.Field("order1", &Self::_order1).Required();
    type.Field("order2", &Self::_order2).Required();
}

void OpponentInfoWidget::Refresh(const OpponentData& opponent)
{
    _name->SetText(opponent.name);
    // Switched both ways, because the same card is refilled from an opponent without a place to
    // one that has one.
    _rank->Owner().SetActive(opponent.leaderboardPlace != 0);
    if (opponent.leaderboardPlace != 0) {
        _rank->SetText(StringFormatHelper::RankFormat(opponent.leaderboardPlace));
    }
    _order1->SetSprite(opponent.order1);
    _order2->SetSprite(opponent.order2);
    _playerPortraitWidget->SetPlayerPortrait({}, opponent.portrait, opponent.rankBorder, opponent.rankIcon,
                                             opponent.level, 0, true);
}

void CycleOpponentWidget::Describe(TypeBuilder<CycleOpponentWidget>& type)
{
    type.Field("cycleButton", &Self::_cycleButton);
    type.Field("opponentMarkers", &Self::_opponentMarkers);
    type.Field("opponentSlots", &Self::_opponentSlots);
}

void CycleOpponentWidget::OnStart()
{
    // The button is optional; without it the widget still shows markers and slots.
    if (!_cycleButton) {
        return;
    }
    _cycleButton->InitButton();
    _cycleButton->SetState(ButtonStateEnum::NORMAL,
                           {.callback = {this, &Self::OnCycleClicked}, .title = "NEXT_OPPONENT"_key.GetReadable(true)});
    _cycleButton->ChangeState(ButtonStateEnum::NORMAL);
}

void CycleOpponentWidget::OnDestroy()
{
    // The button's state holds a callback into this widget, so it is dropped before the widget
    // goes.
    if (_cycleButton) {
        _cycleButton->ClearStates();
    }
    Super::OnDestroy();
}

void CycleOpponentWidget::OnCycleClicked(int)
{
    OnOpponentChanged.Execute();
}

void CycleOpponentWidget::Refresh(int opponentIndex)
{
    // Exactly one marker is lit for an index in range; with three markers, index 1 lights the
    // second. An index outside the range lights none.
    for (int index = 0; index < std::ssize(_opponentMarkers); ++index) {
        _opponentMarkers[index]->SetActive(index == opponentIndex);
    }
}

void CycleOpponentWidget::SetOpponentCount(int count)
{
    // A count of 2 with three slots shows slots 0 and 1. A count above the number of slots shows
    // them all.
    for (int index = 0; index < std::ssize(_opponentSlots); ++index) {
        _opponentSlots[index]->SetActive(index < count);
    }
}

} // namespace Halberd
