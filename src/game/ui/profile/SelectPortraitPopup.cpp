/*
 * Lets the player look through the portraits by tab, preview one and save an owned one. Initialize
 * fetches the models, binds the handlers, unlocks the tabs by what the player owns and switches to
 * ALL. DoOnTabSwitched rebuilds _preparedPortraits and the pooled tiles, then DoOnSelectPortrait
 * fills the preview and sets the save button's state. A tile and its portrait share one index, on
 * which the click and press handlers rely.
 */
#include "game/ui/profile/SelectPortraitPopup.h"

#include "base/containers/Lists.h"
#include "base/text/Unicode.h"
#include "engine/render/materials/Material.h"
#include "engine/render/textures/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/graphics/Image.h"
#include "framework/core/GameParts.h"
#include "game/data/badges/BadgeNotificationModel.h"
#include "game/data/bridge/TesselBridge.h"
#include "game/data/catalogue/ItemsConfigModel.h"
#include "game/data/items/ItemConfig.h"
#include "game/data/localization/Localization.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/flow/events/PlayerEvents.h"
#include "game/helpers/paths/AssetBundlesHelper.h"
#include "game/kit/toolkit/buttons/standard/HB_StandardButton.h"
#include "game/kit/toolkit/sections/HeaderWidgets.h"
#include "game/kit/toolkit/tabs/TabPanelWidget.h"
#include "game/kit/toolkit/widgets/BadgeNotificationWidget.h"
#include "game/presentation/materials/ShaderModel.h"
#include "game/ui/info-tooltips/InfoToolTipService.h"
#include "game/ui/profile/PortraitTileWidgets.h"

