/*
 * Gathers prompt offers from the store's adverts and from a command, keeps them in the prompt
 * model, and shows at most one of them as a popup after a change of application state. A change
 * starts a routine that waits one frame, picks a consumer by the new state's type, takes an offer
 * through it and hands that offer to ProcessOffer, which resolves the store offers behind its
 * prompts before a popup opens. State changes are ignored until OnTesselReady has set the models,
 * and no prompt routine starts before the first TapToPlayState has loaded the adverts.
 */
#include "game/meta/prompts/PromptService.h"

#include "base/containers/Lists.h"
#include "base/tasks/Waits.h"
#include "engine/logging/LiveLogger.h"
#include "framework/core/Routiner.h"
#include "framework/states/StateController.h"
#include "framework/states/StateMachine.h"
#include "game/data/application/TesselStateModel.h"
#include "game/data/bridge/TesselBridge.h"
#include "game/data/loot/LootTablesConfigModel.h"
#include "game/data/prompts/PromptModel.h"
#include "game/data/store/IAPModel.h"
#include "game/data/store/PromptOffer.h"
#include "game/data/store/StoreModel.h"
#include "game/data/time/DateModel.h"
#include "game/data/tutorial/TutorialModel.h"
#include "game/flow/states/BattleStates.h"
#include "game/flow/states/GuildStates.h"
#include "game/flow/states/HubStates.h"
#include "game/flow/states/MissionStates.h"
#include "game/flow/states/SoldierStates.h"
#include "game/flow/states/StartupStates.h"
#include "game/flow/states/StateMarks.h"
#include "game/flow/states/StoreStates.h"
#include "game/presentation/registries/PopupByName.h"

#include <fmt/format.h>

