/*
 * Lets the player found a guild or edit the own one in the same form; whether GuildModel holds an
 * own guild decides which. Initialize wires the controls, fills the country list and loads the
 * present values. Changes to the fields end in RefreshValidateButtonState, which locks the button,
 * enables it or marks the gold as short. A click on the enabled button sends the texts to a
 * profanity check, and only a positive status leads to CreateGuild, which dispatches the create or
 * the edit event. The popup then closes on the guild model's signals.
 */
#include "game/ui/guild/GuildCreationPopup.h"

#include "base/text/Strings.h"
#include "base/text/Unicode.h"
#include "engine/logging/LiveLogger.h"
#include "engine/render/textures/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/controls/Dropdown.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/text/Text.h"
#include "framework/core/GameParts.h"
#include "game/data/bridge/TesselBridge.h"
#include "game/data/catalogue/ItemsConfigModel.h"
#include "game/data/constants/ConstantsConfigModel.h"
#include "game/data/guild/GuildModel.h"
#include "game/data/guild/GuildsConfigModel.h"
#include "game/data/items/ItemConfig.h"
#include "game/data/localization/Localization.h"
#include "game/data/moderation/ProfanityCheckerModel.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/session/UIModel.h"
#include "game/data/store/BuyContext.h"
#include "game/flow/commands/DisplayFloatingTextCommand.h"
#include "game/flow/events/BuyEvent.h"
#include "game/flow/events/GuildEvents.h"
#include "game/helpers/ids/ConstantsIdHelper.h"
#include "game/helpers/ids/ItemIdHelper.h"
#include "game/helpers/paths/AssetBundlesHelper.h"
#include "game/helpers/paths/PathHelper.h"
#include "game/helpers/text/TextFilterHelper.h"
#include "game/kit/toolkit/buttons/standard/HB_TitlePriceButton.h"
#include "game/kit/toolkit/toggles/OnOffWidget.h"
#include "game/online/chat/ChatCommands.h"
#include "game/online/moderation/ProfanityCheckerCommands.h"
#include "game/ui/guild/GuildPortraitWidgets.h"

#include <fmt/format.h>

