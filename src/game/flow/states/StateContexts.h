#pragma once

#include "framework/states/StateContextData.h"

#include <optional>

namespace Halberd {

/// Where the player left a store's list of offers.
class AbstractStoreStateContext : public StateContextData
{
    DECLARE_TYPE(AbstractStoreStateContext, StateContextData);

public:
    static void Describe(TypeBuilder<AbstractStoreStateContext>& type);

    bool IsEqualTo(const StateContextData* other) const override;

    int lastVisitedTabIndex = 0;

    /// 0 to 1, from the left.
    float scrollPosition = 0;

    /// The tile that is in view.
    int offerIndex = 0;

protected:
    AbstractStoreStateContext() = default;
};

class StoreStateContext final : public AbstractStoreStateContext
{
    DECLARE_TYPE(StoreStateContext, AbstractStoreStateContext);
};

class GachaStoreStateContext final : public AbstractStoreStateContext
{
    DECLARE_TYPE(GachaStoreStateContext, AbstractStoreStateContext);
};

/// The base of the contexts that are about one soldier.
class BaseSoldierStateContext : public StateContextData
{
    DECLARE_TYPE(BaseSoldierStateContext, StateContextData);

public:
    static void Describe(TypeBuilder<BaseSoldierStateContext>& type);

    /// 0 for the soldier who was selected last.
    uint32_t soldierId;

protected:
    explicit BaseSoldierStateContext(uint32_t soldierId) : soldierId(soldierId) {}
};

class SoldierSheetStateContext final : public BaseSoldierStateContext
{
    DECLARE_TYPE(SoldierSheetStateContext, BaseSoldierStateContext);

public:
    static void Describe(TypeBuilder<SoldierSheetStateContext>& type);

    explicit SoldierSheetStateContext(uint32_t soldierId = 0) : BaseSoldierStateContext(soldierId) {}

    bool IsFindGearPopupSet() const { return slotId.has_value(); }
    bool IsEqualTo(const StateContextData* other) const override;

    /// The gear slot whose crafting popup opens again when the player comes back from finding an item.
    std::optional<int> slotId;
};

class FindItemStateContext final : public StateContextData
{
    DECLARE_TYPE(FindItemStateContext, StateContextData);

public:
    static constexpr int TAB_INDEX_NOT_SET_VALUE = -1;

    static void Describe(TypeBuilder<FindItemStateContext>& type);

    /// Without an item there is no search. That form lets a save bring the context back.
    explicit FindItemStateContext(uint32_t findItemId = 0) : findItemId(findItemId) {}

    bool IsEqualTo(const StateContextData* other) const override;

    int lastVisitedTabIndex = TAB_INDEX_NOT_SET_VALUE;
    uint32_t findItemId;
};

/// The offer whose content is shown.
class OfferContentStateContext final : public StateContextData
{
    DECLARE_TYPE(OfferContentStateContext, StateContextData);

public:
    static void Describe(TypeBuilder<OfferContentStateContext>& type);

    explicit OfferContentStateContext(uint32_t offerReference = 0) : offerReference(offerReference) {}

    bool IsEqualTo(const StateContextData* other) const override;

    /// 0 for none.
    uint32_t offerReference;
};

/// Any two are equal, so the guild's hub is in the history once.
class GuildHUBStateContext final : public StateContextData
{
    DECLARE_TYPE(GuildHUBStateContext, StateContextData);

public:
    static void Describe(TypeBuilder<GuildHUBStateContext>& type);

    bool forceShowGuildSearch = false;
};

/// The base of the contexts that say which mission a pick-team screen was opened for. The battle flow makes them empty.
class BasePickTeamStateContext : public StateContextData
{
    DECLARE_TYPE(BasePickTeamStateContext, StateContextData);

public:
    static void Describe(TypeBuilder<BasePickTeamStateContext>& type);

    /// The filter layers of the pick-team list. They take no part in equality.
    std::vector<uint32_t> layerIds;
};

/// A campaign mission, and the flow that led to it.
class PickTeamOrderPVEStateContext final : public BasePickTeamStateContext
{
    DECLARE_TYPE(PickTeamOrderPVEStateContext, BasePickTeamStateContext);

public:
    static void Describe(TypeBuilder<PickTeamOrderPVEStateContext>& type);

    PickTeamOrderPVEStateContext() = default;
    PickTeamOrderPVEStateContext(uint32_t campaignId, uint32_t chapterId, uint32_t missionId, int pveFlowTypeInt)
        : campaignID(campaignId), chapterID(chapterId), missionID(missionId), pveFlowTypeInt(pveFlowTypeInt)
    {
    }

    bool IsPVEMissionSet() const { return campaignID && chapterID && missionID && pveFlowTypeInt; }
    bool IsEqualTo(const StateContextData* other) const override;

    std::optional<uint32_t> campaignID;
    std::optional<uint32_t> chapterID;
    std::optional<uint32_t> missionID;

    /// A PveFlowType.
    std::optional<int> pveFlowTypeInt;
};

/// An event mission, and whether it lies past the event's current target.
class PickTeamOrderEventStateContext final : public BasePickTeamStateContext
{
    DECLARE_TYPE(PickTeamOrderEventStateContext, BasePickTeamStateContext);

public:
    static void Describe(TypeBuilder<PickTeamOrderEventStateContext>& type);

    PickTeamOrderEventStateContext() = default;
    PickTeamOrderEventStateContext(uint32_t eventId, uint32_t missionId)
        : eventID(eventId), missionID(missionId), outOfTargetMission(false)
    {
    }

    void AddOutOfTargetParam() { outOfTargetMission = true; }
    bool IsEventMissionSet() const { return eventID && missionID && outOfTargetMission; }

    /// `outOfTargetMission` takes no part.
    bool IsEqualTo(const StateContextData* other) const override;

    std::optional<uint32_t> eventID;
    std::optional<uint32_t> missionID;
    std::optional<bool> outOfTargetMission;
};

/// A mission of a guild assignment, by its index.
class PickTeamOrderGuildEnlistmentStateContext final : public BasePickTeamStateContext
{
    DECLARE_TYPE(PickTeamOrderGuildEnlistmentStateContext, BasePickTeamStateContext);

public:
    static void Describe(TypeBuilder<PickTeamOrderGuildEnlistmentStateContext>& type);

    PickTeamOrderGuildEnlistmentStateContext() = default;
    explicit PickTeamOrderGuildEnlistmentStateContext(int missionIndex) : missionIndex(missionIndex) {}

    bool IsMissionSet() const { return missionIndex.has_value(); }
    bool IsEqualTo(const StateContextData* other) const override;

    std::optional<int> missionIndex;
};

} // namespace Halberd
