/*
 * Lets the player pick a soldier to ask the guild tokens for, as a grid of reusable tiles.
 * Initialize fetches the models, sets up the two sorting switches and the tile pool, then fills
 * the grid; RefreshTiles runs again whenever the session model signals that its sorted ids
 * changed. RequestLimit is the common gate: it decides which soldiers get a tile and supplies the
 * amount printed on it. A tap travels from the tile's button through its signal to the popup,
 * which dispatches a request event if the guild model allows one. The popup closes only when the
 * guild model's requested signal comes back.
 */
#include "game/ui/guild-chat/GuildRequestPopup.h"

#include "base/text/Unicode.h"
#include "engine/render/materials/Material.h"
#include "engine/render/textures/Sprite.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "framework/core/GameParts.h"
#include "game/data/bridge/TesselBridge.h"
#include "game/data/catalogue/ItemsConfigModel.h"
#include "game/data/constants/ConstantsConfigModel.h"
#include "game/data/guild/GuildModel.h"
#include "game/data/guild/GuildsConfigModel.h"
#include "game/data/items/ItemConfig.h"
#include "game/data/localization/LocalizationKey.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/session/PlayerSessionModel.h"
#include "game/data/soldiers/SoldierConfig.h"
#include "game/data/soldiers/SoldierLayerConfig.h"
#include "game/data/soldiers/SoldierProgression.h"
#include "game/data/soldiers/SoldiersConfigModel.h"
#include "game/data/soldiers/TierConfig.h"
#include "game/flow/events/GuildEvents.h"
#include "game/flow/events/SoldierEvents.h"
#include "game/helpers/ids/ConstantsIdHelper.h"
#include "game/helpers/paths/AssetBundlesHelper.h"
#include "game/helpers/soldiers/SoldierConfigHelper.h"
#include "game/helpers/text/StringFormatHelper.h"
#include "game/helpers/ui/CustomColorHelper.h"
#include "game/kit/toolkit/buttons/HB_BaseButton.h"
#include "game/kit/toolkit/tabs/SwitchPanelWidget.h"
#include "game/presentation/materials/ShaderModel.h"
#include "game/ui/screens/soldiers/SoldierRankWidget.h"

