#pragma once

#include "base/math/Color.h"
#include "engine/scene/Component.h"

namespace Engine {
class Image;
class Template;
} // namespace Engine

namespace Tessel {
class Timer;
}

namespace Halberd {

/// A life bar of segment images. A drop shows at once and leaves a damage trail that empties after a moment; a rise
/// shows first in the heal colour.
class LifeBarComponent final : public Component
{
    DECLARE_TYPE(LifeBarComponent, Component);

public:
    static void Describe(TypeBuilder<LifeBarComponent>& type);

    /// One segment that stands for the whole life, in the primary colour for the player's team.
    void Setup(int totalLife, bool isPlayerTeam);
    void SetHealth(int health);

    Ref<Engine::Template> LifeBarSegmentTemplate;
    Handle<SceneObject> normalContainer;
    Handle<SceneObject> damageContainer;
    Handle<SceneObject> healContainer;
    /// Seconds the damage trail takes to empty, and waits before it starts.
    float durationOfDamageBarClear = 1;
    float durationBeforeDamageBarClears = 1;
    /// Seconds a rise shows in the heal colour.
    float healDuration = 1;
    Color primaryColor = Color::WHITE;
    Color secondaryColor = Color::WHITE;
    Color healColor = Color::WHITE;
    /// Health that one segment stands for.
    float LIFE_PER_SEGMENT = 50;

private:
    void OnUpdate() override;
    void OnDestroy() override;

    Engine::Image& CreateSegment(SceneObject* container, Color color);
    void Fill(const std::vector<Handle<Engine::Image>>& images, float health) const;
    void OnHealTimerStopped(Tessel::Timer& timer);
    void OnChangeHealthTimerStopped(Tessel::Timer& timer);
    void DisposeTimer(Ref<Tessel::Timer>& timer);

    std::vector<Handle<Engine::Image>> _images;
    std::vector<Handle<Engine::Image>> _damageImages;
    std::vector<Handle<Engine::Image>> _healImages;
    int _currentHealth = 0;
    int _currentDamageHealth = 0;
    int _startDamageLerp = 0;
    float _startDamageLerpTime = 0;
    bool _emptyingDamage = false;
    Ref<Tessel::Timer> _changeHealthTimer;
    Ref<Tessel::Timer> _healTimer;
    /// Share of a segment that the last one stands for; 0 for a whole one.
    float _rest = 0;
};

} // namespace Halberd
