/*
 * Draws one soldier of the guild's collection, with the guild's progress on one side and the
 * player's own rank or a locked label on the other. OnCreate prepares the material and the button,
 * InitTile builds the two rank widgets, and SetSoldierTile then fills the tile as often as it is
 * reused. InitTile has to come before the first SetSoldierTile, which writes to those widgets. A
 * tap reports the soldier that was set last.
 */
#include "game/ui/guild-war/GuildEnlistmentCollectionTileWidget.h"

#include "base/text/Unicode.h"
#include "engine/render/materials/Material.h"
#include "engine/render/textures/Sprite.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "game/data/localization/TextRecipe.h"
#include "game/helpers/ui/CustomColorHelper.h"
#include "game/kit/toolkit/buttons/HB_BaseButton.h"
#include "game/kit/toolkit/text/CustomText.h"
#include "game/presentation/materials/ShaderModel.h"
#include "game/ui/screens/soldiers/SoldierRankWidget.h"
#include "game/ui/tutorial/TutorialElementView.h"

namespace Halberd {

void GuildEnlistmentCollectionTileWidget::Describe(TypeBuilder<GuildEnlistmentCollectionTileWidget>& type)
{
    type.Field("firstNameText", &Self::firstNameText).Required();
    type.Field("nameText", &Self::nameText).Required();
    type.Field("tokenCompletion", &Self::_tokenCompletion).Required();
    type.Field("lockedLabel", &Self::_lockedLabel).Required();
    type.Field("soldierPortrait", &Self::_soldierPortrait).Required();
    type.Field("background", &Self::_background).Required();
    type.Field("playerPanelBackground", &Self::_playerPanelBackground).Required();
    type.Field("rankGaugeFiller", &Self::_rankGaugeFiller).Required();
    type.Field("factionIcon", &Self::_factionIcon).Required();
    type.Field("rankTemplate", &Self::_rankTemplate).Required();
    type.Field("guildRankParent", &Self::_guildRankParent).Required();
    type.Field("playerRankParent", &Self::_playerRankParent).Required();
    type.Field("desaturateMaterial", &Self::_desaturateMaterial).Required();
}

/// The portrait gets a material of its own, since each tile greys its soldier alone.
void GuildEnlistmentCollectionTileWidget::OnCreate()
{
    _desaturateMaterial = _desaturateMaterial->Copy();
    _soldierPortrait->SetMaterial(_desaturateMaterial);
    // The button is optional, unlike the fields in Describe: a tile without one is drawn the same
    // but sends no taps.
    _tileButton = Owner().GetComponent<HB_BaseButton>();
    if (_tileButton) {
        _tileButton->onClick.Add({this, &Self::OnTileButtonClicked});
    }
}

void GuildEnlistmentCollectionTileWidget::OnDestroy()
{
    // Removes the listener so that the button does not call a tile that is gone.
    if (_tileButton) {
        _tileButton->onClick.RemoveAll(this);
    }
    Super::OnDestroy();
}

void GuildEnlistmentCollectionTileWidget::OnTileButtonClicked(int)
{
    // The id is read at the moment of the tap, so a reused tile reports its present soldier and
    // not an earlier one.
    onTileClicked.Execute(_soldierID);
}

// Makes what stays the same for every soldier: the rank widgets and the fixed colours. A second
// call would put a second pair of widgets under the same parents.
void GuildEnlistmentCollectionTileWidget::InitTile()
{
    const auto makeRank = [this](SceneObject& parent) {
        SceneObject& rank = Instantiate(*_rankTemplate, &parent);
        // Unit scale, filling anchors and zero offsets make the rank cover its parent exactly,
        // whatever layout the template came with.
        rank.transform.SetLocalScale(Math::ONE);
        auto& rect = rank.RequireComponent<RectTransform>();
        rect.SetAnchor(Anchor::FILL);
        rect.SetOffsets({0, 0}, {0, 0});
        return &rank.RequireComponent<SoldierRankWidget>();
    };
    _guildRankWidget = makeRank(*_guildRankParent);
    _playerRankWidget = makeRank(*_playerRankParent);
    _lockedLabel->SetColor(CustomColorHelper::DISABLE_GREY);
    _factionIcon->SetColor(CustomColorHelper::DISABLE_GREY);
    // Runs after the player's rank widget exists, because it colours the texts found under that
    // parent. The guild's rank keeps the colours of its template.
    for (CustomText* text : _playerRankParent->GetComponentsInChildren<CustomText>()) {
        text->SetColor(CustomColorHelper::ACTIVE_BLUE);
    }
}

void GuildEnlistmentCollectionTileWidget::SetSoldierTile(uint32_t soldierID, bool isGuildUnlocked,
                                                         bool isPlayerUnlocked, const ReadableText& firstName,
                                                         const ReadableText& name, const std::string& tokenCount,
                                                         int guildRank, int playerRank, float rankCompletion,
                                                         Ref<Sprite> portrait, Ref<Sprite> factionIcon)
{
    _soldierID = soldierID;
    nameText->SetText(TextRecipe::InCapitals(name, Unicode::ToUpper(name.text)));
    firstNameText->SetText(TextRecipe::InCapitals(firstName, Unicode::ToUpper(firstName.text)));
    _soldierPortrait->SetSprite(std::move(portrait));
    _tokenCompletion->SetText(Unicode::ToUpper(tokenCount));
    _rankGaugeFiller->SetFillAmount(rankCompletion);
    _factionIcon->SetSprite(std::move(factionIcon));
    _guildRankWidget->SetRank(isGuildUnlocked, guildRank);

    // The guild's unlock alone decides the portrait's grey and the main background; the player's
    // own unlock has no part in it.
    if (isGuildUnlocked) {
        _desaturateMaterial->DisableKeyword(ShaderModel::DESATURATE_KEYWORD);
    } else {
        _desaturateMaterial->EnableKeyword(ShaderModel::DESATURATE_KEYWORD);
    }
    _soldierPortrait->SetMaterial(_desaturateMaterial);
    _background->SetColor(isGuildUnlocked ? CustomColorHelper::TILE_NORMAL : CustomColorHelper::TILE_LOCK);

    // The player's panel is judged apart from the guild's side, so a soldier that the guild has
    // unlocked may still show as locked here.
    _playerPanelBackground->SetColor(isPlayerUnlocked ? CustomColorHelper::TILE_NORMAL : CustomColorHelper::TILE_LOCK);
    _playerRankParent->SetActive(isPlayerUnlocked);
    // While the soldier is locked, the hidden widget keeps the rank of an earlier soldier, so it
    // must be set whenever it is shown.
    if (isPlayerUnlocked) {
        _playerRankWidget->SetRank(true, playerRank);
    }
    // The opposite of the rank's switch above: exactly one of the two is turned on.
    _lockedLabel->Owner().SetActive(!isPlayerUnlocked);

    // The marker is optional. Its reference has to follow the soldier, since the same tile may
    // show another one after a sort.
    if (auto* marker = Owner().GetComponent<TutorialElementView>()) {
        marker->SetRef(soldierID);
    }
}

} // namespace Halberd
