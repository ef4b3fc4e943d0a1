#pragma once

#include "game/controllers/AbstractSortFilterController.h"

namespace Halberd {

class CheckSoldierUpgradeService;
class TutorialModel;

/// Applies the layers and the lock that the player chose to the soldier collection, in the session's sorting.
class FilterPlayerSoldierCollectionController final : public AbstractSortFilterController
{
    DECLARE_TYPE(FilterPlayerSoldierCollectionController, AbstractSortFilterController);

private:
    void Execute() override;
};

/// Sorts the soldier collection, keeping the session's filter.
class SortPlayerSoldierCollectionController final : public AbstractSortFilterController
{
    DECLARE_TYPE(SortPlayerSoldierCollectionController, AbstractSortFilterController);

private:
    void CreationComplete() override;
    void Execute() override;

    Handle<CheckSoldierUpgradeService> _upgradeService;
    Handle<TutorialModel> _tutorialModel;
};

/// Has the soldier's sheet switch only between the soldiers of the current team, in the session's sorting.
class FilterSoldierToUpgradeCollectionController final : public AbstractSortFilterController
{
    DECLARE_TYPE(FilterSoldierToUpgradeCollectionController, AbstractSortFilterController);

private:
    void Execute() override;
};

} // namespace Halberd
