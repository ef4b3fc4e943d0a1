#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Animator;
class Image;
} // namespace Engine

namespace Quillon {
class Environment;
}

namespace Halberd {

class BattleUIPoolObject;

/// The hexagon that flies from a caster to each soldier that its ability buffs or debuffs. Its animations freeze
/// while the battle is paused.
class BuffTravelingIconBehaviour final : public Component
{
    DECLARE_TYPE(BuffTravelingIconBehaviour, Component);

public:
    static constexpr char ONTARGET_BOOL[] = "OnTarget";

    static void Describe(TypeBuilder<BuffTravelingIconBehaviour>& type);

    void Initialize(Quillon::Environment& environment, BattleUIPoolObject& poolObject);
    void OnTarget();

    /// The end of its "Source" and "OnTarget" animations: back to the pool.
    void DisableObject();

    const Handle<Engine::Image>& Icon() const { return _buffIcon; }
    const Handle<Engine::Animator>& GetAnimator() const { return _animator; }
    const std::vector<Handle<Engine::Image>>& IconImages() const { return _iconImages; }

private:
    void OnDestroy() override;
    void OnPaused(Quillon::Environment& environment);
    void OnResumed(Quillon::Environment& environment);
    void Unbind();

    Handle<Engine::Image> _buffIcon;
    Handle<Engine::Animator> _animator;
    std::vector<Handle<Engine::Image>> _iconImages;
    Handle<BattleUIPoolObject> _travelingIcon;
    Handle<Quillon::Environment> _environment;
};

} // namespace Halberd
