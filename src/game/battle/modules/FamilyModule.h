#pragma once

#include "ai/runtime/agents/AbstractModule.h"
#include "ai/runtime/agents/AgentId.h"

namespace Halberd {

/// Links a deployed agent, such as a turret, to the soldier that deployed it, which is credited with its deeds.
class FamilyModule final : public Quillon::AbstractModule
{
    DECLARE_TYPE(FamilyModule, Quillon::AbstractModule);

public:
    static constexpr Quillon::AgentId NO_PARENT = 0xFFFFFFFF;

    Signal<FamilyModule&> parentChanged;

    const Handle<Quillon::Agent>& Parent() const { return _parent; }

    /// Nothing when the parent has the same id already.
    void SetParent(Quillon::Agent& parent);

    /// Kept by Reset.
    Quillon::AgentId ParentId() const { return _parentId; }
    bool HasParent() const { return _parentId != NO_PARENT; }

    void Reset() override;

protected:
    void OnDispose() override;

private:
    Quillon::AgentId _parentId = NO_PARENT;
    Handle<Quillon::Agent> _parent;
};

} // namespace Halberd
