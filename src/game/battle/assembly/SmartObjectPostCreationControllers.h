#pragma once

#include "ai/runtime/smart-objects/PostSmartObjectCreationController.h"
#include "base/signals/Signal.h"
#include "game/battle/assembly/CoverSmartObjectComponents.h"

namespace Halberd {

/// Makes a smart object of the arena a cover spot, with the index and the animation that the arena gives it.
class CoverPostSmartObjectCreationController final : public Quillon::PostSmartObjectCreationController
{
    DECLARE_TYPE(CoverPostSmartObjectCreationController, PostSmartObjectCreationController);

public:
    static void Describe(TypeBuilder<CoverPostSmartObjectCreationController>& type);

    int coverIndex = 0;
    CoverAnimationEnum coverAnimationEnum{};

protected:
    void PostInitialization(Quillon::SmartObject& smartObject) override;
};

/// Makes a smart object of the arena a spot in the open. The component stays.
class OutOfCoverPostSmartObjectCreationController final : public Quillon::PostSmartObjectCreationController
{
    DECLARE_TYPE(OutOfCoverPostSmartObjectCreationController, PostSmartObjectCreationController);

public:
    static void Describe(TypeBuilder<OutOfCoverPostSmartObjectCreationController>& type);

    /// Whether soldiers may be deployed there.
    bool allowDeployment = false;

protected:
    void PostInitialization(Quillon::SmartObject& smartObject) override;
};

/// Tells that an ability's smart object exists. The component stays, so that late listeners can ask.
class AbilitiesPostSmartObjectCreationController final : public Quillon::PostSmartObjectCreationController
{
    DECLARE_TYPE(AbilitiesPostSmartObjectCreationController, PostSmartObjectCreationController);

public:
    Signal<> initialized;

    bool initialize() const { return _initialize; }

protected:
    void PostInitialization(Quillon::SmartObject& smartObject) override;

private:
    bool _initialize = false;
};

} // namespace Halberd
