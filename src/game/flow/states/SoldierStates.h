#pragma once

#include "game/flow/states/ScreenState.h"
#include "game/flow/states/StateContexts.h"

namespace Halberd {

/// All soldiers, owned or not.
class SoldierCollectionState final : public ScreenState
{
    DECLARE_TYPE(SoldierCollectionState, ScreenState);

public:
    static void Describe(TypeBuilder<SoldierCollectionState>& type);

    SoldierCollectionState();
};

/// One soldier, and the ways to improve them.
class SoldierSheetState final : public ScreenState
{
    DECLARE_TYPE(SoldierSheetState, ScreenState);

public:
    static void Describe(TypeBuilder<SoldierSheetState>& type);

    SoldierSheetState();

    Ref<SoldierSheetStateContext> GetStateContext() const { return TryGetContext<SoldierSheetStateContext>(); }
};

/// The sheet of a soldier who is about to be unlocked.
class SoldierSheetActivatePopupState final : public ScreenState
{
    DECLARE_TYPE(SoldierSheetActivatePopupState, ScreenState);

public:
    static void Describe(TypeBuilder<SoldierSheetActivatePopupState>& type);

    SoldierSheetActivatePopupState();

    Ref<SoldierSheetStateContext> GetStateContext() const { return TryGetContext<SoldierSheetStateContext>(); }
};

/// A soldier's weapons.
class WeaponChangeState final : public ScreenState
{
    DECLARE_TYPE(WeaponChangeState, ScreenState);

public:
    static void Describe(TypeBuilder<WeaponChangeState>& type);

    WeaponChangeState();
};

/// Presents a soldier for whom the player now has enough tokens.
class NewSoldierAvailableState final : public ScreenState
{
    DECLARE_TYPE(NewSoldierAvailableState, ScreenState);

public:
    NewSoldierAvailableState();
};

/// Where an item can be won or bought.
class FindItemState final : public ScreenState
{
    DECLARE_TYPE(FindItemState, ScreenState);

public:
    static void Describe(TypeBuilder<FindItemState>& type);

    FindItemState();

    Ref<FindItemStateContext> GetStateContext() const { return TryGetContext<FindItemStateContext>(); }
};

} // namespace Halberd