namespace Halberd {
namespace {

// Positions in the switch panel. SetSwitch gives each position its label and handler and Switch
// selects by the same number, so the values must stay distinct.
constexpr int SORT_BY_POWER_SWITCH = 0;
constexpr int SORT_BY_NAME_SWITCH = 1;

/// The picture of a soldier's portrait sheet that tiles show.
constexpr int PORTRAIT_SUBASSET_INDEX = 1;

Ref<Sprite> LoadIcon(std::string_view path)
{
    return AssetBundlesHelper::LoadSpriteOrFallback(path);
}

} // namespace

void SoldierRequestTileWidget::Describe(TypeBuilder<SoldierRequestTileWidget>& type)
{
    type.Field("firstNameText", &Self::_firstNameText).Required();
    type.Field("nameText", &Self::_nameText).Required();
    type.Field("powerText", &Self::_powerText).Required();
    type.Field("tokenCompletion", &Self::_tokenCompletion).Required();
    type.Field("tokenQuantity", &Self::_tokenQuantity).Required();
    type.Field("soldierPortrait", &Self::_soldierPortrait).Required();
    type.Field("background", &Self::_background).Required();
    type.Field("rankGaugeFiller", &Self::_rankGaugeFiller).Required();
    type.Field("factionIcon", &Self::_factionIcon).Required();
    type.Field("tokenIcon", &Self::_tokenIcon).Required();
    type.Field("rankParent", &Self::_rankParent).Required();
    type.Field("rankWidgetTemplate", &Self::_rankWidgetTemplate).Required();
    type.Field("portraitMaterial", &Self::_portraitMaterial).Required();
}

// The lambda reads _soldierID when the tap happens, not when it is added, so a tile that was
// refilled reports the soldier it shows now.
void SoldierRequestTileWidget::OnCreate()
{
    _tileButton = &Owner().RequireComponent<HB_BaseButton>();
    _tileButton->onClick.Add({this, [this](int) { onTileClicked.Execute(_soldierID); }});
}

// Must run before the first SetSoldierTile, which uses the rank widget made here. Run it once per
// tile: a second call would put another rank widget under the same parent.
void SoldierRequestTileWidget::InitTile()
{
    SceneObject& rank = Instantiate(*_rankWidgetTemplate, _rankParent.Get());
    rank.transform.SetLocalScale(Math::ONE);
    auto& rankRect = rank.RequireComponent<RectTransform>();
    // Filling the parent with zero offsets makes the rank widget take its parent's size rather
    // than the template's.
    rankRect.SetAnchor(Anchor::FILL);
    rankRect.SetOffsets({0, 0}, {0, 0});
    _rankWidget = &rank.RequireComponent<SoldierRankWidget>();
    _powerText->SetColor(CustomColorHelper::ACTIVE_BLUE);
    // Each tile greys its own portrait.
    _portraitMaterial = _portraitMaterial->Copy();
    _soldierPortrait->SetMaterial(_portraitMaterial);
}

// Tiles are refilled for other soldiers, so whatever one soldier can change has to be set again
// here, or the previous soldier's look would stay.
void SoldierRequestTileWidget::SetSoldierTile(const Content& content)
{
    _soldierID = content.soldierID;
    _firstNameText->SetText(content.firstName);
    _nameText->SetText(content.name);
    _soldierPortrait->SetSprite(content.portrait);
    _tokenCompletion->SetText(content.tokenCount);
    _rankGaugeFiller->SetFillAmount(content.rankCompletion);
    _factionIcon->SetSprite(content.factionIcon);
    _tokenQuantity->SetText(content.tokenNumber);
    _tokenIcon->SetSprite(content.tokenIcon);
    _rankWidget->SetRank(content.isUnlocked, content.rank);
    _powerText->Owner().SetActive(content.isUnlocked);
    // Both branches set the keyword and the background, because the tile may have shown a soldier
    // in the other state before. A locked soldier's power text is hidden, so its old text can
    // stay.
    if (content.isUnlocked) {
        _powerText->SetText(StringFormatHelper::ToThousandSeparatorFormat(content.power));
        _portraitMaterial->DisableKeyword(ShaderModel::DESATURATE_KEYWORD);
        RefreshBackgroundColor(CustomColorHelper::REQUEST_TILE_NORMAL);
    } else {
        _portraitMaterial->EnableKeyword(ShaderModel::DESATURATE_KEYWORD);
        RefreshBackgroundColor(CustomColorHelper::REQUEST_TILE_LOCKED);
    }
    _soldierPortrait->SetMaterial(_portraitMaterial);
}

void SoldierRequestTileWidget::RefreshBackgroundColor(Color color)
{
    _background->SetColor(color);
}

// The base class has to add the tile first: the code then takes the last entry of _tiles as the
// new one. The handler is bound and InitTile run here, once, so that later refreshes only change
// the content.
void RequestTilePoolWidget::AddTile(int index, const Delegate<void(uint32_t)>& onTileClicked)
{
    Super::AddTile(index, onTileClicked);
    SoldierRequestTileWidget& tile = *_tiles.back();
    tile.onTileClicked.Bind(onTileClicked);
    tile.InitTile();
}

// Undoes the binding made in AddTile. A tile may already be gone by then, hence the test.
void RequestTilePoolWidget::OnDestroy()
{
    for (const Handle<SoldierRequestTileWidget>& tile : _tiles) {
        if (tile) {
            tile->onTileClicked.Dispose();
        }
    }
}

void GuildRequestPopup::Describe(TypeBuilder<GuildRequestPopup>& type)
{
    type.Field("sortingSwitchWidget", &Self::_sortingSwitchWidget).Required();
    type.Field("tilePool", &Self::_tilePool).Required();
}

// The order matters: the switches and the pool are set up before RefreshAll uses them. The last
// call fills the popup at once, since the signals bound above it only report later changes.
void GuildRequestPopup::Initialize()
{
    Super::Initialize();
    _playerProgressionModel = GetTesselModel<PlayerProgressionModel>(this);
    _playerSessionModel = GetTesselModel<PlayerSessionModel>(this);
    _constantsConfigModel = GetModel<ConstantsConfigModel>();
    _itemsConfigModel = GetModel<ItemsConfigModel>();
    _guildModel = GetModel<GuildModel>();
    _guildsConfigModel = GetModel<GuildsConfigModel>();
    _soldiersConfigModel = GetModel<SoldiersConfigModel>();
    _sortingSwitchWidget->InitSwitchs();
    _sortingSwitchWidget->SetSwitch(SORT_BY_POWER_SWITCH, "POWER"_key.GetReadable(true),
                                    {this, &Self::OnSortByPowerButtonClick});
    _sortingSwitchWidget->SetSwitch(SORT_BY_NAME_SWITCH, "A_Z"_key.GetReadable(true),
                                    {this, &Self::OnSortByNameButtonClick});
    _tilePool->Init();
    _guildModel->requested.Bind({this, &Self::RequestGuildModel});
    _playerSessionModel->soldierIdsSorted.Bind({this, &Self::RefreshAll});
    RefreshAll();
}

// The models outlast the popup, so its handlers must be taken off their signals. The handles are
// tested because either may be empty here.
void GuildRequestPopup::OnDestroy()
{
    Super::OnDestroy();
    if (_guildModel) {
        _guildModel->requested.UnbindAll(this);
    }
    if (_playerSessionModel) {
        _playerSessionModel->soldierIdsSorted.UnbindAll(this);
    }
}

// Only asks for a new order. The tiles are left alone until soldierIdsSorted fires; the same goes
// for sorting by name.
void GuildRequestPopup::OnSortByPowerButtonClick(int)
{
    DispatchTessel(this, New<SortPlayerSoldiersEvent>(SortPlayerSoldiersEvent::SORT_COLLECTION, SoldierSorting::POWER));
}

void GuildRequestPopup::OnSortByNameButtonClick(int)
{
    DispatchTessel(this, New<SortPlayerSoldiersEvent>(SortPlayerSoldiersEvent::SORT_COLLECTION, SoldierSorting::NAME));
}

void GuildRequestPopup::RefreshAll()
{
    _sortingSwitchWidget->Switch(SORT_BY_POWER_SWITCH);
    RefreshTiles();
}

// Looks up in two steps: the soldier's tier picks a list of limits, and the rank is the index into
// it. With limits {0, 10, 20}, rank 2 gives 20, while rank 3 lies past the end and gives 0. An
// unknown soldier, missing progression or a tier without a list also gives 0.
int GuildRequestPopup::RequestLimit(uint32_t soldierId) const
{
    const Ref<SoldierProgression>* progression = _playerProgressionModel->soldierIdToSoldierProgression.Find(soldierId);
    const Ref<SoldierConfig> soldier = _soldiersConfigModel->GetSoldierConfigById(soldierId);
    if (!progression || !soldier) {
        return 0;
    }
    const std::vector<int>* limits = _guildsConfigModel->requestLimitsByTierId.Find(soldier->tierId);
    const int rank = (*progression)->rank;
    // The bounds are tested before indexing, as operator[] on a vector doesn't check them.
    // std::ssize is signed, so the comparison with the int rank has no sign conversion.
    if (!limits || rank < 0 || rank >= std::ssize(*limits)) {
        return 0;
    }
    return (*limits)[rank];
}

// Walks the ids in the session model's order and keeps that order in the tiles.
void GuildRequestPopup::RefreshTiles()
{
    const double rankMax = _constantsConfigModel->constantsById.At(ConstantsIdHelper::SOLDIER_RANK_MAX);
    int count = 0;
    const PlayerSessionModel::Ids soldierIds = _playerSessionModel->SortedSoldierIds();
    for (const uint32_t soldierId : soldierIds) {
        const Ref<SoldierProgression>* progression =
            _playerProgressionModel->soldierIdToSoldierProgression.Find(soldierId);
        // The highest rank is excluded: with a cap of 7, rank 6 stays and rank 7 is skipped. The
        // limit test also drops soldiers that have no config, which RefreshSoldierTile relies on.
        if (!progression || (*progression)->rank >= rankMax || RequestLimit(soldierId) == 0) {
            continue;
        }
        // The tile index is the count of soldiers kept so far, not the position in the ids, so
        // skipped soldiers leave no gaps. If the second of three ids is skipped, the others take
        // tiles 0 and 1, and EndOfRefresh gets 2.
        RefreshSoldierTile(soldierId, _tilePool->GetTile(count, {this, &Self::OnSoldierTileClicked}));
        ++count;
    }
    _tilePool->EndOfRefresh(count);
}

// Call it only for a soldier that has both progression and a config: the config is dereferenced
// without a test. RefreshTiles ensures this through RequestLimit.
void GuildRequestPopup::RefreshSoldierTile(uint32_t soldierId, SoldierRequestTileWidget& tile)
{
    const SoldierProgression& progression = *_playerProgressionModel->soldierIdToSoldierProgression.At(soldierId);
    const SoldierConfig& soldier = *_soldiersConfigModel->GetSoldierConfigById(soldierId);
    const TierConfig& tier = _soldiersConfigModel->tiersById.At(soldier.tierId);
    const uint32_t* tokenId = _itemsConfigModel->tokenIdsBySoldierId.Find(soldierId);
    // A soldier without a token item counts as holding none.
    const int held = tokenId ? _playerProgressionModel->GetItemQuantity(*tokenId) : 0;
    const int cost = SoldierConfigHelper::GetNextRankTokenCost(*_soldiersConfigModel, progression, GameMode::CAMPAIGN);
    const double rankMax = _constantsConfigModel->constantsById.At(ConstantsIdHelper::SOLDIER_RANK_MAX);

    ReadableText tokenText = "LABEL_MAX"_key.GetReadable(true);
    float completion = 1;
    if (progression.rank < rankMax) {
        tokenText = StringFormatHelper::GetFractionFormat(std::to_string(held), std::to_string(cost));
        // 30 tokens held against a cost of 80 give 0.375. Holding more than the cost gives a value
        // above 1, which is passed on as it is. A cost of 0 counts as complete and avoids a
        // division by zero.
        completion = cost > 0 ? static_cast<float>(held) / static_cast<float>(cost) : 1;
    }
    const Ref<ItemConfig>* tokenItem = tokenId ? _itemsConfigModel->itemsById.Find(*tokenId) : nullptr;
    tile.SetSoldierTile({
        .soldierID = soldierId,
        .isUnlocked = progression.unlocked,
        .firstName = soldier.FirstName(true),
        .name = soldier.SecondName(true),
        .tokenCount = tokenText,
        .power = progression.power,
        .rank = progression.unlocked ? progression.rank : tier.startRank,
        .rankCompletion = completion,
        .portrait = Assets().LoadSubassetByIndex<Sprite>(soldier.portrait, PORTRAIT_SUBASSET_INDEX,
                                                         AssetBundlesHelper::DEFAULT_FALLBACK_IMAGE_PATH),
        .factionIcon = LoadIcon(_soldiersConfigModel->GetSoldierFaction(soldierId).icon),
        .tokenIcon = LoadIcon(tokenItem ? std::string_view((*tokenItem)->iconPath) : std::string_view()),
        .tokenNumber = "x" + std::to_string(RequestLimit(soldierId)),
    });
}

// Doesn't close the popup: it stays open until the guild model confirms through RequestGuildModel.
void GuildRequestPopup::OnSoldierTileClicked(uint32_t soldierId)
{
    if (!_guildModel->CanRequest()) {
        return;
    }
    DispatchTessel(this, New<GuildRequestEvent>(GuildRequestEvent::REQUEST_IN_GUILD, soldierId));
}

// The soldier id is ignored: a request for any soldier closes the popup.
void GuildRequestPopup::RequestGuildModel(uint32_t)
{
    Close();
}

} // namespace Halberd
