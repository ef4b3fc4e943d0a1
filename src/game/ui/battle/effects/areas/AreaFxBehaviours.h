#pragma once

#include "game/ui/battle/effects/OverTimeBehaviours.h"
#include "game/ui/battle/effects/areas/AreaMeshFxBehaviours.h"

namespace Engine {
class ParticleSystem;
class Template;
} // namespace Engine

namespace Halberd {

class BlinkFxComponent;
class FellowTargetPositionXZFxComponent;
class ParticleSystemFxComponent;

/// What the areas on the ground share beside their mesh: a growth when they appear, a blinking over their last moments
/// and a place in the draw order of overlapping areas.
class AreaAnimation
{
public:
    /// Takes the blink component of the area's object when `blinks`, and makes a negative lifetime that of the growth
    /// less a second.
    void Initialize(AbstractAreaFxBehaviour& area, Handle<ScaleOverTimeBehaviour> scale, bool blinks,
                    bool growthSetsLifetime);
    /// Grows the area again, blinks it `blinkLead` seconds before its end and registers its renderer.
    void Reset(AbstractAreaFxBehaviour& area, float blinkLead, int drawPriority);
    void Stop();
    void Pause();
    void Resume();

private:
    Handle<ScaleOverTimeBehaviour> _scale;
    Handle<BlinkFxComponent> _blink;
    Handle<Engine::Renderer> _renderer;
    bool _isRegistered = false;
};

/// How an animated area grows, blinks and sits among the others.
struct AreaLook
{
    /// Blinking leads before the end of an area's life, in seconds.
    static constexpr float SHORT_BLINK = 0.5f;
    static constexpr float LONG_BLINK = 1;
    /// Heal stations lie beneath the other areas.
    static constexpr int HEAL_STATION_PRIORITY = 1;

    bool blinks = true;
    bool growthSetsLifetime = true;
    /// Seconds before the end of its life that the area starts to blink.
    float blinkLead = 0;
    int drawPriority = 0;
};

/// An area of one shape that grows when it appears, blinks over its last moments and keeps its place in the draw order
/// of overlapping areas. It has no type of its own: a class made from it names its shape as its parent.
template <class Derived, class Shape>
class AnimatedAreaFxBehaviour : public Shape
{
public:
    static void Describe(TypeBuilder<Derived>& type)
    {
        type.Field("scaleOverTimeBehaviour", &AnimatedAreaFxBehaviour::_scaleOverTimeBehaviour).Required();
    }

    void Initialize() override
    {
        Shape::Initialize();
        _animation.Initialize(*this, _scaleOverTimeBehaviour, _look.blinks, _look.growthSetsLifetime);
    }

    void Reset() override
    {
        Shape::Reset();
        _animation.Reset(*this, _look.blinkLead, _look.drawPriority);
    }

    void Stop() override
    {
        const Ref<Object> keep = this;
        Shape::Stop();
        _animation.Stop();
    }

