#pragma once

#include "engine/scene/Component.h"

namespace Halberd {

/// Plays a soldier's unlock in the 3D scene: the fog closes in and darkens while smoke and dust play, and then opens
/// up again. The scene's own fog is taken when the component starts and put back at the end.
class SoldierUnlock3DBehaviour final : public Component
{
    DECLARE_TYPE(SoldierUnlock3DBehaviour, Component);

public:
    static void Describe(TypeBuilder<SoldierUnlock3DBehaviour>& type);

    /// Starts again from the scene's fog, whatever ran before.
    void startUnlockSequence();
    /// The particles stop emitting, and those alive finish while the fog opens up.
    void endUnlockSequence();
    /// Back to the scene's fog at once, the effects hidden.
    void forceEndUnlockSequence();

private:
    void OnStart() override;
    void OnUpdate() override;

    void CloseIn();
    void OpenUp();
    void SetFog(float startDistance, float endDistance, float darkness) const;
    /// The share of the current phase that has passed, clamped.
    float Progress(float duration);

    float _fogStartDist = 4.5f;
    float _fogEndDist = 6;
    float _fogFadeInDuration = 1;
    float _fogFadeOutDuration = 4;
    float _smokeStartSpeed = 20;
    Handle<SceneObject> _smokeParticle;
    Handle<SceneObject> _dustParticle;

    float _fogOriginalStartDist = 0;
    float _fogOriginalEndDist = 0;
    float _fogOriginalRed = 0;
    float _fogOriginalGreen = 0;
    float _fogOriginalBlue = 0;
    float _startingTime = 0;
    float _elapsedTime = 0;
    bool _isStarting = false;
    bool _isEnding = false;
};

} // namespace Halberd
