#pragma once

#include "base/types/Type.h"
#include "game/data/tutorial/TutorialConfigV2.h"

namespace Tessel {
class IContextAccessor;
}

namespace Halberd {

/// Tells whether what a chain teaches has happened already, from the models as they are when it is asked. The logic
/// of a condition type is the class named after the type with "Logic" behind it.
class TutorialCondition : public Object
{
    DECLARE_TYPE(TutorialCondition, Object);

public:
    /// A type without a logic gets one that never holds.
    static Ref<TutorialCondition> Construct(const TutorialConditionConfig& record, Tessel::IContextAccessor* context);

    const TutorialConditionConfig& Config() const { return _config; }

    virtual bool CheckCondition() = 0;

protected:
    virtual void Init() {}

    Tessel::IContextAccessor* _contextAccessor = nullptr;

private:
    TutorialConditionConfig _config;
};

/// The logic of a condition type that has none.
class TutorialConditionMock final : public TutorialCondition
{
    DECLARE_TYPE(TutorialConditionMock, TutorialCondition);

public:
    bool CheckCondition() override { return false; }
};

/// The soldier of the record's value is unlocked.
class CheckSoldierUnlockedLogic final : public TutorialCondition
{
    DECLARE_TYPE(CheckSoldierUnlockedLogic, TutorialCondition);

public:
    bool CheckCondition() override;
};

/// The soldier of the record's value is unlocked, and at least at the player's level.
class CheckSoldierTrainedLogic final : public TutorialCondition
{
    DECLARE_TYPE(CheckSoldierTrainedLogic, TutorialCondition);

public:
    bool CheckCondition() override;
};

/// The soldier of the record's value has crafted or equipped gear.
class CheckGearEquippedLogic final : public TutorialCondition
{
    DECLARE_TYPE(CheckGearEquippedLogic, TutorialCondition);

public:
    bool CheckCondition() override;
};

/// The player's last purchase is the offer of the record's value.
class CheckSaleBoughtLogic final : public TutorialCondition
{
    DECLARE_TYPE(CheckSaleBoughtLogic, TutorialCondition);

public:
    bool CheckCondition() override;
};

/// The reward of the objective whose id is the record's text has been collected.
class CheckObjectiveRewardClaimedLogic final : public TutorialCondition
{
    DECLARE_TYPE(CheckObjectiveRewardClaimedLogic, TutorialCondition);

public:
    bool CheckCondition() override;

private:
    void Init() override;

    uint32_t _objectiveId = 0;
};

/// A soldier, whichever, stands on the deployment slot of the record's value.
class CheckSoldierDroppedLogic final : public TutorialCondition
{
    DECLARE_TYPE(CheckSoldierDroppedLogic, TutorialCondition);

public:
    bool CheckCondition() override;
};

/// The application is in the state whose class the record's text names.
class CheckStateReachedLogic final : public TutorialCondition
{
    DECLARE_TYPE(CheckStateReachedLogic, TutorialCondition);

public:
    bool CheckCondition() override;
};

/// The player has reached the level of the record's text.
class CheckPlayerLevelReachedLogic final : public TutorialCondition
{
    DECLARE_TYPE(CheckPlayerLevelReachedLogic, TutorialCondition);

public:
    bool CheckCondition() override;

private:
    void Init() override;

    uint32_t _playerLevel = 0;
};

} // namespace Halberd
