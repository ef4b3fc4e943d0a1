#pragma once

#include "base/containers/OrderedMap.h"
#include "game/data/cinematics/CinematicConfig.h"
#include "game/net/bridge/VantorComplientView.h"

#include <array>

namespace Quillon {
class StateMachineWatcher;
}

namespace Engine {
class Animator;
struct AnimatorStateInfo;
} // namespace Engine

namespace Halberd {

class ArenaConfigModel;
class BattleCinematicService;
class BattleSoldiersModel;
class CinematicAnimationClipLibrary;
class RenderSettingsModel;
class SoldierAgent;

/// The squad's arrival in the arena on the first wave: animated props, as a rule a vehicle, play their cinematic with
/// the player's soldiers at their spawn points, each soldier on its own clips for its body, while the static props
/// stand around, the enemies are unseen and the fog keeps back. The end of the vehicle's animation is reported; when
/// the battle stops the intro, at its end or on a skip, the soldiers are back on their deployment places, standing.
class SoldierIntroCinematicView final : public VantorComplientView
{
    DECLARE_TYPE(SoldierIntroCinematicView, VantorComplientView);

public:
    static constexpr char ANIMATION_CONFIG_FOLDER[] = "Configs/";
    static constexpr char TEMPLATES_FOLDER[] = "Templates/Cinematics/";
    static constexpr char BUNDLE_NAME[] = "cinematic_assets";
    /// World units added to the fog's end distance.
    static constexpr float FOG_DIST_ADDED_DURING_CINEMATIC = 200.0f;
    static constexpr std::array<const char*, 2> CINEMATIC_ANIMATIONS{"Soldier_Cinematic_Idle",
                                                                     "Soldier_Cinematic_Action"};
    static constexpr Vector3 EULER_FLIP{0, 180, 0};
    static constexpr Vector3 EULER_ZERO{0, 0, 0};

    static void Describe(TypeBuilder<SoldierIntroCinematicView>& type);

    SoldierIntroCinematicView();
    ~SoldierIntroCinematicView() override;

    bool IsPlaying() const { return _isPlaying; }

    /// Parent of the animated props.
    Handle<SceneObject> _cinematicRoot;

private:
    void OnCustomTesselReady() override;
    void OnCustomDestroy() override;

    void CinematicSelectedHandler(const ArenaCinematicInfo& info);
    void VehiculeStateUpdate(Engine::Animator& stateMachine, const Engine::AnimatorStateInfo& stateInfo);
    void StopCinematic(uint32_t cinematicKey);
    void CreateProps(uint32_t key, const CinematicConfig& config);
    void PlaceSoldiers(uint32_t key, const CinematicAnimationClipLibrary* library);
    std::vector<Ref<SoldierAgent>> GetCinematicSoldiers() const;
    std::vector<Ref<SoldierAgent>> GetNonCinematicSoldiers() const;
    static void GetAgentRootPositions(SceneObject& prop, std::vector<Handle<SceneObject>>& roots);
    bool HasVisualSetting() const;
    void EndIntroAtOnce();

    Handle<Quillon::StateMachineWatcher> _mainStateMachineWatcher;
    Handle<BattleCinematicService> _battleCinematicService;
    Handle<ArenaConfigModel> _arenaConfigModel;
    Handle<BattleSoldiersModel> battleSoldiersModel;
    Handle<RenderSettingsModel> _renderSettingsModel;
    OrderedMap<uint32_t, std::vector<Handle<SceneObject>>> _cinematicKeyToAnimatedSceneObject;
    OrderedMap<uint32_t, std::vector<Handle<SceneObject>>> _cinematicKeyToStaticSceneObject;
    std::vector<uint32_t> _cinematicLaunched;
    OrderedMap<uint32_t, Handle<Quillon::StateMachineWatcher>> _cinematicKeyToVehicleWatcher;
    OrderedMap<uint32_t, Vector3> _agentIdToDeployPosition;
    OrderedMap<uint32_t, std::vector<Handle<SceneObject>>> _cinematicKeyToAgentRoots;
    float _originalFogDist = 100;
    bool _isPlaying = false;
};

} // namespace Halberd
