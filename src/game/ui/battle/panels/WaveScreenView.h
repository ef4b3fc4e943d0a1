#pragma once

#include "base/tasks/Task.h"
#include "game/data/battle/BattleStateType.h"
#include "game/net/bridge/VantorComplientView.h"

namespace Engine {
class Text;
}

namespace Halberd {

class ArenaModel;
class BattleModel;
class CameraModel;
class MotionGroup;
class MotionSequence;
class MotionUIParticles;

/// The screen between two waves: the wave to come after the one fought, the arena's name and a warning, and for the
/// boss's wave of a boss battle its own sequence with a camera shake.
class WaveScreenView final : public VantorComplientView
{
    DECLARE_TYPE(WaveScreenView, VantorComplientView);

public:
    /// Seconds, and the shake's strength.
    static constexpr float SHAKE_DELAY = 1.4f;
    static constexpr float SHAKE_INTENSITY = 0.4f;
    static constexpr float SHAKE_DURATION = 0.3f;

    static void Describe(TypeBuilder<WaveScreenView>& type);

private:
    void OnCustomTesselReady() override;
    void OnCustomDestroy() override;
    void OnBattleStateChanged(BattleStateType state);
    void InitMotions();
    void ShowTransition();
    bool IsBossWave() const;
    Task<> ShakeLater();

    Handle<SceneObject> _waveTransitionPanel;
    Handle<Engine::Text> _waveTransitionText;
    Handle<Engine::Text> _waveIndex;
    Handle<Engine::Text> _previousWaveIndex;
    Handle<Engine::Text> _sceneName;
    Handle<Engine::Text> warningText;
    Handle<Engine::Text> bossText;
    Handle<MotionGroup> _appearMotionGroup;
    Handle<MotionGroup> _indexMotionGroup;
    Handle<MotionGroup> _endMotionGroup;
    Handle<MotionGroup> _bossMotionGroup;
    Handle<MotionSequence> _motionSequence;
    Handle<MotionSequence> _bossMotionSequence;
    Handle<MotionUIParticles> _particleSystem;

    Handle<BattleModel> _battleModel;
    Handle<CameraModel> _cameraModel;
    Handle<ArenaModel> _arenaModel;
};

} // namespace Halberd
