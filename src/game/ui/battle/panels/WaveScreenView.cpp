/*
 * Runs the screen between waves from the battle's state. Once the models are there and the motions
 * initialised, each TRANSITIONNING state fills in the texts and plays one of two sequences, the
 * ordinary one or the boss's, the latter with a delayed camera shake. OUTRO switches the panel
 * off. The wave index read from the battle model drives both the numbers shown and the choice of
 * sequence.
 */
#include "game/ui/battle/panels/WaveScreenView.h"

#include "base/containers/Lists.h"
#include "base/text/FormatText.h"
#include "base/text/Unicode.h"
#include "engine/loop/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/text/Text.h"
#include "game/data/arenas/ArenaConfig.h"
#include "game/data/arenas/ArenaModel.h"
#include "game/data/battle-config/BattleConfig.h"
#include "game/data/battle/BattleModel.h"
#include "game/data/cameras/CameraModel.h"
#include "game/data/localization/Localization.h"
#include "game/data/localization/LocalizationKey.h"
#include "game/helpers/ui/CustomColorHelper.h"
#include "game/kit/motion/MotionGroup.h"
#include "game/kit/motion/MotionSequence.h"
#include "game/kit/motion/MotionUIParticles.h"

namespace Halberd {

namespace {

/// The enemies' status of a boss in a wave's list.
constexpr int BOSS_STATUS = 4;

// Pads with a zero: 7 becomes 07, and 12 stays 12.
std::string TwoDigits(int number)
{
    return FormatText("{0:00}", number);
}

} // namespace

void WaveScreenView::Describe(TypeBuilder<WaveScreenView>& type)
{
    type.Field("_waveTransitionPanel", &Self::_waveTransitionPanel).Required();
    type.Field("_waveTransitionText", &Self::_waveTransitionText).Required();
    type.Field("_waveIndex", &Self::_waveIndex).Required();
    type.Field("_previousWaveIndex", &Self::_previousWaveIndex).Required();
    type.Field("_sceneName", &Self::_sceneName).Required();
    type.Field("warningText", &Self::warningText).Required();
    type.Field("bossText", &Self::bossText).Required();
    type.Field("_appearMotionGroup", &Self::_appearMotionGroup);
    type.Field("_indexMotionGroup", &Self::_indexMotionGroup);
    type.Field("_endMotionGroup", &Self::_endMotionGroup);
    type.Field("_bossMotionGroup", &Self::_bossMotionGroup);
    type.Field("_motionSequence", &Self::_motionSequence).Required();
    type.Field("_bossMotionSequence", &Self::_bossMotionSequence).Required();
    type.Field("_particleSystem", &Self::_particleSystem);
}

void WaveScreenView::OnCustomTesselReady()
{
    VantorComplientView::OnCustomTesselReady();
    _battleModel = GetTesselModel<BattleModel>(this);
    _cameraModel = GetModel<CameraModel>();
    _arenaModel = GetTesselModel<ArenaModel>(this);
    _sceneName->SetColor(CustomColorHelper::SUN_YELLOW);
    // Must come before the state is handled below, as that may start a sequence at once.
    InitMotions();
    _battleModel->battleStateChanged.SetBound({this, &Self::OnBattleStateChanged}, true);
    // Applies the state the battle is already in, so that a view made ready in mid-transition
    // shows its screen too.
    OnBattleStateChanged(_battleModel->BattleState());
}

/// A motion plays nothing until it is initialised: without this the band would never fade out and would hide the
/// next wave's fight.
void WaveScreenView::InitMotions()
{
    for (const Handle<MotionGroup>& group :
         {_appearMotionGroup, _indexMotionGroup, _endMotionGroup, _bossMotionGroup}) {
        // The groups and the particles may be left unset, whereas both sequences are Required and
        // are used without a check.
        if (group) {
            group->InitClipCollection();
        }
    }
    _motionSequence->InitClipCollection();
    _bossMotionSequence->InitClipCollection();
    if (_particleSystem) {
        _particleSystem->Init();
    }
}

void WaveScreenView::OnCustomDestroy()
{
    VantorComplientView::OnCustomDestroy();
    // Null if the view is destroyed before OnCustomTesselReady has run.
    if (_battleModel) {
        _battleModel->battleStateChanged.Unbind({this, &Self::OnBattleStateChanged});
    }
}

void WaveScreenView::OnBattleStateChanged(BattleStateType state)
{
    // Other states leave the panel active, and it is the motions that fade it out.
    if (state == BattleStateType::OUTRO) {
        _waveTransitionPanel->SetActive(false);
    } else if (state == BattleStateType::TRANSITIONNING) {
        ShowTransition();
    }
}

void WaveScreenView::ShowTransition()
{
    _waveTransitionPanel->SetActive(true);
    // The placeholder is replaced by nothing, which leaves the bare word; the number has its own
    // text.
    _waveTransitionText->SetText(Unicode::ToUpper(LocalizationKey("WAVE").Replace("{:Quantity}", "")));
    // Counted from 0 and already that of the coming wave, so the same value read as a count from 1
    // is the wave before: index 1 shows 02 as the new wave and 01 as the previous one.
    const int wave = _battleModel->WaveIndex();
    _waveIndex->SetText(TwoDigits(wave + 1));
    _previousWaveIndex->SetText(TwoDigits(wave));
    const Ref<ArenaConfig>& arena = _arenaModel->CurrentArena();
    // An arena with id 3 looks up ARENA_DEFINE_NAME_3; without an arena the name is blank.
    _sceneName->SetText(arena ? Localization::GetReadable("ARENA_DEFINE_NAME_" + std::to_string(arena->id), true) : "");
    warningText->SetText("BATTLE_WARNING"_key.GetReadable());
    bossText->SetText("BATTLE_BOSS"_key.GetReadable());
    if (IsBossWave()) {
        _bossMotionSequence->PlayForward();
        StartRoutine(ShakeLater());
        // Leaves here so that the ordinary sequence does not play over the boss's.
        return;
    }
    _motionSequence->PlayForward();
}

bool WaveScreenView::IsBossWave() const
{
    const Ref<BattleConfig>& config = _battleModel->CurrentConfig();
    // The bounds check comes last because it reads the config, and it guards the indexing below. A
    // wave with no status list counts as an ordinary one.
    if (!config || !config->isBossBattle || !HasIndex(config->statuses, _battleModel->WaveIndex())) {
        return false;
    }
    // One boss among the wave's enemies is enough: statuses of 1, 1 and 4 make a boss wave.
    return Contains(config->statuses[_battleModel->WaveIndex()], BOSS_STATUS);
}

Task<> WaveScreenView::ShakeLater()
{
    // Counted from the start of the boss sequence, since the routine is started right after it.
    co_await Engine::WaitSeconds(SHAKE_DELAY);
    _cameraModel->AddCameraShakeConfig({.intensity = SHAKE_INTENSITY, .duration = SHAKE_DURATION, .loopCount = 2});
}

} // namespace Halberd
