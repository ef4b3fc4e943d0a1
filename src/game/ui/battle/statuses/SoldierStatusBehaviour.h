#pragma once

#include "base/tasks/Task.h"
#include "engine/scene/Component.h"
#include "game/data/stats/StatusKind.h"

#include <array>

namespace Engine {
class Image;
class Sprite;
} // namespace Engine

namespace Halberd {

/// One status that the icon may show.
struct StatusUI
{
    StatusKind type;
    /// None when the kind has no icon.
    Ref<Engine::Sprite> icon;
    float totalTime = 0;
    float elapsedTime = 0;
};

/// The icon of a soldier's most important status, over a gauge that empties as that status runs out.
class SoldierStatusBehaviour final : public Component
{
    DECLARE_TYPE(SoldierStatusBehaviour, Component);

public:
    /// Which status the icon shows first.
    static constexpr std::array<StatusKind, 14> SORTED_STATUS_TYPES = {StatusKind::INVINCIBLE,
                                                                       StatusKind::FEAR,
                                                                       StatusKind::STUN,
                                                                       StatusKind::SILENCE,
                                                                       StatusKind::ROOT,
                                                                       StatusKind::BLIND,
                                                                       StatusKind::HACK,
                                                                       StatusKind::TAUNT,
                                                                       StatusKind::DAZE,
                                                                       StatusKind::WEAKEN,
                                                                       StatusKind::BURN,
                                                                       StatusKind::HEMORRHAGE,
                                                                       StatusKind::SYNCHRONIZED_FIRE,
                                                                       StatusKind::STEALTH};

    static void Describe(TypeBuilder<SoldierStatusBehaviour>& type);

    Task<> AddStatus(StatusKind kind, Ref<Engine::Sprite> sprite);
    /// The gauge starts full again and empties over the given time.
    void SetTime(StatusKind kind, float seconds);
    void RemoveStatus(StatusKind kind);
    void Pause() { _isPaused = true; }
    void Resume() { _isPaused = false; }

    const std::vector<StatusUI>& SortedActiveStatus() const { return _sortedActiveStatus; }

private:
    void OnStart() override;
    void OnUpdate() override;

    void Insert(StatusKind kind, Ref<Engine::Sprite> sprite);
    void ShowFirst();

    Handle<Engine::Image> _icon;
    Handle<Engine::Image> _background;
    /// Highest priority first.
    std::vector<StatusUI> _sortedActiveStatus;
    bool _isPaused = false;
};

} // namespace Halberd
