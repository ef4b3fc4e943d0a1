#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Animator;
class Image;
} // namespace Engine

namespace Halberd {

class SoldierBuffDebuffBehaviour;

/// One stat change over a soldier: its stat's icon, with a fill that drains over a timed change's duration, or a
/// backing that darkens with each identical permanent change merged into it.
class BuffStackBehaviour final : public Component
{
    DECLARE_TYPE(BuffStackBehaviour, Component);

public:
    static void Describe(TypeBuilder<BuffStackBehaviour>& type);

    void Initialize(SoldierBuffDebuffBehaviour& owner, bool isSecondary);
    void SetDuration(float seconds);

    /// The end of its removal animation: back to its row's free stacks.
    void DisableObject();

    const Handle<Engine::Image>& PermanentIcon() const { return _buffIconPermanent; }
    const Handle<Engine::Image>& FillIcon() const { return _buffIconFill; }
    const Handle<Engine::Image>& StatIcon() const { return _statIcon; }
    const Handle<Engine::Animator>& GetAnimator() const { return _animator; }
    const std::vector<Handle<Engine::Image>>& IconImages() const { return _iconImages; }

    /// Which row's free stacks it returns to.
    bool linkToSecondaryQueue = false;

    /// The changes that it shows: several only for merged permanent ones.
    int ownerCount = 0;
    float duration = 0;
    float currentDuration = 0;

private:
    void OnUpdate() override;

    Handle<Engine::Image> _buffIconPermanent;
    Handle<Engine::Image> _buffIconFill;
    Handle<Engine::Image> _statIcon;
    Handle<Engine::Animator> _animator;
    std::vector<Handle<Engine::Image>> _iconImages;
    Handle<SoldierBuffDebuffBehaviour> _buffDebuffBehaviour;
};

} // namespace Halberd
