#pragma once

#include "ai/runtime/agents/AbstractModule.h"

namespace Tessel {
class EventDispatcher;
}

namespace Halberd {

class ExtraLife;

/// Registers a soldier's extra lives with the battle, and grants it one of its team's when it is neutralised.
class ExtraLifeModule final : public Quillon::AbstractModule
{
    DECLARE_TYPE(ExtraLifeModule, Quillon::AbstractModule);

public:
    void RegisterExtraLife(const Ref<ExtraLife>& extraLife);

    /// Grants the first usable life of the team, and tags the soldiers that the revival concerns.
    bool TryGetExtraLife();

    /// Withdraws every life that this soldier offers.
    void RemoveAllExtraLife();

    void Initialize(Quillon::Environment& environment) override;

protected:
    void OnDispose() override;

private:
    Handle<Tessel::EventDispatcher> _dispatcher;
};

} // namespace Halberd