namespace Halberd {
namespace {

using namespace ConstantsIdHelper;

// The two values of the state argument that the create and edit events carry.
constexpr int STATE_OPEN = 0;
constexpr int STATE_ON_REQUEST = 1;
constexpr char AVATAR_PATH[] = "UI/GuildIcons/Avatars/GuildIcon";

ReadableText Upper(std::string_view key)
{
    return Localization::GetReadable(key, true);
}

} // namespace

void GuildCreationPopup::Describe(TypeBuilder<GuildCreationPopup>& type)
{
    type.Field("validateButton", &Self::_validateButton).Required();
    type.Field("guildName", &Self::_guildName).Required();
    type.Field("messageOfTheDay", &Self::_messageOfTheDay).Required();
    type.Field("guildDescription", &Self::_guildDescription).Required();
    type.Field("guildNamePlaceholder", &Self::_guildNamePlaceholder).Required();
    type.Field("motdPlaceholder", &Self::_motdPlaceholder).Required();
    type.Field("guildDescriptionPlaceholder", &Self::_guildDescriptionPlaceholder).Required();
    type.Field("applicationStatus", &Self::_applicationStatus).Required();
    type.Field("tilePool", &Self::_tilePool).Required();
    type.Field("title", &Self::_title).Required();
    type.Field("PortraitParentRect", &Self::_portraitParentRect).Required();
    type.Field("locationDropdown", &Self::_locationDropdown).Required();
    type.Field("initialYPos", &Self::_initialYPos);
    type.Field("yDelta", &Self::_yDelta);
    type.Field("leftXPos", &Self::_leftXPos);
    type.Field("RightXPos", &Self::_rightXPos);
    type.Field("oddRowOffset", &Self::_oddRowOffset);
}

void GuildCreationPopup::Initialize()
{
    Super::Initialize();
    _playerProgressionModel = GetTesselModel<PlayerProgressionModel>(this);
    _guildModel = GetModel<GuildModel>();
    _uiModel = GetTesselModel<UIModel>(this);
    _constantModel = GetModel<ConstantsConfigModel>();
    _itemsModel = GetModel<ItemsConfigModel>();
    _guildsConfigModel = GetModel<GuildsConfigModel>();
    _profanityCheckerModel = GetModel<ProfanityCheckerModel>();
    _profanityCheckerModel->profanityChecked.Bind({this, &Self::OnProfanityChecked});

    _validateButton->InitButton();
    // Each state has its own callback, so a click on a locked button or one short of gold still
    // gets an answer instead of nothing.
    _validateButton->SetState(ButtonStateEnum::LOCK, {.callback = {this, &Self::OnLockedClick}});
    _validateButton->SetState(ButtonStateEnum::CALL_TO_ACTION,
                              {.callback = {this, &Self::ProfanityCheckBeforeCreationGuild}});
    _validateButton->SetState(ButtonStateEnum::NOT_ENOUGH, {.callback = {this, &Self::OnNotEnoughClick}});

    _applicationStatus->InitOnOff(OffButtonFeedback::SAME_FEEDBACK);
    _applicationStatus->SetTitles(Upper("OPEN_STATUS"), Upper("UPON_REQUEST_STATUS"));
    _applicationStatus->onButtonClicked.Bind({this, &Self::ChangeApplicationStatus});

    closed.Add({this, &Self::OnClosePopup});
    _guildName->valueChanged.Add({this, &Self::UpdateGuildName});
    _guildDescription->valueChanged.Add({this, &Self::UpdateGuildDescription});
    _messageOfTheDay->valueChanged.Add({this, &Self::UpdateMOD});

    // This array and the limits below are matched by index: name, description, message of the day.
    // A change of order in one needs the same in the other.
    const std::pair<InputField*, Text*> fields[] = {{_guildName.Get(), _guildNamePlaceholder.Get()},
                                                    {_guildDescription.Get(), _guildDescriptionPlaceholder.Get()},
                                                    {_messageOfTheDay.Get(), _motdPlaceholder.Get()}};
    const int limits[] = {Constant(GHUB_GUILD_NAME_CHAR_MAX), Constant(GHUB_GUILD_DESC_CHAR_MAX),
                          Constant(GHUB_GUILD_MOTD_CHAR_MAX)};
    for (int index = 0; index < std::ssize(limits); ++index) {
        fields[index].first->SetCharacterLimit(limits[index]);
        const std::string limit = std::to_string(limits[index]);
        // A limit of 30, for instance, caps the field and also stands in its placeholder text, so
        // the two cannot disagree.
        fields[index].second->SetText("INPUT_FIELD_MAX_CHAR"_key.ToUpperReplace("{:Quantity}", limit));
    }
    // Must come before RefreshAll, whose validation reads the chosen country and would find none
    // in an unfilled list.
    InitializeLocationDropdown();
    RefreshAll();
}

void GuildCreationPopup::OnDestroy()
{
    Super::OnDestroy();
    if (_profanityCheckerModel) {
        _profanityCheckerModel->profanityChecked.UnbindAll(this);
    }
    // A field may already be gone when the popup is destroyed, so each handle is checked first.
    for (InputField* field : {_guildName.Get(), _guildDescription.Get(), _messageOfTheDay.Get()}) {
        if (field) {
            field->valueChanged.RemoveAll(this);
        }
    }
    if (_applicationStatus) {
        _applicationStatus->onButtonClicked.UnbindAll(this);
    }
    closed.RemoveAll(this);
    // This also drops guildHubInfoUpdated, which is bound only after a successful creation and may
    // still be waiting for its answer.
    if (_guildModel) {
        _guildModel->guildCreationProcessDone.UnbindAll(this);
        _guildModel->guildHubInfoUpdated.UnbindAll(this);
        _guildModel->ownGuildUpdated.UnbindAll(this);
    }
}

int GuildCreationPopup::Constant(uint32_t id) const
{
    // There is no default here, so the id is expected to be in the configuration.
    return static_cast<int>(_constantModel->constantsById.At(id));
}

int GuildCreationPopup::CreationCost() const
{
    return Constant(GHUB_GUILD_CREATION_COST);
}

void GuildCreationPopup::InitializeLocationDropdown()
{
    // The first option stands for no country, which the player must change.
    std::vector<std::string> options = {Localization::Get("GUILD_CREATION_NO_LOCATION")};
    // Stays 0 when the preselected country is not in the list; the button is then locked until the
    // player picks one.
    int selected = 0;
    // An edit keeps the guild's country unless the player changes it; a new guild starts from the player's.
    const Ref<GuildConfig>& guild = _guildModel->ownGuild;
    const std::string& preselectedCountry = guild ? guild->country : _playerProgressionModel->country;
    for (const auto& [id, country] : _guildsConfigModel->guildAdvancedSearchCountryById) {
        options.push_back(
            Localization::Get("GUILD_ADVANCED_SEARCH_DESCRIPTION_" + Unicode::ToUpper(country.descriptionId)));
        if (country.countryCode == preselectedCountry) {
            // The id plus one is used as the list position, since option 0 is taken: id 4 selects
            // option 5. This needs ids that run from 0 in map order. CreateGuild takes the one off
            // again.
            selected = static_cast<int>(id) + 1;
        }
    }
    _locationDropdown->SetOptions(std::move(options));
    _locationDropdown->SetValue(selected);
    // Added after the preselection; RefreshAll does the first validation.
    _locationDropdown->valueChanged.Add({this, [this](int) { RefreshValidateButtonState(); }});
}

// The message of the day may stay empty; name, description and country may not.
bool GuildCreationPopup::AreMandatoryFieldsOK() const
{
    // A name of blanks alone shows nothing, and the server takes it for none.
    return !Unicode::TrimBlanks(TextFilterHelper::FinishedName(_guildName->GetText())).empty() &&
           !_guildDescription->GetText().empty() && _locationDropdown->Value() != 0;
}

bool GuildCreationPopup::HasAnythingToApply() const
{
    // The flags record differences from the own guild. A new guild has nothing to differ from, so
    // without an own guild the answer is always true.
    return _hasNameChanged || _hasDescriptionChanged || _hasPortraitChanged || _hasModChanged || _isStatusChanged ||
           !_guildModel->ownGuild;
}

void GuildCreationPopup::RefreshAll()
{
    // This result is provisional, as the fields are not filled yet; the call to
    // OnPortraitTileClicked at the end validates again.
    RefreshValidateButtonState();
    _guildModel->guildCreationProcessDone.Bind({this, &Self::OnGuildCreationProcessDone});
    _guildModel->ownGuildUpdated.Bind({this, &Self::OnGuildEditProcessDone});

    if (const Ref<GuildConfig>& guild = _guildModel->ownGuild) {
        // An existing guild keeps its name: the field is read-only here, and the edit event in
        // CreateGuild carries no name.
        _guildName->SetInteractable(false);
        _guildName->SetText(guild->name);
        _guildDescription->SetText(guild->description);
        _messageOfTheDay->SetText(guild->motd);
        // Any state other than OPEN shows the switch as off.
        _isApplicationOpen = guild->state == GuildStatus::OPEN;
        _applicationStatus->RefreshOnOffWidget(_isApplicationOpen);
        _title->SetText(Upper("EDIT_GUILD_TITLE"));
        _validateButton->RefreshTitle(Upper("EDIT_BUTTON"));
    } else {
        _guildName->SetInteractable(true);
        _isApplicationOpen = true;
        _applicationStatus->RefreshOnOffWidget(true);
        _title->SetText(Upper("NEW_GUILD_TITLE"));
        _validateButton->RefreshTitle(Upper("CREATE_BUTTON"));
    }
    RefreshPortraits();
    // Must follow RefreshPortraits, which finds the current portrait. Selecting that same id marks
    // its tile and leaves _hasPortraitChanged false.
    OnPortraitTileClicked(_currentPortraitId);
}

void GuildCreationPopup::RefreshPortraits()
{
    const Ref<GuildConfig>& guild = _guildModel->ownGuild;
    int index = 0;
    for (const auto& [id, portrait] : _guildsConfigModel->portraitUnlocksById) {
        const Ref<Sprite> icon =
            Assets().Load<Sprite>(AVATAR_PATH + portrait.icon, AssetBundlesHelper::DEFAULT_FALLBACK_IMAGE_PATH);
        GuildPortraitListWidget& tile = _tilePool->GetTile(
            index, {.portraitId = id, .onClicked = {this, &Self::OnPortraitTileClicked}, .icon = icon});
        // The guild's portrait is matched by icon, as that is what the guild's data is compared
        // on, and its id is kept. A new guild starts with the first portrait. If no icon matches,
        // _currentPortraitId keeps its earlier value.
        if ((guild && portrait.icon == guild->icon) || (!guild && index == 0)) {
            _currentPortraitId = id;
        }
        // Tiles fill two columns, row by row. Index 3 gives column 1 and row 1: x is _rightXPos
        // plus _oddRowOffset, and y is _initialYPos less one _yDelta. Index 4 starts row 2, which
        // has no offset.
        const int column = index % 2;
        const int row = index / 2;
        const float x = (column == 0 ? _leftXPos : _rightXPos) + (row % 2 == 1 ? _oddRowOffset : 0);
        tile.SetPortraitPosition(x, _initialYPos - static_cast<float>(row) * _yDelta, 0);
        ++index;
    }
    // After the loop, index is the number of tiles filled, not the last position.
    _tilePool->EndOfRefresh(index);
    // With _initialYPos at -100, _yDelta at 200 and six tiles, lastY is -100 - 3 * 200 = -700, and
    // the height is 150 + 700 = 850. The formula counts on a start position below zero, since y
    // falls from row to row.
    const float lastY = _initialYPos - static_cast<float>(index / 2) * _yDelta;
    _portraitParentRect->SetSizeDelta({0, -1.5f * _initialYPos - lastY});
}

void GuildCreationPopup::RefreshValidateButtonState()
{
    // An edit has no price, so this state stands for it unless the check at the end locks the
    // button.
    ButtonStateEnum state = ButtonStateEnum::CALL_TO_ACTION;
    if (!_guildModel->ownGuild) {
        const ItemConfig* gold = _itemsModel->itemsById.GetOr(ItemIdHelper::GOLD, nullptr).Get();
        const Ref<Sprite> icon =
            Assets().Load<Sprite>(gold ? gold->iconPath : "", AssetBundlesHelper::DEFAULT_FALLBACK_IMAGE_PATH);
        _validateButton->RefreshCurrency(icon, CreationCost());
        const bool canAfford = _playerProgressionModel->GetItemQuantity(ItemIdHelper::GOLD) >= CreationCost();
        state = canAfford ? ButtonStateEnum::CALL_TO_ACTION : ButtonStateEnum::NOT_ENOUGH;
    }
    // Checked last so that it overrules the price: with too little gold and an empty description
    // the button is LOCK, not NOT_ENOUGH, and the player is told of the missing information first.
    if (!AreMandatoryFieldsOK() || !HasAnythingToApply()) {
        state = ButtonStateEnum::LOCK;
    }
    _validateButton->ChangeState(state);
}

std::string GuildCreationPopup::Filtered(InputField& field, const std::string& text)
{
    std::string filtered = TextFilterHelper::FilterTextFromIllegalSymbols(text);
    // The field is written only when a symbol was removed, so ordinary typing does not set the
    // text again from within its own change handler. The filtered text goes back to the caller,
    // which compares that and not the raw input.
    if (filtered != text) {
        field.SetText(filtered);
    }
    return filtered;
}

void GuildCreationPopup::UpdateGuildName(const std::string& text)
{
    const std::string name = Filtered(*_guildName, text);
    const Ref<GuildConfig>& guild = _guildModel->ownGuild;
    // Stays false without an own guild, where HasAnythingToApply needs no flag. An emptied name is
    // no change either.
    _hasNameChanged = guild && guild->name != name && !name.empty();
    RefreshValidateButtonState();
}

void GuildCreationPopup::UpdateGuildDescription(const std::string& text)
{
    const std::string description = Filtered(*_guildDescription, text);
    const Ref<GuildConfig>& guild = _guildModel->ownGuild;
    _hasDescriptionChanged = guild && guild->description != description && !description.empty();
    RefreshValidateButtonState();
}

void GuildCreationPopup::UpdateMOD(const std::string& text)
{
    const std::string motd = Filtered(*_messageOfTheDay, text);
    const Ref<GuildConfig>& guild = _guildModel->ownGuild;
    _hasModChanged = guild && guild->motd != motd && !motd.empty();
    RefreshValidateButtonState();
}

void GuildCreationPopup::OnPortraitTileClicked(uint32_t portraitId)
{
    // The choice stays pending until CreateGuild takes it over. With portrait 3 current, a click
    // on 5 sets the change flag and a click back on 3 clears it.
    _pendingSelectedPortraitId = portraitId;
    _hasPortraitChanged = portraitId != _currentPortraitId;
    _tilePool->SelectTile(portraitId);
    RefreshValidateButtonState();
}

void GuildCreationPopup::ChangeApplicationStatus(bool)
{
    // The argument is ignored and the popup's own flag is flipped. As the flag is compared with
    // the guild's state, switching twice from OPEN ends with no change.
    _isApplicationOpen = !_isApplicationOpen;
    _applicationStatus->RefreshOnOffWidget(_isApplicationOpen);
    const Ref<GuildConfig>& guild = _guildModel->ownGuild;
    const GuildStatus chosen = _isApplicationOpen ? GuildStatus::OPEN : GuildStatus::INVITE_ONLY;
    _isStatusChanged = guild && guild->state != chosen;
    RefreshValidateButtonState();
}

void GuildCreationPopup::ProfanityCheckBeforeCreationGuild(int)
{
    // Disables the button until the answer arrives, so a second click cannot start another check.
    ShowLoadingScreen(true);
    // The three texts are joined so that one request covers them all; a refusal therefore does not
    // tell which field caused it.
    const std::string text =
        fmt::format("{} {} {}", _guildName->GetText(), _guildDescription->GetText(), _messageOfTheDay->GetText());
    GameAccessor::Dispatch(RequestProfanityCheckCommand{.sender = this, .text = text, .allowSoftError = true});
}

void GuildCreationPopup::OnProfanityChecked(Object* sender, const ProfanityCheckerResponse& response)
{
    // The signal comes from a shared model, so answers to checks that another sender asked for are
    // dropped.
    if (sender != this) {
        return;
    }
    // When the check itself failed, neither a guild nor a warning follows; the loading screen goes
    // and the player can try again.
    if (!response.isError) {
        if (response.status) {
            CreateGuild();
        } else {
            GameAccessor::Dispatch(DisplayFloatingTextCommand{
                .transform = &_validateButton->Owner(), .text = Localization::GetReadable("PROFANITY_CHECK_WARNING")});
        }
    }
    ShowLoadingScreen(false);
}

void GuildCreationPopup::CreateGuild()
{
    // The pending portrait becomes the current one, against which later clicks are compared.
    _currentPortraitId = _pendingSelectedPortraitId;
    // An id missing from the configuration does not stop the request: the guild gets the fallback
    // image's path as its icon, and a warning is logged.
    std::string icon = AssetBundlesHelper::DEFAULT_FALLBACK_IMAGE_PATH;
    if (const GuildPortraitUnlockConfig* portrait = _guildsConfigModel->portraitUnlocksById.Find(_currentPortraitId)) {
        icon = portrait->icon;
    } else {
        LiveLogger::LogWarning(
            fmt::format("Can't use the portrait {0}. Unknown in the data configuration", _currentPortraitId));
    }
    // Reverses the offset of the dropdown: option 5 is id 4. Option 0 would wrap to 4294967295,
    // but AreMandatoryFieldsOK keeps the button locked on it.
    const auto countryId = static_cast<uint32_t>(_locationDropdown->Value() - 1);
    const GuildAdvancedSearchConfig* country = _guildsConfigModel->guildAdvancedSearchCountryById.Find(countryId);
    const std::string countryCode = country ? country->countryCode : "";
    const int state = _isApplicationOpen ? STATE_OPEN : STATE_ON_REQUEST;
    Handle<SceneObject> button = &_validateButton->Owner();
    if (_guildModel->ownGuild) {
        DispatchTessel(this, New<EditGuildNetworkEvent>(EditGuildNetworkEvent::EDIT_GUILD, _guildDescription->GetText(),
                                                        icon, state, _messageOfTheDay->GetText(), countryCode, button));
    } else {
        // The name is passed through FinishedName, as in the check of the mandatory fields, so
        // what was validated is what is sent.
        DispatchTessel(this, New<CreateGuildNetworkEvent>(CreateGuildNetworkEvent::CREATE_GUILD,
                                                          TextFilterHelper::FinishedName(_guildName->GetText()),
                                                          _guildDescription->GetText(), icon, state,
                                                          _messageOfTheDay->GetText(), countryCode, button));
    }
    // With the flags cleared, the refresh below locks the button for an edit until something
    // changes again. For a creation it stays governed by the fields and the gold, as there is no
    // own guild yet.
    _hasNameChanged = false;
    _hasDescriptionChanged = false;
    _hasPortraitChanged = false;
    _hasModChanged = false;
    _isStatusChanged = false;
    RefreshValidateButtonState();
}

void GuildCreationPopup::OnLockedClick(int)
{
    GameAccessor::Dispatch(DisplayFloatingTextCommand{
        .transform = &_validateButton->Owner(), .text = Localization::GetReadable("FLOATING_REQUIRED_INFORMATIONS")});
}

void GuildCreationPopup::OnNotEnoughClick(int)
{
    const BuyMessage message{&_validateButton->Owner(), Localization::Get("NOT_ENOUGH_CURRENCY")};
    // Takes the full price and the amount owned, for instance 1000 and 400, not the difference.
    const auto context = New<DefaultBuyContext>(Price(ItemIdHelper::GOLD, CreationCost()),
                                                _playerProgressionModel->GetItemQuantity(ItemIdHelper::GOLD), message);
    DispatchTessel(this, New<BuyEvent>(BuyEvent::TRIGGER_BUY_EVENT, context));
    DispatchTessel(this, New<PendingGuildCreationEvent>(PendingGuildCreationEvent::PENDING_GUILD_CREATION));
}

void GuildCreationPopup::ShowLoadingScreen(bool isShown)
{
    _uiModel->SetInGameLoadingDisplayed(isShown);
    // The button is tied to the loading screen, so each call that shows it needs a later one that
    // hides it, or the button stays disabled.
    _validateButton->SetEnabled(!isShown);
}

void GuildCreationPopup::OnGuildCreationProcessDone(bool success)
{
    // On failure the popup stays open with what the player entered.
    if (!success) {
        ShowLoadingScreen(false);
        return;
    }
    // Bound only now, so earlier hub updates cannot close the popup, and before the dispatch, so
    // that the answer to this request cannot be missed.
    _guildModel->guildHubInfoUpdated.Bind({this, &Self::OnGuildHubInfoUpdatedHandler});
    DispatchTessel(this, New<GetGuildHubInfoEvent>(GetGuildHubInfoEvent::GET_GUILD_HUB_INFO, 0,
                                                   Constant(GHUB_GUILD_SUGGESTION_DISPLAY_MAX)));
}

// ownGuildUpdated brings no result with it, so the update itself counts as the end of the edit.
void GuildCreationPopup::OnGuildEditProcessDone()
{
    Close();
}

void GuildCreationPopup::OnGuildHubInfoUpdatedHandler()
{
    // Unbound first, so that a later hub update does not reset the chat and close the popup a
    // second time.
    _guildModel->guildHubInfoUpdated.Unbind({this, &Self::OnGuildHubInfoUpdatedHandler});
    GameAccessor::Dispatch(ResetChatConnectionCommand{});
    ShowLoadingScreen(false);
    Close();
}

void GuildCreationPopup::OnClosePopup(IPopup&)
{
    // A creation result that comes after the closing then no longer asks for the hub information
    // or touches the button. The other bindings to the guild model are dropped in OnDestroy.
    _guildModel->guildCreationProcessDone.Unbind({this, &Self::OnGuildCreationProcessDone});
}

} // namespace Halberd