namespace Halberd {
namespace {

// Types without a popup of their own, later additions to the enum included, get the basic one.
std::string_view PopupOf(PromptTypeEnum type)
{
    switch (type) {
    case PromptTypeEnum::ADVANCED:
        return "AdvancedPromptPopup";
    case PromptTypeEnum::DOUBLE:
        return "DoublePromptPopup";
    default:
        return "BasicPromptPopup";
    }
}

} // namespace

PromptService::PromptService() : _lootTableModel(GetModel<LootTablesConfigModel>())
{
    BindCommand(&PromptService::CheckAdHocAdverts);
    BindCommand(&PromptService::ProduceNewOfferHandler);
    // The keys are addresses of type objects, so a lookup matches the exact type: a state derived
    // from a listed one is not found through its base.
    _consumers = {
        {&TypeOf<HUBState>(), &PromptService::ConsumeHubOffer},
        {&TypeOf<SoldierSheetState>(), &PromptService::ConsumeSoldierSheetOffer},
        {&TypeOf<DailyCampaignChoiceState>(), &PromptService::ConsumeCampaignSelectScreenOffer},
        {&TypeOf<EventCampaignChoiceState>(), &PromptService::ConsumeCampaignSelectScreenOffer},
        {&TypeOf<PVECampaignChoiceState>(), &PromptService::ConsumeCampaignSelectScreenOffer},
        {&TypeOf<StoreState>(), &PromptService::ConsumeStoreOffer},
        {&TypeOf<GachaStoreState>(), &PromptService::ConsumeGachaOffer},
        {&TypeOf<GuildHUBState>(), &PromptService::ConsumeDefaultOffer},
        {&TypeOf<PVEMissionChoiceState>(), &PromptService::ConsumeDefaultOffer},
        {&TypeOf<RewardBattlePVEState>(), &PromptService::ConsumeNoOffer},
        {&TypeOf<RewardBattlePVPState>(), &PromptService::ConsumeNoOffer},
        {&TypeOf<RewardBattleEventState>(), &PromptService::ConsumeNoOffer},
        {&TypeOf<RewardBattleGuildEnlistmentState>(), &PromptService::ConsumeNoOffer},
        {&TypeOf<RewardBattleGuildPVPState>(), &PromptService::ConsumeNoOffer},
        {&TypeOf<NetworkConnectionState>(), &PromptService::ConsumeNoOffer},
    };
    // These are compared with the state being left, not the one entered. Going from
    // RewardBattlePVPState to HUBState starts no prompt routine, while the next change, out of
    // HUBState, can start one.
    _skippableStates = {&TypeOf<RewardBattlePVEState>(), &TypeOf<RewardBattlePVPState>(),
                        &TypeOf<RewardBattleEventState>(), &TypeOf<RewardBattleGuildEnlistmentState>(),
                        &TypeOf<RewardBattleGuildPVPState>()};
    GetModel<TesselStateModel>()->tesselReady.Bind({this, &PromptService::OnTesselReady});
    StateMachine().onStateChanged.Add({this, &PromptService::ApplicationStateChanged});
}

void PromptService::DiscardOffer(const PromptOffer& offer)
{
    _promptModel->DeleteDeferredOffer(offer);
}

void PromptService::OnReset()
{
    // A reset can come before OnTesselReady, when there is no model to save yet.
    if (_promptModel) {
        _promptModel->SavePromptOffers();
    }
}

void PromptService::OnTesselReady()
{
    _promptModel = GetTesselModel<PromptModel>(this);
    _storeModel = GetTesselModel<StoreModel>(this);
    _dateModel = GetTesselModel<DateModel>(this);
}

void PromptService::ApplicationStateChanged(StateController*, StateController& to)
{
    if (!_promptModel) {
        return;
    }
    // Runs on the first entry only. The flag is raised before the test below, so this same change
    // already counts as ready; adverts that arrive later are read through the command.
    if (to.Is<TapToPlayState>() && !_isReady) {
        CheckAdHocAdverts({});
        _isReady = true;
    }
    const bool isSkipped = Contains(_skippableStates, _previousState) || _tutorialModel->IsTutorialRunning();
    if (!isSkipped && _isReady) {
        // The routine gets the type, not the controller, so it does not depend on the controller
        // still existing a frame later.
        RoutineManager::StartRoutine(PostponePromptProcess(&to.GetType()));
    }
    // Recorded last, because the test above needs the state being left.
    _previousState = &to.GetType();
}

// The mark wins over the table, so a marked state gets the default consumer even if it is also
// listed. A null result makes PostponePromptProcess end without asking the prompt model.
PromptService::Consumer PromptService::FindConsumer(const TypeInfo& state) const
{
    // The team's deployment is the battle's state, which marks it.
    if (state.FindMark<TeamDeploymentFeatureState>()) {
        return &PromptService::ConsumeDefaultOffer;
    }
    return _consumers.GetOr(&state, nullptr);
}

Task<> PromptService::PostponePromptProcess(const TypeInfo* state)
{
    co_await NextFrame();
    // Tested again, since a tutorial may have started during the awaited frame.
    if (_tutorialModel->IsTutorialRunning()) {
        co_return;
    }
    const Consumer consumer = FindConsumer(*state);
    if (!consumer) {
        co_return;
    }
    Consumed consumed = (this->*consumer)();
    // ConsumeNoOffer leaves the flag false, so a reward screen ends here with no offer instead of
    // taking one that belongs to no place.
    if (!consumed.offer && consumed.fallsBackToNoLocation) {
        consumed.offer = _promptModel->ConsumeNolocOffer();
    }
    if (consumed.offer) {
        ProcessOffer(consumed.offer);
    }
}

void PromptService::CheckAdHocAdverts(const CheckAdhocAdvertsCommand&)
{
    // Loops over a copy, because ProduceNewOffer can add offers to the store model while the loop
    // runs.
    for (const Ref<PromptOffer>& offer : std::vector(_storeModel->adHocAdvert)) {
        try {
            offer->Initialize(*GetModel<IAPModel>(), *_storeModel, *_lootTableModel);
        } catch (const std::exception& exception) {
            // One advert that cannot be initialized is logged and skipped, so those after it still
            // load.
            LiveLogger::LogError(fmt::format("Invalid promptOffer[{0}]", offer->title), exception);
            continue;
        }
        ProduceNewOffer(offer);
    }
}

void PromptService::ProduceNewOffer(const Ref<PromptOffer>& offer)
{
    if (!offer) {
        return;
    }
    // Store offers carried by the prompts are registered first, so that ProcessOffer can find them
    // by reference later. The lookup keeps one that is already known from being added twice.
    for (const AdHocPrompt& prompt : offer->GetAttachedPrompts()) {
        if (prompt.Offer() && !_storeModel->FindOfferByReference(prompt.cachedOfferReference)) {
            _storeModel->AddAdHocOffer(prompt.Offer());
        }
    }
    _promptModel->AddOffer(offer);
    _promptModel->SavePromptOffers();
}

void PromptService::ProcessOffer(const Ref<PromptOffer>& offer)
{
    // This list is a local copy. A prompt repaired below must be written back at its own index
    // with SetAttachedPrompt, or the offer would keep the unresolved one.
    std::vector<AdHocPrompt> prompts = offer->GetAttachedPrompts();
    for (int index = 0; index < Count(prompts); ++index) {
        AdHocPrompt& prompt = prompts[static_cast<std::size_t>(index)];
        if (prompt.IsPromptValid()) {
            continue;
        }
        if (const Ref<StoreOffer> storeOffer = _storeModel->FindOfferByReference(prompt.cachedOfferReference)) {
            prompt.SetOffer(storeOffer);
            offer->SetAttachedPrompt(prompt, index);
        } else {
            LiveLogger::LogWarning(fmt::format("Did not found the offer {0} in the prompt {1}. Offer may be already "
                                               "expired on server",
                                               prompt.cachedOfferReference, offer->name));
        }
    }
    // All or nothing: if one of three prompts stays unresolved, no popup opens and the appear
    // count is untouched. An offer without prompts passes this test, but then counts as
    // unavailable below and shows nothing either.
    if (!std::ranges::all_of(prompts, &AdHocPrompt::IsPromptValid)) {
        return;
    }

    _promptModel->currentOffer = offer;
    offer->IncrementAppearCount();
    if (AreAllOffersUnavailable(*offer)) {
        LiveLogger::LogWarning("Cannot show prompts as they are out of stock of expired.");
    } else {
        // Only an offer with something to show is queued again; one whose store offers are all
        // expired or sold out is not put back here.
        if (offer->CanAppearAgain()) {
            ProduceNewOffer(offer);
        }
        ShowPopupByName(PopupOf(offer->GetOfferType()));
    }
    _promptModel->SavePromptOffers();
}

// One available store offer is enough for false: with one expired and one in stock, the popup
// still opens. Offer() is dereferenced for the prompts, so call this only after ProcessOffer's
// validity test.
bool PromptService::AreAllOffersUnavailable(const PromptOffer& offer) const
{
    return std::ranges::all_of(offer.GetAttachedPrompts(), [&](const AdHocPrompt& prompt) {
        return prompt.Offer()->IsExpired(*_dateModel) || prompt.Offer()->IsOutOfStock();
    });
}

PromptService::Consumed PromptService::ConsumeHubOffer()
{
    return {.offer = _promptModel->ConsumeMainHubOffer(), .fallsBackToNoLocation = true};
}

PromptService::Consumed PromptService::ConsumeSoldierSheetOffer()
{
    return {.offer = _promptModel->ConsumeSoldierSheetOffer(), .fallsBackToNoLocation = true};
}

PromptService::Consumed PromptService::ConsumeCampaignSelectScreenOffer()
{
    return {.offer = _promptModel->ConsumeCampaignSelectScreenOffer(), .fallsBackToNoLocation = true};
}

PromptService::Consumed PromptService::ConsumeStoreOffer()
{
    return {.offer = _promptModel->ConsumeStoreOffer(), .fallsBackToNoLocation = true};
}

PromptService::Consumed PromptService::ConsumeGachaOffer()
{
    return {.offer = _promptModel->ConsumeGachaOffer(), .fallsBackToNoLocation = true};
}

// The flag stays false, as the offer already comes from the list that the fallback would ask.
PromptService::Consumed PromptService::ConsumeDefaultOffer()
{
    return {.offer = _promptModel->ConsumeNolocOffer()};
}

} // namespace Halberd
