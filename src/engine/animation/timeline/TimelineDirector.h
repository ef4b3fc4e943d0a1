#pragma once

#include "base/object/Event.h"
#include "engine/animation/timeline/Timeline.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Plays a timeline in game time, and tells its clips which scene objects their names stand for. Disabling it stops it.
class TimelineDirector final : public Component
{
    DECLARE_TYPE(TimelineDirector, Component);

public:
    static void Describe(TypeBuilder<TimelineDirector>& type);

    /// Starts from the beginning, stopping a play that is under way.
    void Play();

    /// Both do nothing to a director that is stopped.
    void Pause();
    void Resume();
    void Stop();

    bool IsPlaying() const { return _state == State::PLAYING; }
    float Elapsed() const { return _elapsed; }

    /// The object that `references` lists under the name, or the director's own for an empty one. Else null.
    SceneObject* Resolve(std::string_view reference) const;

    Ref<Timeline> timeline;
    OrderedMap<std::string, Handle<SceneObject>> references;
    bool playOnEnable = true;

    /// The timeline has ended or has been stopped.
    Event<TimelineDirector&> stopped;

private:
    enum class State
    {
        STOPPED,
        PLAYING,
        PAUSED
    };

    /// A clip of the current play.
    struct Cue final : Object
    {
        Ref<TimelineClip> clip;
        Ref<TimelineBehaviour> behaviour;
        bool hasBegun = false;
        bool hasEnded = false;
    };

    void OnEnable() override;
    void OnDisable() override;
    void Advance();
    void Process(Cue& cue, float from, float to);
    static void End(Cue& cue);

    State _state = State::STOPPED;
    float _elapsed = 0.0f;
    float _duration = 0.0f;
    std::vector<Ref<Cue>> _cues;
};

} // namespace Engine
