/*
 * Fills the tabs from the message model and redraws the right side whenever a tab is selected.
 * Set-up binds the callbacks first, then a routine waits for the tabs, populates them and, if the
 * service says the messages have expired, asks for new ones and populates once more. Selection,
 * buttons and tracking all work on the one selected message, which is null while nothing is
 * selected. The exit of each selection is reported at most once, guarded by a flag that the next
 * selection clears, so the report must go out before the selected message is replaced or cleared.
 */
#include "game/ui/motd/MOTDPopup.h"

#include "base/containers/Lists.h"
#include "base/tasks/Waits.h"
#include "base/text/Numbers.h"
#include "base/text/Unicode.h"
#include "engine/logging/LiveLogger.h"
#include "engine/render/textures/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "framework/core/GameParts.h"
#include "framework/states/StateMachine.h"
#include "game/data/application/ApplicationModel.h"
#include "game/data/bridge/TesselBridge.h"
#include "game/data/catalogue/ItemsConfigModel.h"
#include "game/data/events/EventConfig.h"
#include "game/data/events/EventModel.h"
#include "game/data/localization/Localization.h"
#include "game/data/motd/MOTDItemConfig.h"
#include "game/data/motd/MOTDModel.h"
#include "game/data/motd/MOTDType.h"
#include "game/data/store/StoreModel.h"
#include "game/data/store/StoreOffer.h"
#include "game/data/time/DateModel.h"
#include "game/flow/commands/TeamDeploymentCommands.h"
#include "game/flow/events/HubEvents.h"
#include "game/flow/states/ApplicationStateProxyService.h"
#include "game/flow/states/MissionStates.h"
#include "game/flow/states/SoldierStates.h"
#include "game/flow/states/StateContexts.h"
#include "game/flow/states/StateUtils.h"
#include "game/flow/states/StoreStates.h"
#include "game/helpers/ids/StoreCategoryIdHelper.h"
#include "game/helpers/paths/AssetBundlesHelper.h"
#include "game/kit/toolkit/buttons/standard/HB_StandardButton.h"
#include "game/kit/toolkit/text/CustomText.h"
#include "game/online/motd/MOTDService.h"
#include "game/presentation/communicator/CommunicatorCommands.h"
#include "game/ui/motd/MOTDBonusWidget.h"
#include "game/ui/motd/MOTDSelectButtons.h"
#include "game/ui/popups/dialogs/Dialogs.h"
#include "game/ui/shell/ShellViews.h"

