#pragma once

#include "ai/runtime/agents/AbstractModule.h"
#include "base/math/Bounds.h"

namespace Engine {
class Camera;
}

namespace Quillon {

/// The box by which the player touches an agent.
class Contact final : public Object
{
    DECLARE_TYPE(Contact, Object);

public:
    /// How far a release may lie from its press and still be a click.
    uint32_t numPixelToClick = 2;
    /// From the agent to the box's centre, along the world's axes.
    Vector3 offset;
    /// The box's size.
    Vector3 scale = Math::ONE;
    /// The box's centre must be closer than this to the main camera.
    float clickableDistance = 10.0f;

    static void Describe(TypeBuilder<Contact>& type);
};

/// Makes an agent with a body module touchable while its box is in the click zone: near the main camera and in its
/// view.
class TouchModule : public AbstractModule
{
    DECLARE_TYPE(TouchModule, AbstractModule);

public:
    const Ref<Contact> contact;

    Signal<Agent&> touchDown;
    /// For a release on the box, wherever the press was.
    Signal<Agent&> touchUp;
    Signal<Agent&> touchClick;
    Signal<TouchModule&> enterClickZone;
    Signal<TouchModule&> exitClickZone;

    explicit TouchModule(Ref<Contact> settings) : contact(std::move(settings)) {}

    /// Puts the box at the body module's origin. That of an agent with a locomotion module follows it by itself.
    void ComputeBounds();
    void SkipNextFrame() { _skipNextFrame = true; }

    /// Has the next frame in the click zone raise enterClickZone again.
    void ForceClickAreaComputation() { _insideClickZone = false; }

    void Initialize(Environment& environment) override;
    void Update(Environment& environment) override;
    void Reset() override;

    /// Takes effect once the box is out of the click zone.
    void Pause() override;
    void Resume() override;

protected:
    void OnDispose() override { Reset(); }

private:
    void ModuleAddedHandler(Agent& agent, AbstractModule& module);
    void StartWithBody();
    bool IsInClickZone(const Camera& camera) const;
    void LeaveClickZone();
    void ReadTouch(const Camera& camera, Agent& agent);

    Handle<Environment> _environment;
    Bounds _bounds;
    /// Where the last press was, in pixels.
    Vector2 _touchPosition;
    bool _insideClickZone = false;
    bool _toPause = false;
    bool _skipNextFrame = false;
};

} // namespace Quillon
