/*
 * Turns four dropdowns, a text field and a switch into guild search criteria, and sends them out
 * through a signal when the player confirms. Initialize fetches the models, reads the ranks, sets
 * up the controls and fills the lists; on confirmation the lists' positions are mapped back to the
 * values behind them. Position 0 of each list is the ALL entry, so position n stands for source
 * entry n - 1, and the lists must keep the order of their sources. A separate button widget opens
 * the popup and forwards its result to its own subscribers.
 */
#include "game/ui/guild/GuildAdvancedSearch.h"

#include "base/text/Strings.h"
#include "base/text/Unicode.h"
#include "engine/render/textures/Sprite.h"
#include "engine/ui/controls/Dropdown.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/graphics/Image.h"
#include "framework/core/GameParts.h"
#include "game/data/bridge/TesselBridge.h"
#include "game/data/guild/GuildModel.h"
#include "game/data/guild/GuildsConfigModel.h"
#include "game/data/localization/Localization.h"
#include "game/helpers/paths/PathHelper.h"
#include "game/kit/toolkit/buttons/standard/HB_StandardButton.h"
#include "game/kit/toolkit/toggles/OnOffWidget.h"

namespace Halberd {
namespace {

constexpr int STATE_OPEN = 0;
constexpr int STATE_ON_REQUEST = 1;
// Must match the placeholder in the localised texts letter for letter, or WithNumber leaves them
// without their number.
constexpr char NUMBER[] = "{:Number}";

ReadableText Upper(std::string_view key)
{
    return Localization::GetReadable(key, true);
}

std::string WithNumber(std::string_view key, std::string_view number)
{
    // Upper case comes after the replacement: the other way round {:Number} would have become
    // {:NUMBER} and would no longer be found.
    return Unicode::ToUpper(Strings::Replace(Localization::Get(key), NUMBER, number));
}

/// The list's choice among `choices`, where the first option stands for none.
template <class T>
const T* Chosen(const Dropdown& list, const std::vector<T>& choices)
{
    // With three choices, value 0 gives position -1 and so null, value 1 gives choices[0], and
    // value 3 gives choices[2]. The result points into the vector, so it holds only while the
    // vector is unchanged.
    const int position = list.Value() - 1;
    return position >= 0 && position < std::ssize(choices) ? &choices[position] : nullptr;
}

} // namespace

void GuildAdvancedSearchPopup::Describe(TypeBuilder<GuildAdvancedSearchPopup>& type)
{
    type.Field("searchGuildField", &Self::_searchGuildField).Required();
    type.Field("guildStatus", &Self::_guildStatus).Required();
    type.Field("deselectButton", &Self::_deselectButton).Required();
    type.Field("confirmButton", &Self::_confirmButton).Required();
    type.Field("backgrounds", &Self::_backgrounds);
    type.Field("powerDropdown", &Self::_powerDropdown).Required();
    type.Field("rankDropdown", &Self::_rankDropdown).Required();
    type.Field("membersDropdown", &Self::_membersDropdown).Required();
    type.Field("locationDropdown", &Self::_locationDropdown).Required();
    type.Field("memberLimits", &Self::_memberLimits);
    type.Field("powerLimits", &Self::_powerLimits);
}

void GuildAdvancedSearchPopup::Initialize()
{
    Super::Initialize();
    _guildModel = GetModel<GuildModel>();
    _guildsConfigModel = GetModel<GuildsConfigModel>();
    for (const Handle<Image>& background : _backgrounds) {
        background->SetSprite(Assets().Load<Sprite>(PathHelper::STORE_TILE_TITLE_BACKGROUND));
    }
    InitializationComplete();
}

void GuildAdvancedSearchPopup::InitializationComplete()
{
    // The ranks must be read before FillLists, which builds the rank list from them.
    RetrieveRankData();

    _deselectButton->InitButton();
    _deselectButton->SetState(ButtonStateEnum::NORMAL,
                              {.callback = {this, &Self::OnDeselectButtonClicked}, .title = Upper("DESELECT_ALL")});
    _deselectButton->SetState(ButtonStateEnum::LOCK, {});
    _deselectButton->ChangeState(ButtonStateEnum::NORMAL);
    _confirmButton->InitButton();
    _confirmButton->SetState(ButtonStateEnum::CALL_TO_ACTION,
                             {.callback = {this, &Self::OnConfirmButtonClicked}, .title = Upper("CONFIRM")});
    _confirmButton->SetState(ButtonStateEnum::LOCK, {});
    _confirmButton->ChangeState(ButtonStateEnum::CALL_TO_ACTION);

    // On means "upon request" here, while the same switch in GuildCreationPopup means "open" when
    // on. The flag and the widget are set together so that they start in step.
    _guildIsInviteOnly = false;
    _guildStatus->InitOnOff(OffButtonFeedback::SAME_FEEDBACK);
    _guildStatus->SetTitles(Upper("UPON_REQUEST_STATUS"), Upper("OPEN_STATUS"));
    _guildStatus->onButtonClicked.Bind({this, &Self::ChangeGuildStatus});
    _guildStatus->RefreshOnOffWidget(false);

    _searchGuildField->Activate();
    FillLists();
}

void GuildAdvancedSearchPopup::RetrieveRankData()
{
    int position = 0;
    for (const auto& [points, rank] : _guildsConfigModel->guildPvpRankByPoint) {
        // The keys count up from 0 in the map's order, so a rank's key is its place in the
        // dropdown less one.
        _ranks.Set(position++, RankData(points, Localization::Get(rank.locKey)));
    }
}

void GuildAdvancedSearchPopup::FillLists()
{
    const ReadableText all = Upper("ALL");
    std::vector<std::string> powers = {all};
    for (const int limit : _powerLimits) {
        powers.push_back(WithNumber("GUILD_SEARCH_LESS_THAN_TITLE", std::to_string(limit)));
    }
    std::vector<std::string> ranks = {all};
    for (const auto& [position, rank] : _ranks) {
        // Here the rank's name, not its points, takes the place of the number.
        ranks.push_back(WithNumber("GUILD_SEARCH_MORE_THAN_TITLE", Unicode::ToUpper(rank.rank)));
    }
    std::vector<std::string> members = {all};
    for (const int limit : _memberLimits) {
        members.push_back(WithNumber("GUILD_SEARCH_LESS_THAN_TITLE", std::to_string(limit)));
    }
    // The list shows text only, so a country is listed by its name.
    std::vector<std::string> countries = {all};
    // Countries are listed in map order, but UpdateGuildSearchValues takes the position less one
    // as the id. The two agree only while the ids run 0, 1, 2 and so on in that order.
    for (const auto& [id, country] : _guildsConfigModel->guildAdvancedSearchCountryById) {
        countries.push_back(Upper("GUILD_ADVANCED_SEARCH_DESCRIPTION_" + Unicode::ToUpper(country.descriptionId)));
    }
    _powerDropdown->SetOptions(std::move(powers));
    _rankDropdown->SetOptions(std::move(ranks));
    _membersDropdown->SetOptions(std::move(members));
    _locationDropdown->SetOptions(std::move(countries));
}

GuildSearchValues GuildAdvancedSearchPopup::UpdateGuildSearchValues() const
{
    GuildSearchValues values;
    values.search = _searchGuildField->GetText();
    values.state = _guildIsInviteOnly ? STATE_ON_REQUEST : STATE_OPEN;
    // When ALL is chosen the criterion is not written and keeps the default of GuildSearchValues;
    // the same goes for the three below.
    if (const int* limit = Chosen(*_membersDropdown, _memberLimits)) {
        values.memberLimit = *limit;
    }
    if (const int* limit = Chosen(*_powerDropdown, _powerLimits)) {
        values.powerLimit = *limit;
    }
    // For ALL, 0 - 1 wraps to 4294967295 in the unsigned id, and the lookup finds no country
    // unless one has that very id.
    const auto country = static_cast<uint32_t>(_locationDropdown->Value() - 1);
    if (const GuildAdvancedSearchConfig* found = _guildsConfigModel->guildAdvancedSearchCountryById.Find(country)) {
        values.country = found->countryCode;
    }
    if (const RankData* rank = _ranks.Find(_rankDropdown->Value() - 1)) {
        values.minPvpScore = rank->points;
    }
    return values;
}

void GuildAdvancedSearchPopup::OnConfirmButtonClicked(int)
{
    // The criteria are read from the controls before the popup closes.
    const GuildSearchValues values = UpdateGuildSearchValues();
    SearchConfirmed.Execute(values);
    Close();
}

void GuildAdvancedSearchPopup::OnDeselectButtonClicked(int)
{
    CloseDropdowns();
    for (Dropdown* list :
         {_powerDropdown.Get(), _rankDropdown.Get(), _membersDropdown.Get(), _locationDropdown.Get()}) {
        // Value 0 is the ALL entry, so each list is back to no choice.
        list->SetValue(0);
    }
    _searchGuildField->SetText("");
    _guildIsInviteOnly = false;
    _guildStatus->RefreshOnOffWidget(false);
}

void GuildAdvancedSearchPopup::ChangeGuildStatus(bool)
{
    // The argument is ignored: the popup's own flag is flipped and then pushed to the widget,
    // which makes the flag the one source of the state.
    _guildIsInviteOnly = !_guildIsInviteOnly;
    _guildStatus->RefreshOnOffWidget(_guildIsInviteOnly);
}

void GuildAdvancedSearchPopup::CloseDropdowns()
{
    for (Dropdown* list :
         {_powerDropdown.Get(), _rankDropdown.Get(), _membersDropdown.Get(), _locationDropdown.Get()}) {
        list->Hide();
    }
}

void GuildAdvancedSearchButtonWidget::Describe(TypeBuilder<GuildAdvancedSearchButtonWidget>& type)
{
    type.Field("advancedSearchButton", &Self::_advancedSearchButton).Required();
}

HB_StandardButton& GuildAdvancedSearchButtonWidget::guildInfoPopupButton() const
{
    return *_advancedSearchButton;
}

void GuildAdvancedSearchButtonWidget::OnCustomTesselReady()
{
    Super::OnCustomTesselReady();
    _advancedSearchButton->InitButton();
    _advancedSearchButton->SetState(ButtonStateEnum::NORMAL, {.callback = {this, &Self::OnAdvancedSearchButtonClick}});
    _advancedSearchButton->ChangeState(ButtonStateEnum::NORMAL);
}

void GuildAdvancedSearchButtonWidget::OnAdvancedSearchButtonClick(int)
{
    const Handle<GuildAdvancedSearchPopup> popup = GuildAdvancedSearchPopup::Open();
    // Subscribers bind to this widget once, and each popup opened is linked to it here, so they
    // need not know when a popup comes or goes.
    popup->SearchConfirmed.Bind({this, [this](const GuildSearchValues& values) { SearchConfirmed.Execute(values); }});
}

} // namespace Halberd
