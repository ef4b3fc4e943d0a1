#pragma once

#include "framework/states/StateContextData.h"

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

} // namespace Halberd
