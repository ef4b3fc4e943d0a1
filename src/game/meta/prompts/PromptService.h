#pragma once

#include "base/tasks/Task.h"
#include "framework/game/Service.h"
#include "game/data/tutorial/TutorialModel.h"
#include "game/meta/prompts/PromptCommands.h"

namespace Vantor {
class StateController;
}

namespace Halberd {

class DateModel;
class LootTablesConfigModel;
class PromptModel;
class StoreModel;

/// Feeds the server's prompt offers into the prompt model and, one frame after each change of application state,
/// shows the next prompt that may appear at the new state's place.
class PromptService final : public Service
{
    DECLARE_TYPE(PromptService, Service);

public:
    PromptService();

    /// Takes the prompt out of those kept for later sessions.
    void DiscardOffer(const PromptOffer& offer);

private:
    /// The next prompt of one place that may show now, and whether the prompts of no place may stand in.
    struct Consumed
    {
        Ref<PromptOffer> offer;
        bool fallsBackToNoLocation = false;
    };
    using Consumer = Consumed (PromptService::*)();

    void OnReset() override;
    void OnTesselReady();
    void ApplicationStateChanged(StateController* from, StateController& to);
    Task<> PostponePromptProcess(const TypeInfo* state);
    /// Null for a state that shows no prompts.
    Consumer FindConsumer(const TypeInfo& state) const;

    void CheckAdHocAdverts(const CheckAdhocAdvertsCommand& command);
    void ProduceNewOfferHandler(const ProduceNewOfferCommand& command) { ProduceNewOffer(command.promptOffer); }
    void ProduceNewOffer(const Ref<PromptOffer>& offer);
    void ProcessOffer(const Ref<PromptOffer>& offer);
    bool AreAllOffersUnavailable(const PromptOffer& offer) const;

    Consumed ConsumeHubOffer();
    Consumed ConsumeSoldierSheetOffer();
    Consumed ConsumeCampaignSelectScreenOffer();
    Consumed ConsumeStoreOffer();
    Consumed ConsumeGachaOffer();
    Consumed ConsumeDefaultOffer();
    Consumed ConsumeNoOffer() { return {}; }

    OrderedMap<const TypeInfo*, Consumer> _consumers;
    std::vector<const TypeInfo*> _skippableStates;
    bool _isReady = false;
    const TypeInfo* _previousState = nullptr;

    Handle<PromptModel> _promptModel;
    Handle<StoreModel> _storeModel;
    Handle<LootTablesConfigModel> _lootTableModel;
    Handle<TutorialModel> _tutorialModel = GetModel<TutorialModel>();
    Handle<DateModel> _dateModel;
};

} // namespace Halberd
