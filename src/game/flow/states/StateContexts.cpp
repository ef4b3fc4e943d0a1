/*
 * Describes the fields of the contexts and decides when two of them count as equal. Each IsEqualTo
 * here first passes the other context through OfSameClass, which yields a typed pointer or null,
 * then compares chosen fields; null makes the result false. A new field needs a decision in both
 * Describe and IsEqualTo, since some fields are described but left out of the comparison.
 */
#include "game/flow/states/StateContexts.h"

namespace Halberd {

namespace {

/// Null unless `other` is of the context's own class.
template <class Context>
const Context* OfSameClass(const Context& context, const StateContextData* other)
{
    // The qualified call skips virtual dispatch. A plain IsEqualTo would come back to the override
    // that called this helper and recurse without end. The cast relies on this check having
    // passed.
    return context.StateContextData::IsEqualTo(other) ? static_cast<const Context*>(other) : nullptr;
}

} // namespace

void AbstractStoreStateContext::Describe(TypeBuilder<AbstractStoreStateContext>& type)
{
    type.Field("LastVisitedTabIndex", &Self::lastVisitedTabIndex);
    type.Field("ScrollPosition", &Self::scrollPosition);
    type.Field("OfferIndex", &Self::offerIndex);
}

bool AbstractStoreStateContext::IsEqualTo(const StateContextData* other) const
{
    const Self* same = OfSameClass(*this, other);
    // Scroll positions are compared exactly, so two contexts on tab 2 and offer 3 with scroll 0.5
    // and 0.51 are unequal.
    return same && lastVisitedTabIndex == same->lastVisitedTabIndex && scrollPosition == same->scrollPosition &&
           offerIndex == same->offerIndex;
}

void BaseSoldierStateContext::Describe(TypeBuilder<BaseSoldierStateContext>& type)
{
    type.Field("SoldierID", &Self::soldierId);
}

void SoldierSheetStateContext::Describe(TypeBuilder<SoldierSheetStateContext>& type)
{
    type.Field("SlotID", &Self::slotId);
}

bool SoldierSheetStateContext::IsEqualTo(const StateContextData* other) const
{
    const Self* same = OfSameClass(*this, other);
    // soldierId lives in the base class, but OfSameClass does not compare it, so it is checked
    // here. An empty slotId equals another empty one and differs from slot 0.
    return same && slotId == same->slotId && soldierId == same->soldierId;
}

void FindItemStateContext::Describe(TypeBuilder<FindItemStateContext>& type)
{
    type.Field("LastVisitedTabIndex", &Self::lastVisitedTabIndex);
    type.Field("FindItemId", &Self::findItemId);
}

bool FindItemStateContext::IsEqualTo(const StateContextData* other) const
{
    const Self* same = OfSameClass(*this, other);
    // A fresh context has tab -1, so it differs from one for the same item whose tab was set to 2.
    return same && lastVisitedTabIndex == same->lastVisitedTabIndex && findItemId == same->findItemId;
}

void OfferContentStateContext::Describe(TypeBuilder<OfferContentStateContext>& type)
{
    type.Field("OfferReference", &Self::offerReference);
}

bool OfferContentStateContext::IsEqualTo(const StateContextData* other) const
{
    const Self* same = OfSameClass(*this, other);
    return same && offerReference == same->offerReference;
}

void GuildHUBStateContext::Describe(TypeBuilder<GuildHUBStateContext>& type)
{
    type.Field("ForceShowGuildSearch", &Self::forceShowGuildSearch);
}

void BasePickTeamStateContext::Describe(TypeBuilder<BasePickTeamStateContext>& type)
{
    type.Field("LayerIds", &Self::layerIds);
}

void PickTeamOrderPVEStateContext::Describe(TypeBuilder<PickTeamOrderPVEStateContext>& type)
{
    type.Field("CampaignID", &Self::campaignID);
    type.Field("ChapterID", &Self::chapterID);
    type.Field("MissionID", &Self::missionID);
    type.Field("PveFlowTypeInt", &Self::pveFlowTypeInt);
}

bool PickTeamOrderPVEStateContext::IsEqualTo(const StateContextData* other) const
{
    const Self* same = OfSameClass(*this, other);
    // Empty optionals equal each other, so two default-made contexts match, while an empty mission
    // differs from any set one.
    return same && campaignID == same->campaignID && chapterID == same->chapterID && missionID == same->missionID &&
           pveFlowTypeInt == same->pveFlowTypeInt;
}

void PickTeamOrderEventStateContext::Describe(TypeBuilder<PickTeamOrderEventStateContext>& type)
{
    type.Field("EventID", &Self::eventID);
    type.Field("MissionID", &Self::missionID);
    type.Field("OutOfTargetMission", &Self::outOfTargetMission);
}

bool PickTeamOrderEventStateContext::IsEqualTo(const StateContextData* other) const
{
    const Self* same = OfSameClass(*this, other);
    // Event 5, mission 2 still equals the same pair after AddOutOfTargetParam.
    return same && eventID == same->eventID && missionID == same->missionID;
}

void PickTeamOrderGuildEnlistmentStateContext::Describe(TypeBuilder<PickTeamOrderGuildEnlistmentStateContext>& type)
{
    type.Field("MissionIndex", &Self::missionIndex);
}

bool PickTeamOrderGuildEnlistmentStateContext::IsEqualTo(const StateContextData* other) const
{
    const Self* same = OfSameClass(*this, other);
    return same && missionIndex == same->missionIndex;
}

} // namespace Halberd
