#pragma once

#include "base/tasks/Task.h"
#include "game/presentation/communicator/Receiver.h"

namespace Halberd {

/// The spaces of the target and of the moved object.
enum class MoveType
{
    MOVE_3D_3D,
    MOVE_CANVAS_CANVAS,
    MOVE_3D_CANVAS,
    MOVE_CANVAS_3D,
};
ENUM_NAMES(MoveType, MOVE_3D_3D, MOVE_CANVAS_CANVAS, MOVE_3D_CANVAS, MOVE_CANVAS_3D)

/// Sends an object to a target, or through several. The journey runs on the moved object's first script, so that a new
/// one cancels it, whichever mover began it.
class MoveOnEvent final : public WiredReceiver
{
    DECLARE_TYPE(MoveOnEvent, WiredReceiver);

public:
    static void Describe(TypeBuilder<MoveOnEvent>& type);

    void Receive(const std::string& eventName, SceneObject* target) override;

private:
    void OnStart() override;
    Settings EventSettings() override { return {&_inEventDoMove}; }

    Task<> GotoMono();
    Task<> GotoMulti();
    Vector3 DestinationOf(const SceneObject& target) const;
    bool IsWithinOneStep(Vector3 destination) const;
    void AnnounceLeg(Vector3 destination) const;
    bool StepTowards(Vector3 destination) const;

    std::string _inEventDoMove;
    std::string _targetObjectPath;
    Handle<SceneObject> _targetObject;
    std::vector<Handle<SceneObject>> _targetObjects;
    Handle<SceneObject> _toMove;
    MoveType _type = MoveType::MOVE_3D_3D;
    Vector3 _offset;
    bool _doMoving = false;
    bool _teleportOnStart = false;
    float _movingSpeed = 1;
    std::string _outEventStartMovingL;
    std::string _outEventStartMovingR;
    std::string _outEventStopMoving;
    float _canvasScaleMultiplicator = 1.39f;
};

} // namespace Halberd
