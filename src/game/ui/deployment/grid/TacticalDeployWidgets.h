#pragma once

#include "base/signals/Signal.h"
#include "game/kit/toolkit/AbstractWidget.h"

namespace Engine {
class Image;
}

namespace Halberd {

class CustomText;
class HB_BaseButton;
class TutorialModel;

/// Pages through the enemy waves of a mission, from 1, and says which one to show.
class TacticalDeploySelectWaveWidget final : public AbstractWidget
{
    DECLARE_TYPE(TacticalDeploySelectWaveWidget, AbstractWidget);

public:
    static void Describe(TypeBuilder<TacticalDeploySelectWaveWidget>& type);

    /// Keeps the wave shown.
    void Init(int waves);

    void NextWaveClickHandler(int);
    void PrevWaveClickHandler(int);
    // Steps of the introduction of the waves, for its animation to call.
    void NextWaveAutoWaveIntro();
    void PrevWaveAutoWaveIntro();
    void LaunchAnimWaveAppear();

    void UpdateButtonStates();
    void UpdateCurrentWaveText();

    int CurrentWave() const { return _currentWave; }

    /// With the wave now shown, from 1.
    Signal<int> onWaveChanged;

private:
    void OnCreate() override;
    void OnDestroy() override;
    bool StepWave(int step);
    void SendUIEvent(std::string name) const;

    Handle<HB_BaseButton> _nextWaveButton;
    Handle<HB_BaseButton> _prevWaveButton;
    Handle<SceneObject> _glowWaves;
    Handle<CustomText> _currentWaveText;
    int _currentWave = 1;
    int _maxWaves = 0;
};

/// The portrait that follows the finger while a soldier is dragged on the grid.
class TacticalDeploySoldierPointerWidget final : public AbstractWidget
{
    DECLARE_TYPE(TacticalDeploySoldierPointerWidget, AbstractWidget);

public:
    static void Describe(TypeBuilder<TacticalDeploySoldierPointerWidget>& type);

    void SetPointer(const Image& portrait);
    void FollowPointer();
    /// Does nothing while the pointer is hidden.
    void DisablePointer();

private:
    void OnUpdate() override;
    /// Asks the model each time: the pointer is created hidden, so it is first created by the drag it reports.
    static bool IsDragTutorialRunning();

    Handle<Image> _soldierPortrait;
};

} // namespace Halberd
