/*
 * Shows one phase of a guild war at a time, with heading, text and background all following the
 * selected phase. Initialize fills the text and sprite lists, takes the opening phase from the own
 * war and selects its button. A click then moves the selection and runs the same two refresh
 * steps. A phase's number is its index in both the button list and the text list, so their orders
 * must agree with the enum, whereas backgrounds are found by the state they carry.
 */
#include "game/ui/guild/GuildInfoPopup.h"

#include "engine/render/textures/Sprite.h"
#include "engine/ui/graphics/Image.h"
#include "framework/core/GameParts.h"
#include "game/data/guild/GuildModel.h"
#include "game/data/guild/GuildsConfigModel.h"
#include "game/data/localization/Localization.h"
#include "game/data/localization/LocalizationKey.h"
#include "game/kit/toolkit/buttons/standard/HB_AbstractIndexedButton.h"
#include "game/kit/toolkit/sections/HeaderWidgets.h"
#include "game/kit/toolkit/text/TranslateTextView.h"

namespace Halberd {

void GuildInfoPopup::BackgroundAssets::Describe(TypeBuilder<BackgroundAssets>& type)
{
    type.Field("imageUrl", &BackgroundAssets::imageUrl);
    type.Field("state", &BackgroundAssets::state);
}

void GuildInfoPopup::Describe(TypeBuilder<GuildInfoPopup>& type)
{
    type.Field("heading", &Self::_heading).Required();
    type.Field("infoButtons", &Self::_infoButtons);
    type.Field("infoHeading", &Self::_infoHeading).Required();
    type.Field("infoDescription", &Self::_infoDescription).Required();
    type.Field("backgroundAsset", &Self::_backgroundAsset).Required();
    type.Field("backgroundAssets", &Self::_backgroundAssets);
}

// A war in MATCHMAKING opens on the enlistment text. A state that is not listed falls back to
// TERRITORY_WAR.
GuildWarPhase GuildInfoPopup::SetDefaultState(GuildPvpState state)
{
    switch (state) {
    case GuildPvpState::ENLISTMENT:
    case GuildPvpState::MATCHMAKING:
        return GuildWarPhase::ENLISTMENT_PHASE;
    case GuildPvpState::WAR:
        return GuildWarPhase::ASSAULT_PHASE;
    default:
        return GuildWarPhase::TERRITORY_WAR;
    }
}

void GuildInfoPopup::Initialize()
{
    Super::Initialize();
    _guildModel = GetModel<GuildModel>();
    _guildsConfigModel = GetModel<GuildsConfigModel>();
    _guildModel->SyncWar(*_guildsConfigModel);
    // Loads in the order of _backgroundAssets, so that one index serves both lists in
    // UpdateBackgroundImage.
    for (const BackgroundAssets& background : _backgroundAssets) {
        _backgroundImages.push_back(Assets().Load<Sprite>(background.imageUrl));
    }
    // The order is that of GuildWarPhase: ASSAULT_PHASE is 2 and reads the third entry. Headings
    // are looked up here once, while bodies stay keys until RefreshTexts hands them over.
    _guildInfoData = {
        {Localization::Get("GUILD_HUB_WAR_TITLE_START", true), "GUILD_HUB_INFO_TERRITORY_WAR_DESCRIPTION"},
        {Localization::Get("GUILD_HUB_WAR_TITLE_ENLISTMENT", true), "GUILD_HUB_INFO_ENLISTMENT_PHASE_DESCRIPTION"},
        {Localization::Get("GUILD_HUB_WAR_TITLE_ASSAULT", true), "GUILD_HUB_INFO_ASSAULT_PHASE_DESCRIPTION"},
    };

    // Without a war the selection keeps its initial TERRITORY_WAR.
    if (const Ref<GuildPvpWarConfig> war = _guildModel->OwnWar()) {
        _selectedItem = SetDefaultState(war->state);
    }
    for (int index = 0; index < std::ssize(_infoButtons); ++index) {
        HB_AbstractIndexedButton& button = *_infoButtons[index];
        button.InitButton();
        // The index is captured by value, so each button reports its own place; the int that the
        // callback receives is not used.
        button.SetState(ButtonStateEnum::NORMAL,
                        {.callback = {this, [this, index](int) { OnGuildInfoSelectorButtonClick(index); }}});
        button.SetIndex(index);
        button.ChangeState(ButtonStateEnum::NORMAL);
    }
    // With only two buttons, ASSAULT_PHASE (2) has none to light, but its text is still shown.
    if (static_cast<int>(_selectedItem) < std::ssize(_infoButtons)) {
        _infoButtons[static_cast<int>(_selectedItem)]->ChangeState(ButtonStateEnum::SELECTED);
    }
    RefreshTexts();
    UpdateBackgroundImage();
}

void GuildInfoPopup::RefreshTexts()
{
    const GuildInfoData& selected = _guildInfoData.at(static_cast<size_t>(_selectedItem));
    _heading->SetHeader(Localization::GetReadable("GUILD_HUB_INFO_TITLE", true));
    _infoHeading->SetHeader(selected.HeadingKey);
    _infoDescription->SetKey(LocalizationKey(selected.BodyKey));
    _infoDescription->TryRefresh();
}

void GuildInfoPopup::UpdateBackgroundImage()
{
    // The first entry for the phase wins. If none matches, the sprite set before stays.
    for (int index = 0; index < std::ssize(_backgroundAssets); ++index) {
        if (_backgroundAssets[index].state == _selectedItem) {
            _backgroundAsset->SetSprite(_backgroundImages[index]);
            return;
        }
    }
}

void GuildInfoPopup::OnGuildInfoSelectorButtonClick(int index)
{
    // The old button is released before the new one is selected, so a second click on the same
    // entry leaves it SELECTED.
    const auto previous = static_cast<int>(_selectedItem);
    if (previous < std::ssize(_infoButtons)) {
        _infoButtons[previous]->ChangeState(ButtonStateEnum::NORMAL);
    }
    _selectedItem = static_cast<GuildWarPhase>(index);
    _infoButtons.at(index)->ChangeState(ButtonStateEnum::SELECTED);
    RefreshTexts();
    UpdateBackgroundImage();
}

} // namespace Halberd