namespace Halberd {
namespace {

// One button for each value of Tab, whose values 0 to 2 serve as the tab indices.
constexpr int TAB_COUNT = 3;

} // namespace

void SelectPortraitPopup::Describe(TypeBuilder<SelectPortraitPopup>& type)
{
    type.Field("preview", &Self::_preview).Required();
    type.Field("name", &Self::_name).Required();
    type.Field("description", &Self::_description).Required();
    type.Field("tabs", &Self::_tabs).Required();
    type.Field("saveButton", &Self::_saveButton).Required();
    type.Field("pool", &Self::_pool).Required();
    type.Field("portraitsScroolRect", &Self::_portraitsScroolRect).Required();
    type.Field("desaturateMaterial", &Self::_desaturateMaterial).Required();
}

std::vector<Ref<ItemConfig>> SelectPortraitPopup::PreparePortraits(int tab, const ItemsConfigModel& items,
                                                                   const PlayerProgressionModel& player)
{
    const auto isOwned = [&](const ItemConfig& portrait) { return player.GetItemQuantity(portrait.id) > 0; };
    std::vector<Ref<ItemConfig>> portraits;
    for (const auto& [portraitId, portrait] : items.portraitItemsById) {
        // One comparison serves both narrow tabs: for OWNED the right side is true and keeps the
        // owned portraits, for LOCKED it is false and keeps those with a quantity of 0.
        if (tab == ALL || isOwned(*portrait) == (tab == OWNED)) {
            portraits.push_back(portrait);
        }
    }
    // The narrow tabs keep the order of portraitItemsById; only ALL is sorted.
    if (tab != ALL) {
        return portraits;
    }
    // Owned first, then by name as the player reads it.
    struct Keyed
    {
        bool isLocked;
        std::string name;
        Ref<ItemConfig> portrait;
    };
    std::vector<Keyed> keyed;
    // The sort key is worked out once for each portrait, so the comparisons need no localization
    // lookups.
    for (const Ref<ItemConfig>& portrait : portraits) {
        keyed.push_back({!isOwned(*portrait), Unicode::SortKey(Localization::Get(portrait->name)), portrait});
    }
    // False sorts before true, so an owned "Zed" comes before a locked "Abe". Portraits with equal
    // keys stay in the order they had in portraitItemsById.
    std::ranges::stable_sort(keyed, [](const Keyed& a, const Keyed& b) {
        return std::tie(a.isLocked, a.name) < std::tie(b.isLocked, b.name);
    });
    portraits.clear();
    for (Keyed& entry : keyed) {
        portraits.push_back(std::move(entry.portrait));
    }
    return portraits;
}

void SelectPortraitPopup::Initialize()
{
    Super::Initialize();
    _itemsModel = GetModel<ItemsConfigModel>();
    badgeNotificationModel = GetModel<BadgeNotificationModel>();
    _playerProgressionModel = GetTesselModel<PlayerProgressionModel>(this);
    _infoToolTipService = GetTesselService<InfoToolTipService>();
    // The keyword is switched on in a copy, so that other users of the scene's material do not
    // turn grey with it.
    _greyMaterial = _desaturateMaterial->Copy();
    _greyMaterial->EnableKeyword(ShaderModel::DESATURATE_KEYWORD);

    _tabs->InitTabs();
    for (int tab = 0; tab < TAB_COUNT; ++tab) {
        _tabs->InitTabButton(tab, {});
    }
    // The handlers must be in place before SwitchTab at the end, as the first switch is what fills
    // the list.
    closed.Add({this, &Self::OnPopupClosed});
    _tabs->onTabSwitched.Bind({this, &Self::DoOnTabSwitched});

    _saveButton->InitButton();
    _saveButton->SetState(ButtonStateEnum::NORMAL, {.callback = {this, &Self::DoOnSaveClicked}});
    // No callback here: pressing the locked button saves nothing, which keeps a portrait that is
    // not owned from reaching DoOnSaveClicked.
    _saveButton->SetState(ButtonStateEnum::LOCK, {});
    _portraitsScroolRect->valueChanged.Add({this, &Self::OnScrolled});

    // Opening the popup clears the badge of the whole collection; the badges of single portraits
    // stay until a click or the close.
    badgeNotificationModel->SetAsSeen(BadgeNotificationEnum::PLAYER_PORTRAIT_COLLECTION, "");

    bool hasOwned = false;
    bool hasLocked = false;
    for (const auto& [portraitId, portrait] : _itemsModel->portraitItemsById) {
        hasOwned = hasOwned || IsOwned(*portrait);
        hasLocked = hasLocked || !IsOwned(*portrait);
    }
    // The tabs start locked and are opened by content: a player who owns every portrait gets ALL
    // and OWNED, while LOCKED stays shut.
    _tabs->LockAllTabs(true);
    if (hasOwned) {
        _tabs->LockTab(ALL, false);
        _tabs->LockTab(OWNED, false);
    }
    if (hasLocked) {
        _tabs->LockTab(LOCKED, false);
    }
    _tabs->SwitchTab(ALL);
}

void SelectPortraitPopup::OnDestroy()
{
    // The handle is empty if the popup goes away before Initialize has fetched the service.
    if (_infoToolTipService) {
        _infoToolTipService->HideInfoToolTip();
    }
}

const ItemConfig* SelectPortraitPopup::selectedConfig() const
{
    return _selectedPortrait.Get();
}

bool SelectPortraitPopup::IsOwned(const ItemConfig& portrait) const
{
    return _playerProgressionModel->GetItemQuantity(portrait.id) > 0;
}

PlayerProfilePortraitsCollectionItemTileWidget& SelectPortraitPopup::TileAt(int index) const
{
    return *At(_pool->GetAllTiles(), index);
}

void SelectPortraitPopup::DoOnTabSwitched(int index)
{
    // This must run over the old list, before it is replaced: its length tells how many tiles are
    // in use. Going from ten portraits to four would otherwise leave six old tiles showing.
    for (int tileIndex = 0; tileIndex < std::ssize(_preparedPortraits); ++tileIndex) {
        TileAt(tileIndex).onClick.Remove({this, &Self::OnPortraitClick});
        _pool->HideTile(tileIndex);
    }
    _preparedPortraits = PreparePortraits(index, *_itemsModel, *_playerProgressionModel);
    // The tile may soon show another portrait, so DoOnSelectPortrait must not treat it as the
    // previous selection.
    _selectedTile = nullptr;

    int selectedIndex = 0;
    for (int tileIndex = 0; tileIndex < std::ssize(_preparedPortraits); ++tileIndex) {
        const ItemConfig& portrait = *_preparedPortraits[tileIndex];
        PlayerProfilePortraitsCollectionItemTileWidget& tile = _pool->GetTile(tileIndex);
        const Ref<Sprite> image =
            Assets().Load<Sprite>(portrait.iconPath, AssetBundlesHelper::DEFAULT_FALLBACK_IMAGE_PATH);
        tile.Populate(image, !IsOwned(portrait), tileIndex);
        // Removing first keeps a reused tile at one subscription, so that one click selects once.
        tile.onClick.Remove({this, &Self::OnPortraitClick});
        tile.onClick.Add({this, &Self::OnPortraitClick});
        tile.onPressSignal.Bind({this, &Self::OnPressHandler});
        tile.SetSelected(false);
        tile.BadgeNotification().Init(badgeNotificationModel, BadgeNotificationEnum::PLAYER_PORTRAIT,
                                      std::to_string(portrait.id));
        // The portrait the player now wears is preselected if this tab holds it, else the first
        // tile.
        if (portrait.id == _playerProgressionModel->portrait) {
            selectedIndex = tileIndex;
        }
    }
    // An empty tab has no tile 0 to select.
    if (_preparedPortraits.empty()) {
        return;
    }
    // This selection is not the player's doing, so the portrait's badge is left unseen;
    // OnPortraitClick passes true instead.
    DoOnSelectPortrait(selectedIndex, false);
}

void SelectPortraitPopup::DoOnSelectPortrait(int index, bool asSeen)
{
    if (_selectedTile) {
        _selectedTile->SetSelected(false);
    }
    _selectedTile = &TileAt(index);
    _selectedPortrait = At(_preparedPortraits, index);
    const ItemConfig& portrait = *_selectedPortrait;
    const bool isOwned = IsOwned(portrait);

    _preview->SetSprite(Assets().Load<Sprite>(portrait.iconPath, AssetBundlesHelper::DEFAULT_FALLBACK_IMAGE_PATH));
    // The preview is one shared image, so an owned portrait has to clear the grey material a
    // locked one may have left.
    _preview->SetMaterial(isOwned ? nullptr : _greyMaterial);
    _name->SetHeader(Localization::GetReadable(portrait.name));
    _description->SetHeader(Localization::GetReadable(portrait.description));
    _saveButton->ChangeState(isOwned ? ButtonStateEnum::NORMAL : ButtonStateEnum::LOCK);
    if (asSeen) {
        badgeNotificationModel->SetAsSeen(BadgeNotificationEnum::PLAYER_PORTRAIT, std::to_string(portrait.id));
    }
    _selectedTile->SetSelected(true);
}

void SelectPortraitPopup::OnPressHandler(bool isActive, int index)
{
    if (!isActive) {
        _infoToolTipService->HideInfoToolTip();
        return;
    }
    const ItemConfig& portrait = *At(_preparedPortraits, index);
    // The tooltip is anchored to the pressed tile; the release comes back here with isActive false
    // and hides it.
    _infoToolTipService->RequestDisplayPortraitToolTip(RectTransform::Of(TileAt(index).Owner()), &portrait,
                                                       IsOwned(portrait), CanvasRenderMode::SCREEN_SPACE_OVERLAY);
}

void SelectPortraitPopup::DoOnSaveClicked(int)
{
    // Only the id of the choice is sent; the player model is not changed here.
    DispatchTessel(this, PlayerEvent::CreatePortraitEvent(_selectedPortrait->id, &Owner()));
    Close();
}

void SelectPortraitPopup::OnPopupClosed(IPopup&)
{
    // Covers the tab open at the close. Portraits seen only in another tab keep their badge unless
    // they were clicked.
    for (const Ref<ItemConfig>& portrait : _preparedPortraits) {
        badgeNotificationModel->SetAsSeen(BadgeNotificationEnum::PLAYER_PORTRAIT, std::to_string(portrait->id));
    }
}

void SelectPortraitPopup::OnScrolled(Vector2)
{
    // The tooltip was placed by a tile's rectangle, which scrolling moves away from under it.
    _infoToolTipService->HideInfoToolTip();
}

} // namespace Halberd