namespace Halberd {
namespace {

// Stands in on a tab whose message has no icon of its own type.
constexpr char GENERIC_ICON[] = "UI/Inbox/Icons/HubIconInbox";

/// The store's type of a gacha offer.
constexpr int GACHA_OFFER_TYPE = 3;

// A message can lack its type, so code here asks for the base type through this function instead
// of reading it directly.
MOTDType BaseTypeOf(const MOTDItemConfig& message)
{
    return message.type ? message.type->baseType : MOTDType::UNDEFINED;
}

} // namespace

// The bonuses are the one field not marked as required; the code that hides them just loops over
// the list, so an empty one does no harm.
void MOTDPopup::Describe(TypeBuilder<MOTDPopup>& type)
{
    type.Field("selector", &Self::_selector).Required();
    type.Field("title", &Self::_title).Required();
    type.Field("name", &Self::_name).Required();
    type.Field("typeName", &Self::_typeName).Required();
    type.Field("specialPrice", &Self::_specialPrice).Required();
    type.Field("asset", &Self::_asset).Required();
    type.Field("description", &Self::_description).Required();
    type.Field("actionButton", &Self::_actionButton).Required();
    type.Field("findButton", &Self::_findButton).Required();
    type.Field("readMoreButton", &Self::_readMoreButton).Required();
    type.Field("timer", &Self::_timer).Required();
    type.Field("topTimer", &Self::_topTimer).Required();
    type.Field("leftTimer", &Self::_leftTimer).Required();
    type.Field("bonuses", &Self::_bonuses);
}

void MOTDPopup::Initialize()
{
    Super::Initialize();
    _model = GetTesselModel<MOTDModel>(this);
    _storeModel = GetTesselModel<StoreModel>(this);
    _eventModel = GetTesselModel<EventModel>(this);
    _itemModel = GetModel<ItemsConfigModel>();
    _dateModel = GetTesselModel<DateModel>(this);
    _motdService = GetTesselService<MOTDService>();
    _stateProxyService = GetTesselService<ApplicationStateProxyService>();

    // Bound before the routine starts, because the default selection made in Populate has to reach
    // DoOnSelected.
    _selector->onSelected.Bind({this, &Self::DoOnSelected});
    closed.Add({this, &Self::ResetSingleVisitData});
    _actionButton->InitButton();
    // No title is given here, unlike the other two buttons: the caption belongs to the message,
    // and RefreshButtons sets it at each selection.
    _actionButton->SetState(ButtonStateEnum::CALL_TO_ACTION, {.callback = {this, &Self::DoAction}});
    _actionButton->ChangeState(ButtonStateEnum::CALL_TO_ACTION);
    _findButton->InitButton();
    _findButton->SetState(ButtonStateEnum::NORMAL, {.callback = {this, &Self::OpenFindItemScreen},
                                                    .title = "MOTD_ACTION_FIND"_key.GetReadable(true)});
    _findButton->ChangeState(ButtonStateEnum::NORMAL);
    _readMoreButton->InitButton();
    _readMoreButton->SetState(ButtonStateEnum::NORMAL, {.callback = {this, &Self::HandleReadMoreClick},
                                                        .title = "MOTD_ACTION_READ_MORE"_key.GetReadable(true)});
    _readMoreButton->ChangeState(ButtonStateEnum::NORMAL);
    StartRoutine(PopulateAfterFrame());
}

void MOTDPopup::OnDestroy()
{
    // Once the awaited change has come, OnModelStateChanged has already unbound itself, so just a
    // popup destroyed while still waiting has this left to do.
    if (_isWaitingForMessages && _model) {
        _model->stateChanged.Unbind({this, &Self::OnModelStateChanged});
    }
    // The button states hold callbacks into this popup, so they are cleared before it goes. A
    // handle may be empty by now, hence the check.
    for (HB_StandardButton* button : {_actionButton.Get(), _findButton.Get(), _readMoreButton.Get()}) {
        if (button) {
            button->ClearStates();
        }
    }
    Super::OnDestroy();
}

Task<> MOTDPopup::PopulateAfterFrame()
{
    co_await EndOfFrame();
    // The tabs take their buttons as they start, once the popup is on screen.
    co_await WaitUntil([this] { return _selector->ButtonCount() > 0; }, "the tabs of the messages of the day");
    _title->SetText("MOTD_TITLE"_key.GetReadable(true));
    _specialPrice->SetText("MOTD_SPECIAL_PRICE"_key.GetReadable(true));
    _timer->SetLocalizationKey("MOTD_EXPIRED_IN");
    // Shows what the model already holds, so the player does not look at empty tabs while a
    // request is under way.
    Populate();
    // Opened by hand on a day when it is not due: the messages may have changed since the login.
    if (_motdService->IsExpired()) {
        // The flag and the binding come before the dispatch; a state change raised during the
        // dispatch would otherwise be missed.
        _isWaitingForMessages = true;
        _model->stateChanged.Bind({this, &Self::OnModelStateChanged});
        DispatchTessel(this, MOTDEvent::Get());
    }
}

// Works once per request: it unbinds before populating, so later changes of the model do not
// rebuild the tabs under the player. The state itself is not looked at.
void MOTDPopup::OnModelStateChanged(Tessel::ModelState)
{
    _isWaitingForMessages = false;
    _model->stateChanged.Unbind({this, &Self::OnModelStateChanged});
    Populate();
}

DateTime MOTDPopup::Now(bool isGlobal) const
{
    return _dateModel->GetCurrentDateTime(isGlobal);
}

void MOTDPopup::Populate()
{
    _model->LinkItemsAndConfigs();
    // Takes the current time twice, global and local, since a message's schedule can be in either;
    // RefreshTimer makes the same choice through schedule.global.
    _model->ListMessages([this](const MOTDItemConfig& message) { return _motdService->IsViewable(message); }, Now(true),
                         Now(false));
    // Tab indexes refer to this list until the next Populate.
    _items = _model->messagesDisplayed;
    // Runs over all tabs, not just the filled ones, so tabs left from a longer list are hidden.
    // With four messages, tabs 0 to 3 are filled and the rest switched off.
    for (int index = 0; index < MOTDModel::MAX_DISPLAYED_MESSAGES; ++index) {
        MOTDSelectButton& tab = _selector->Item(index);
        if (!HasIndex(_items, index)) {
            tab.Owner().SetActive(false);
            continue;
        }
        const MOTDItemConfig& message = *At(_items, index);
        const std::string icon = message.HasTypeIcon() ? message.type->icon : GENERIC_ICON;
        const std::string typeName =
            message.HasTypeName() ? Localization::Get(message.type->name) : GetTranslatedName(BaseTypeOf(message));
        tab.Populate(Assets().Load<Sprite>(icon, AssetBundlesHelper::DEFAULT_FALLBACK_IMAGE_PATH),
                     Localization::Get(message.title), typeName);
        tab.Owner().SetActive(true);
    }
    // The old selection may not be in the new list. With an empty list no tab gets selected, so
    // the right side has to be refreshed by hand to hide its parts.
    _selectedItem = nullptr;
    if (_items.empty()) {
        RefreshRightSide();
        return;
    }
    _selector->SelectDefault();
}

void MOTDPopup::DoOnSelected(int index, bool isAutoOpen)
{
    if (!_items.empty() && HasIndex(_items, index)) {
        // Must run while _selectedItem is still the message being left. An automatic selection
        // leaves no message behind, so it reports nothing.
        if (!isAutoOpen) {
            SendExitTrackingEvent(MessageExitReasonsData::MESSAGE_CHANGED);
        }
        _currentMessageAttribution =
            isAutoOpen ? MessageAttributionsData::HUB : MessageAttributionsData::MESSAGE_CONTENT;
        _selectedItem = At(_items, index);
        // The flags go by tab index and last until the popup closes, so going from tab 0 to 1 and
        // back to 0 counts two views, not three.
        if (!At(_viewedItems, index)) {
            _motdService->IncrementViewsCounter(*_selectedItem);
            At(_viewedItems, index) = true;
        }
        _model->messagesVisited.Add(_selectedItem);
        // Arms the exit report for the newly selected message.
        _isTrackEventSent = false;
    }
    RefreshRightSide();
}

// Each of these steps copes with a null selection by hiding its own part.
void MOTDPopup::RefreshRightSide()
{
    RefreshImage();
    RefreshTexts();
    RefreshButtons();
    RefreshTimer();
    // No message of this game announces a bonus.
    for (const Handle<MOTDBonusWidget>& bonus : _bonuses) {
        bonus->Owner().SetActive(false);
    }
}

void MOTDPopup::RefreshImage()
{
    if (!_selectedItem || !_selectedItem->HasImage()) {
        _asset->Owner().SetActive(false);
        return;
    }
    const Ref<Sprite> sprite =
        Assets().Load<Sprite>(_selectedItem->image, AssetBundlesHelper::DEFAULT_FALLBACK_IMAGE_PATH);
    // Reached when not even the fallback image could be loaded; the image is hidden so that the
    // previous message's picture does not stay.
    if (!sprite) {
        LiveLogger::LogWarning("Not able to find image of MOTD " + _selectedItem->title);
        _asset->Owner().SetActive(false);
        return;
    }
    _asset->SetSprite(sprite);
    _asset->Owner().SetActive(true);
    const bool isEnlarged = _selectedItem->HasOffer() || _selectedItem->IsEvent();
    // One image object serves all messages, so the scale is set back to 1 for plain ones;
    // otherwise the enlargement of an offer or event would carry over. The event sent below
    // follows the same choice in both directions.
    const float scale = isEnlarged ? ENLARGED_IMAGE_SCALE : 1;
    _asset->Owner().transform.SetLocalScale({scale, scale, scale});
    Dispatch(SendSingleEventCommand{.eventName = isEnlarged ? "EvMOTDScaleImageOn" : "EvMOTDScaleImageOff",
                                    .isDelayed = true});
}

void MOTDPopup::RefreshTexts()
{
    for (CustomText* text : {_typeName.Get(), _name.Get(), _description.Get()}) {
        text->Owner().SetActive(_selectedItem != nullptr);
    }
    if (!_selectedItem) {
        return;
    }
    const MOTDItemConfig& message = *_selectedItem;
    // Without a name of its own the type shows the general name of its base type in capitals.
    _typeName->SetText(message.HasTypeName() ? Localization::GetReadable(message.type->name, true)
                                             : ReadableText(Unicode::ToUpper(GetTranslatedName(BaseTypeOf(message)))));
    _name->SetText(Localization::GetReadable(message.title));
    _description->SetText(Localization::GetReadable(message.body));
}

void MOTDPopup::RefreshButtons()
{
    const MOTDButtonType buttons = _selectedItem ? GetButtons(BaseTypeOf(*_selectedItem)) : MOTDButtonType::NO_BUTTONS;
    // The base type must allow the button and the message must bring a caption. With no selection
    // the value is NO_BUTTONS, which stops the condition before the null message is read; the link
    // check below relies on the same order.
    const bool hasAction = Contains(buttons, MOTDButtonType::ACTION) && !_selectedItem->baseButtonCaption.empty();
    _actionButton->Owner().SetActive(hasAction);
    if (hasAction) {
        _actionButton->RefreshTitle(Localization::GetReadable(_selectedItem->baseButtonCaption, true));
    }
    _findButton->Owner().SetActive(Contains(buttons, MOTDButtonType::FIND));
    _readMoreButton->Owner().SetActive(Contains(buttons, MOTDButtonType::READ_MORE) &&
                                       !_selectedItem->externalLink.empty());
}

void MOTDPopup::RefreshTimer()
{
    // Comes before the early return, so the timer is also reset when it is about to be hidden.
    _timer->TryResetTime();
    if (!_selectedItem || !_selectedItem->hasTimer) {
        _timer->Owner().SetActive(false);
        _specialPrice->Owner().SetActive(false);
        return;
    }
    const MOTDItemConfig& message = *_selectedItem;
    _timer->Owner().SetParent(message.HasOffer() ? _leftTimer.Get() : _topTimer.Get(), Keep::LOCAL_PLACE);
    _timer->Owner().SetActive(true);
    // The message's own schedule is the starting value; an offer or a known event replaces it
    // below.
    float seconds = message.schedule.GetTimeLeftInSeconds(Now(message.schedule.global));
    const StoreOffer* offer = FindOffer(message);
    if (message.HasOffer()) {
        const std::optional<DateTime> end = offer ? DateTime::TryParse(offer->endDate) : std::nullopt;
        const DateTime now = Now(offer && offer->isTimeZoneGlobal);
        // An offer that is missing, ended or has an unreadable end date gives 0. One ending in 90
        // seconds gives 90.
        seconds = end && *end > now ? static_cast<float>((*end - now).TotalSeconds()) : 0;
    } else if (message.IsEvent()) {
        const std::optional<uint32_t> eventId = Numbers::TryParse<uint32_t>(message.eventId);
        const EventConfig* event = eventId ? _eventModel->idToEventConfig.GetOr(*eventId, nullptr).Get() : nullptr;
        // With an unreadable or unknown event id the schedule's time stays. The inner cast drops
        // fractions of a second: 90.7 becomes 90.
        if (event) {
            const std::optional<DateTime> close = DateTime::TryParse(event->closingTime);
            seconds =
                close ? static_cast<float>(static_cast<int64_t>((*close - Now(event->isTimeZoneGlobal)).TotalSeconds()))
                      : 0;
        }
    }
    // Follows the offer actually found, not the message's claim to have one.
    _specialPrice->Owner().SetActive(offer != nullptr);
    _timer->SetTime(seconds);
    _timer->TryCountdown();
}

// Gives null both for a message without an offer and for an id the store does not list, so callers
// must check. The pointer refers to an object held by the store model; use it at once and do not
// keep it.
const StoreOffer* MOTDPopup::FindOffer(const MOTDItemConfig& message) const
{
    if (!message.HasOffer()) {
        return nullptr;
    }
    const Ref<StoreOffer>* offer = FindFirst(
        _storeModel->offers, [&](const Ref<StoreOffer>& each) { return each->identifier == message.offerId; });
    return offer ? offer->Get() : nullptr;
}

void MOTDPopup::DoAction(int)
{
    if (!_selectedItem) {
        return;
    }
    // Sent before anything closes the popup, so that the click is the reported reason and the
    // later EXIT is dropped.
    SendExitTrackingEvent(MessageExitReasonsData::CLICK_BUTTON);
    const MOTDItemConfig& message = *_selectedItem;
    switch (BaseTypeOf(message)) {
    case MOTDType::NEW_BUNDLE:
    case MOTDType::BUNDLE_SALE:
    case MOTDType::INTEL_SALE:
    case MOTDType::ENERGY_SALE:
    case MOTDType::CURRENCY_SALE: {
        const StoreOffer* offer = FindOffer(message);
        // If the store no longer lists the offer, no screen opens, but the popup still closes.
        if (offer) {
            _storeModel->SetCurrentStoreOffer(const_cast<StoreOffer*>(offer));
            const auto context = New<OfferContentStateContext>(offer->reference);
            // Just a gacha offer outside a currency sale gets the gacha screen. Any other goes to
            // the store, with the category set before the state change: currency for a currency
            // sale, bundles for the rest.
            if (BaseTypeOf(message) != MOTDType::CURRENCY_SALE && static_cast<int>(offer->type) == GACHA_OFFER_TYPE) {
                StateMachine().ChangeState(TypeOf<GachaContentState>(), context);
            } else {
                const bool isCurrency = BaseTypeOf(message) == MOTDType::CURRENCY_SALE;
                _storeModel->SetCurrentStoreCategoryId(isCurrency ? StoreCategoryIdHelper::CURRENCY_ID
                                                                  : StoreCategoryIdHelper::BUNDLES_ID);
                StateMachine().ChangeState(TypeOf<StoreContentState>(), context);
            }
        }
        break;
    }
    case MOTDType::NEW_GAME_MODE:
        try {
            StateMachine().ChangeState(GetApplicationState(message.gameMode));
        } catch (const std::exception& error) {
            LiveLogger::LogError(error.what());
            // A game mode that leads to no state is logged and the popup stays open, as it does
            // for types without an action.
            return;
        }
        break;
    case MOTDType::EVENT:
        // The event is selected first, since the state entered next is about choosing a mission of
        // it.
        Execute(SelectEventCommand{.eventId = Numbers::Parse<uint32_t>(message.eventId)});
        StateMachine().ChangeState<EventMissionChoiceState>();
        break;
    default:
        return;
    }
    Close();
}

void MOTDPopup::OpenFindItemScreen(int)
{
    if (_selectedItem) {
        // A soldier without a known token opens no screen; the popup closes in either case.
        if (const uint32_t* token = _itemModel->tokenIdsBySoldierId.Find(_selectedItem->soldierKey)) {
            _stateProxyService->ChangeState<FindItemState>({.stateData = New<FindItemStateContext>(*token)});
        }
    }
    Close();
}

// Asks for confirmation first, and neither this nor the confirmed opening closes the popup or
// reports an exit.
void MOTDPopup::HandleReadMoreClick(int)
{
    YesNoPopup::Open({{{.title = "EXTERNAL_LINK_OPENING_WARNING_TITLE"_key.GetReadable(),
                        .description = "EXTERNAL_LINK_OPENING_WARNING_MESSAGE"_key.GetReadable(),
                        .confirmButtonTitle = "LABEL_YES"_key.GetReadable()},
                       {this, &Self::OpenExternalLink}},
                      "LABEL_NO"_key.Get()});
}

void MOTDPopup::OpenExternalLink()
{
    // The answer comes later than the click, so the selection is checked again.
    if (_selectedItem) {
        ApplicationModel::OpenURL(_selectedItem->externalLink);
    }
}

void MOTDPopup::SendExitTrackingEvent(const std::string& reason)
{
    if (_isTrackEventSent || !_selectedItem) {
        return;
    }
    const StoreOffer* offer = FindOffer(*_selectedItem);
    // A message without a found offer reports reference 0, and one that is not an event reports no
    // event id.
    _model->motdClosed.Execute(MOTDClosure{
        .offerReference = offer ? offer->reference : 0,
        .eventId = _selectedItem->IsEvent() ? std::optional<std::string>(_selectedItem->eventId) : std::nullopt,
        .attribution = _currentMessageAttribution,
        .exitReason = reason});
    _isTrackEventSent = true;
}

// Unbinds first so that it runs once per popup, then reports before the selection is cleared, as a
// null selection would suppress the report. After a click on the action button the flag is already
// set and EXIT is not sent.
void MOTDPopup::ResetSingleVisitData(Vantor::IPopup&)
{
    closed.RemoveAll(this);
    SendExitTrackingEvent(MessageExitReasonsData::EXIT);
    _viewedItems = {};
    _selectedItem = nullptr;
    _motdService->MOTDClosed();
}

} // namespace Halberd