    void Pause() override { _animation.Pause(); }
    void Resume() override { _animation.Resume(); }

protected:
    explicit AnimatedAreaFxBehaviour(AreaLook look) : _look(look) {}

private:
    AreaLook _look;
    Handle<ScaleOverTimeBehaviour> _scaleOverTimeBehaviour;
    AreaAnimation _animation;
};

/// A grenade's blast zone. The launch gives [radius]. It never tells `Ended`.
class GrenadeAreaFxBehaviour final
    : public AnimatedAreaFxBehaviour<GrenadeAreaFxBehaviour, AbstractCircleAreaFxBehaviour>
{
    DECLARE_TYPE(GrenadeAreaFxBehaviour, AbstractCircleAreaFxBehaviour);

public:
    GrenadeAreaFxBehaviour()
        : AnimatedAreaFxBehaviour<GrenadeAreaFxBehaviour, AbstractCircleAreaFxBehaviour>(
              {.blinkLead = AreaLook::SHORT_BLINK})
    {
    }
};

/// A heal station's radius, drawn beneath the other areas. The launch gives [radius]. It never tells `Ended`.
class HealStationAreaFxBehaviour final
    : public AnimatedAreaFxBehaviour<HealStationAreaFxBehaviour, AbstractCircleAreaFxBehaviour>
{
    DECLARE_TYPE(HealStationAreaFxBehaviour, AbstractCircleAreaFxBehaviour);

public:
    HealStationAreaFxBehaviour()
        : AnimatedAreaFxBehaviour<HealStationAreaFxBehaviour, AbstractCircleAreaFxBehaviour>(
              {.blinkLead = AreaLook::LONG_BLINK, .drawPriority = AreaLook::HEAL_STATION_PRIORITY})
    {
    }
};

/// A sticky bomb's blast zone, which follows the soldier the bomb sticks to. The launch gives [radius]. It never tells
/// `Ended`.
class StickyBombAreaFxBehaviour final
    : public AnimatedAreaFxBehaviour<StickyBombAreaFxBehaviour, AbstractCircleAreaFxBehaviour>
{
    DECLARE_TYPE(StickyBombAreaFxBehaviour, AbstractCircleAreaFxBehaviour);

public:
    StickyBombAreaFxBehaviour()
        : AnimatedAreaFxBehaviour<StickyBombAreaFxBehaviour, AbstractCircleAreaFxBehaviour>(
              {.blinkLead = AreaLook::LONG_BLINK})
    {
    }

    void Initialize() override;
    void Reset() override;
    void Stop() override;

private:
    Handle<FellowTargetPositionXZFxComponent> _fellowTargetPositionXZFxComponent;
};

/// The cone a cleared path sweeps. The launch gives [radius, angle, target point, apex]. It never tells `Ended`.
class ClearThePathAreaFxBehaviour final
    : public AnimatedAreaFxBehaviour<ClearThePathAreaFxBehaviour, AbstractConeAreaFxBehaviour>
{
    DECLARE_TYPE(ClearThePathAreaFxBehaviour, AbstractConeAreaFxBehaviour);

public:
    ClearThePathAreaFxBehaviour()
        : AnimatedAreaFxBehaviour<ClearThePathAreaFxBehaviour, AbstractConeAreaFxBehaviour>(
              {.blinkLead = AreaLook::SHORT_BLINK})
    {
    }
};

/// The cone of a piercing shot, pointed from its source through its target; it does not blink. The launch gives
/// [radius, angle, target point, apex]. It never tells `Ended`.
class PiercingRoundAreaFxBehaviour final
    : public AnimatedAreaFxBehaviour<PiercingRoundAreaFxBehaviour, AbstractConeAreaFxBehaviour>
{
    DECLARE_TYPE(PiercingRoundAreaFxBehaviour, AbstractConeAreaFxBehaviour);

public:
    PiercingRoundAreaFxBehaviour()
        : AnimatedAreaFxBehaviour<PiercingRoundAreaFxBehaviour, AbstractConeAreaFxBehaviour>({.blinks = false})
    {
    }

    void Reset() override;

    Vector2 dir{0.0f};
};

/// A sentry's field of fire. The launch gives [width, length, offset, direction, centred]. It never tells `Ended`.
class SentryAreaFxBehaviour final
    : public AnimatedAreaFxBehaviour<SentryAreaFxBehaviour, AbstractRectangularAreaFxBehaviour>
{
    DECLARE_TYPE(SentryAreaFxBehaviour, AbstractRectangularAreaFxBehaviour);

public:
    SentryAreaFxBehaviour()
        : AnimatedAreaFxBehaviour<SentryAreaFxBehaviour, AbstractRectangularAreaFxBehaviour>(
              {.growthSetsLifetime = false, .blinkLead = AreaLook::LONG_BLINK})
    {
    }
};

/// The strip an air support strikes. The launch gives [width, length, offset, direction, centred]. It never tells
/// `Ended`.
class AirSupportAreaFxBehaviour final
    : public AnimatedAreaFxBehaviour<AirSupportAreaFxBehaviour, AbstractRectangularAreaFxBehaviour>
{
    DECLARE_TYPE(AirSupportAreaFxBehaviour, AbstractRectangularAreaFxBehaviour);

public:
    AirSupportAreaFxBehaviour()
        : AnimatedAreaFxBehaviour<AirSupportAreaFxBehaviour, AbstractRectangularAreaFxBehaviour>(
              {.growthSetsLifetime = false, .blinkLead = AreaLook::LONG_BLINK})
    {
    }
};

/// Concentric rings of particles flat on the ground, as many as the radius reaches: ring k shows from a radius of
/// k + 2. The launch gives [radius]. It tells `Ended` as it stops.
class QuenrixAreaFxBehaviour final : public AbstractInGameFxBehaviour
{
    DECLARE_TYPE(QuenrixAreaFxBehaviour, AbstractInGameFxBehaviour);

public:
    static constexpr float RADIUS_ORIGIN = 2.0f;
    static constexpr float RADIUS_PER_CIRCLE = 1.0f;

