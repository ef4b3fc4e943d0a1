/*
 * Declares the screens of the store and the gacha as separate final classes over ScreenState, so
 * what groups them is the StoreFeatureState mark and not a common base of their own. Describe is
 * static and works on the type, while the constructor sets up one instance. Four of the classes
 * offer a typed GetStateContext, whose class has to match the one that Describe names.
 */
#pragma once

#include "game/flow/states/ScreenState.h"
#include "game/flow/states/StateContexts.h"

namespace Halberd {

/// The offers, by category.
class StoreState final : public ScreenState
{
    DECLARE_TYPE(StoreState, ScreenState);

public:
    static void Describe(TypeBuilder<StoreState>& type);

    StoreState();

    Ref<StoreStateContext> GetStateContext() const { return TryGetContext<StoreStateContext>(); }
};

/// What one offer holds.
class StoreContentState final : public ScreenState
{
    DECLARE_TYPE(StoreContentState, ScreenState);

public:
    static void Describe(TypeBuilder<StoreContentState>& type);

    StoreContentState();

    // offerReference is 0 in a context that was made without an offer, so check it before use.
    Ref<OfferContentStateContext> GetStateContext() const { return TryGetContext<OfferContentStateContext>(); }
};

/// What a purchase has given.
class OfferPurchasedState final : public ScreenState
{
    DECLARE_TYPE(OfferPurchasedState, ScreenState);

public:
    static void Describe(TypeBuilder<OfferPurchasedState>& type);

    OfferPurchasedState();
};

/// The offers that rotate.
class CyclicStoreState final : public ScreenState
{
    DECLARE_TYPE(CyclicStoreState, ScreenState);

public:
    static void Describe(TypeBuilder<CyclicStoreState>& type);

    CyclicStoreState();
};

/// The gachas on sale.
class GachaStoreState final : public ScreenState
{
    DECLARE_TYPE(GachaStoreState, ScreenState);

public:
    static void Describe(TypeBuilder<GachaStoreState>& type);

    GachaStoreState();

    // Keep this class in step with StateContextProvider::Of in Describe; StoreStateContext is a
    // different type despite its equal fields.
    Ref<GachaStoreStateContext> GetStateContext() const { return TryGetContext<GachaStoreStateContext>(); }
};

/// What one gacha may hold.
class GachaContentState final : public ScreenState
{
    DECLARE_TYPE(GachaContentState, ScreenState);

public:
    static void Describe(TypeBuilder<GachaContentState>& type);

    GachaContentState();

    // The same context class as in StoreContentState, so the context's type alone does not tell an
    // offer from a gacha.
    Ref<OfferContentStateContext> GetStateContext() const { return TryGetContext<OfferContentStateContext>(); }
};

/// A gacha opens.
class GachaSequenceState final : public ScreenState
{
    DECLARE_TYPE(GachaSequenceState, ScreenState);

public:
    static void Describe(TypeBuilder<GachaSequenceState>& type);

    GachaSequenceState();
};

/// Presents a soldier who came out of a gacha.
class GachaSoldierState final : public ScreenState
{
    DECLARE_TYPE(GachaSoldierState, ScreenState);

public:
    static void Describe(TypeBuilder<GachaSoldierState>& type);

    GachaSoldierState();
};

/// All that a gacha has given.
class GachaPurchasedState final : public ScreenState
{
    DECLARE_TYPE(GachaPurchasedState, ScreenState);

public:
    static void Describe(TypeBuilder<GachaPurchasedState>& type);

    GachaPurchasedState();
};

} // namespace Halberd
