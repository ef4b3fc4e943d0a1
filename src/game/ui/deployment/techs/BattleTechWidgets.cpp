/*
 * Shows a battle's techs in two forms: a compact row of icons with a button, and a popup of tiles
 * with names and descriptions. Both read the same kind of list by position and share one
 * visibility test, so slot 2 stands for entry 2 in either. Each tile plays its entrance after a
 * delay that grows with its place among its siblings.
 */
#include "game/ui/deployment/techs/BattleTechWidgets.h"

#include "base/containers/Lists.h"
#include "engine/animation/animator/Animator.h"
#include "engine/loop/Time.h"
#include "engine/render/textures/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/graphics/Image.h"
#include "game/data/battle-config/BattleTechConfig.h"
#include "game/data/battle-config/BattlesConfigModel.h"
#include "game/data/localization/Localization.h"
#include "game/helpers/paths/AssetBundlesHelper.h"
#include "game/kit/toolkit/buttons/HB_BaseButton.h"
#include "game/kit/toolkit/text/CustomText.h"

namespace Halberd {

namespace {

// A list that is too short, a null entry and a tech marked not visible all count as not shown.
// Callers may pass any index from 0 up.
bool IsShownTech(const std::vector<Ref<BattleTechConfig>>& techs, int index)
{
    return index < std::ssize(techs) && techs[index] && techs[index]->visible;
}

} // namespace

Ref<Sprite> LoadBattleTechIcon(const BattleTechConfig& tech)
{
    return AssetBundlesHelper::LoadSpriteOrFallback(tech.icon);
}

void BattleTechWidget::Describe(TypeBuilder<BattleTechWidget>& type)
{
    type.Field("iconImages", &Self::_iconImages).Required();
    type.Field("infoButton", &Self::_infoButton).Required();
    type.Field("animator", &Self::_animator);
    type.Field("canvas", &Self::_canvas).Required();
}

void BattleTechWidget::Populate(const std::vector<Ref<BattleTechConfig>>& techs)
{
    Owner().SetActive(!techs.empty());
    if (techs.empty()) {
        return;
    }
    int count = 0;
    // Hidden techs leave a gap; later ones do not move up. With visible, hidden, visible, icons 0
    // and 2 are on and the count is 2.
    for (int slot = 0; slot < std::ssize(_iconImages); ++slot) {
        Image& image = *_iconImages[slot];
        const bool isShown = IsShownTech(techs, slot);
        image.Owner().SetActive(isShown);
        if (isShown) {
            image.SetSprite(LoadBattleTechIcon(*techs[slot]));
            ++count;
        }
    }
    // Catches a list that has entries but none to show, which the test for an empty list lets
    // through.
    if (count == 0) {
        Owner().SetActive(false);
    }
    if (_animator) {
        _animator->SetInteger("TechCount", count);
    }
}

// Switches the canvas, not the object's active state, which belongs to Populate. Hiding and
// showing therefore cannot reveal a widget that has no techs.
void BattleTechWidget::SetVisibility(bool isVisible)
{
    _canvas->SetEnabled(isVisible);
}

void BattleTechWidget::InitButton(ButtonCallback callback)
{
    _infoButton->InitButton();
    _infoButton->SetState(ButtonStateEnum::NORMAL, {.callback = std::move(callback)});
    _infoButton->ChangeState(ButtonStateEnum::NORMAL);
}

void BattleTechWidget::OnDestroy()
{
    // Drops the state that holds the caller's callback, so the button does not keep it after this
    // widget is gone.
    if (_infoButton) {
        _infoButton->RemoveState(ButtonStateEnum::NORMAL);
    }
}

void BattleTechTileWidget::Describe(TypeBuilder<BattleTechTileWidget>& type)
{
    type.Field("icon", &Self::_icon).Required();
    type.Field("name", &Self::_name).Required();
    type.Field("description", &Self::_description).Required();
    type.Field("animator", &Self::_animator);
}

void BattleTechTileWidget::Refresh(const std::string& name, const std::string& description, Ref<Sprite> icon)
{
    Owner().SetActive(true);
    _name->SetText(name);
    _description->SetText(description);
    _icon->SetSprite(std::move(icon));
}

void BattleTechTileWidget::OnEnable()
{
    // A negative index means not yet read. It is taken once, so later reordering does not alter
    // the tile's delay.
    if (_siblingIndex < 0) {
        _siblingIndex = Owner().SiblingIndex();
    }
    StartRoutine(Appear());
}

Task<> BattleTechTileWidget::Appear()
{
    // The first sibling waits 0 and the third twice DELAY_DURATION, so tiles enabled together
    // appear one after another.
    co_await WaitSeconds(static_cast<float>(_siblingIndex) * DELAY_DURATION);
    if (_animator) {
        _animator->SetTrigger("Appear");
    }
}

void BattleTechInfoPopup::Describe(TypeBuilder<BattleTechInfoPopup>& type)
{
    type.Field("tiles", &Self::_tiles).Required();
}

void BattleTechInfoPopup::Populate(const std::vector<Ref<BattleTechConfig>>& techs)
{
    // Stops at the smaller of the tech limit and the number of tiles in the layout.
    const int slots = std::min<int>(BattlesConfigModel::BATTLE_TECH_COUNT_MAX, std::ssize(_tiles));
    for (int slot = 0; slot < slots; ++slot) {
        BattleTechTileWidget& tile = *_tiles[slot];
        if (!IsShownTech(techs, slot)) {
            // Turns off a tile that an earlier call may have filled.
            tile.Owner().SetActive(false);
            continue;
        }
        const BattleTechConfig& tech = *techs[slot];
        tile.Refresh(Localization::Get(tech.name), Localization::Get(tech.description), LoadBattleTechIcon(tech));
    }
}

} // namespace Halberd