    static void Describe(TypeBuilder<QuenrixAreaFxBehaviour>& type);

    void Initialize() override;
    void Reset() override;
    void Stop() override;
    void Pause() override;
    void Resume() override;

    /// Places the effect again after the listeners of `Reseted` have moved it.
    bool overridePosition = false;
    float radius = 0;

protected:
    void OnUpdate() override {}

private:
    std::vector<Handle<Engine::ParticleSystem>> _circles;
    Handle<ParticleSystemFxComponent> _particleSystemFxComponent;
};

/// Places that an owner and an effect share and both change.
class PositionList final : public Object
{
public:
    std::vector<Vector3> items;
};

/// The strips that join the soldier of a fire-support order to each soldier who assists it, with a marker at every
/// end; they widen a step at each raise of the threshold. It has no lifetime: the order view releases it.
class FireSupportDurationFxBehaviour final : public AbstractAreaFxBehaviour
{
    DECLARE_TYPE(FireSupportDurationFxBehaviour, AbstractAreaFxBehaviour);

public:
    static constexpr char GENERATED_DOUBLE_QUAD_MESH_NAME[] = "GeneratedMultipleQuads";
    /// Half the width of a strip for each step of the threshold.
    static constexpr float WIDTH = 0.25f;
    /// Raised at every reset, over the markers' positions.
    static constexpr float OFFSET_Y = 0.1f;

    static void Describe(TypeBuilder<FireSupportDurationFxBehaviour>& type);

    void Reset() override;
    void Stop() override;
    void Pause() override;
    void Resume() override;
    void InitializeMesh() override;

    Vector3 MainPosition() const { return _mainPosition; }
    void SetMainPosition(Vector3 position);
    /// The list is the caller's: a reset raises its positions in place and a stop empties it.
    const Ref<PositionList>& AssistingPositions() const { return _assistingPositions; }
    void SetAssistingPositions(Ref<PositionList> positions);
    int FireSupportThreshold() const { return _fireSupportThreshold; }
    /// Widens the strips at once.
    void SetFireSupportThreshold(int threshold);

private:
    std::vector<Engine::SceneObject*> Markers() const;

    Ref<Engine::Template> _mainPositionTemplate;
    Ref<Engine::Template> _assistingPositionTemplate;
    Handle<Engine::SceneObject> _mainPositionSceneObject;
    std::vector<Handle<Engine::SceneObject>> _assistingPositionSceneObjects;
    Vector3 _mainPosition{0.0f};
    Ref<PositionList> _assistingPositions = New<PositionList>();
    int _fireSupportThreshold = 0;
};

} // namespace Halberd
