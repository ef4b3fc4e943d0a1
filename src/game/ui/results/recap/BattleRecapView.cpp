/*
 * Turns a click on a button into a popup that compares both sides of the battle. When the view is
 * ready it takes the battle model and wires the button to ShowBattleRecap. Each click joins the
 * model's ally and enemy recaps into one list, makes sure the portrait cache covers it, and hands
 * both to the new popup.
 */
#include "game/ui/results/recap/BattleRecapView.h"

#include "engine/render/textures/Sprite.h"
#include "framework/core/GameParts.h"
#include "game/data/battle/BattleModel.h"
#include "game/data/battle/CharacterRecap.h"
#include "game/data/soldiers/SoldierConfig.h"
#include "game/helpers/paths/AssetBundlesHelper.h"
#include "game/helpers/paths/PortraitHelper.h"
#include "game/helpers/ui/CustomColorHelper.h"
#include "game/kit/toolkit/buttons/standard/HB_StandardIconButton.h"
#include "game/ui/results/recap/BattleRecapPopup.h"

namespace Halberd {

void BattleRecapView::Describe(TypeBuilder<BattleRecapView>& type)
{
    type.Field("battleRecapButton", &Self::_battleRecapButton).Required();
    type.Field("battleRecapGenericIcon", &Self::_battleRecapGenericIcon).Required();
}

void BattleRecapView::OnCustomTesselReady()
{
    Super::OnCustomTesselReady();
    _battleModel = GetTesselModel<BattleModel>(this);
    _battleRecapButton->InitButton();
    _battleRecapButton->SetState(ButtonStateEnum::NORMAL, {.callback = {this, &Self::ShowBattleRecap}});
    _battleRecapButton->RefreshIcon(_battleRecapGenericIcon, CustomColorHelper::PUR_BLACK);
    _battleRecapButton->ChangeState(ButtonStateEnum::NORMAL);
}

void BattleRecapView::ShowBattleRecap(int)
{
    const Handle<BattleRecapPopup> popup = BattleRecapPopup::Open();
    // This is a copy, so adding the enemies leaves the model's own ally list as it was.
    std::vector<Ref<CharacterRecap>> recaps = _battleModel->alliesCharacterRecaps;
    const std::vector<Ref<CharacterRecap>>& enemies = _battleModel->enemiesCharacterRecaps;
    recaps.insert(recaps.end(), enemies.begin(), enemies.end());
    // Called only to fill the cache: the popup needs a sprite for each soldier listed.
    // SetPopupContent takes the map by value, so the view keeps its own for the next click.
    for (const Ref<CharacterRecap>& recap : recaps) {
        SmallPortrait(*recap->soldierConfig);
    }
    popup->SetPopupContent(std::move(recaps), _soldierIdToSmallPortrait);
}

const Ref<Sprite>& BattleRecapView::SmallPortrait(const SoldierConfig& soldier)
{
    if (const Ref<Sprite>* known = _soldierIdToSmallPortrait.Find(soldier.id)) {
        return *known;
    }
    Ref<Sprite> portrait = Assets().LoadSubassetByIndex<Sprite>(soldier.portrait, PortraitHelper::SMALL_PORTRAIT);
    // The fallback is stored under the soldier's id like a real portrait, so a failed lookup is
    // not repeated on later clicks.
    if (!portrait) {
        portrait = Assets().Load<Sprite>(soldier.portrait, AssetBundlesHelper::DEFAULT_FALLBACK_IMAGE_PATH);
    }
    return _soldierIdToSmallPortrait.Set(soldier.id, std::move(portrait));
}

} // namespace Halberd
