#pragma once

#include "base/containers/OrderedMap.h"
#include "base/tasks/Task.h"
#include "game/net/bridge/VantorComplientView.h"
#include "game/ui/cameras/BaseCameraView.h"
#include "game/ui/previews/AbstractSoldierPreviewView.h"

namespace Engine {
class Animator;
class Image;
struct AnimatorStateInfo;
} // namespace Engine

namespace Quillon {
class StateMachineWatcher;
} // namespace Quillon

namespace Vantor {
class StateController;
} // namespace Vantor

namespace Halberd {

class BattleModel;
class CameraModel;
class CustomText;
class GachaItemTileWidget;
class HB_StandardButton;
class ICameraView;
class StoreModel;
class TutorialModel;

/// The overlay of a soldier who came out of a gacha: names, faction, sub-role and nationality with their icons, then,
/// after the ceremony, the item that brought the soldier and the way on. Continue recruits the soldier when that is
/// still to do, and goes on to the next soldier or to the rewards.
class GachaSoldierView final : public VantorComplientView
{
    DECLARE_TYPE(GachaSoldierView, VantorComplientView);

public:
    static void Describe(TypeBuilder<GachaSoldierView>& type);

    /// Seconds of ceremony before the button shows.
    static constexpr float ANIMATION_DELAY = 4.0f;
    /// The first name's height, alone or above a second name.
    static constexpr float NAME_YPOSITION_NORMAL = 58;
    static constexpr float NAME_YPOSITION_LOW = 8;

private:
    void OnCustomTesselReady() override;
    void OnCustomDestroy() override;

    void InitializationComplete();
    void OnStateChanged(StateController* from, StateController& to);
    void CheckViewActivate(const StateController* state);
    void SetupSoldierInfos();
    void RefreshItemTile();
    Task<> OnEnd();
    void OnContinuebuttonClicked(int state);

    Handle<SceneObject> _root;
    Handle<GachaItemTileWidget> _gachaItem;
    Handle<HB_StandardButton> _continueButton;
    Handle<CustomText> _soldierFirstNameText;
    Handle<CustomText> _soldierSecondNameText;
    Handle<CustomText> _soldierFactionText;
    Handle<CustomText> _soldierSubroleText;
    Handle<CustomText> _soldierNationalityText;
    Handle<Image> _soldierFactionIcon;
    Handle<Image> _soldierNationalityIcon;
    Handle<Image> _soldierRoleIcon;
    Handle<Animator> _scaledCanvasAnimator;

    Handle<PlayerSessionModel> _playerSessionModel;
    Handle<StoreModel> _storeModel;
    Handle<ItemsConfigModel> _itemsModel;
    Handle<SoldiersConfigModel> _soldiersModel;
    Handle<UIModel> _uiModel;
    Handle<PlayerProgressionModel> _playerProgressionModel;
    Handle<TutorialModel> _tutorialModel;
    Ref<SoldierConfig> currentSoldierConfig;
};

/// Stands the soldier being presented in the 3D scene, on the anchor of their body type, and shows them once the
/// camera has reached its victory state.
class GachaSoldierPreviewView final : public AbstractSoldierPreviewView
{
    DECLARE_TYPE(GachaSoldierPreviewView, AbstractSoldierPreviewView);

public:
    static void Describe(TypeBuilder<GachaSoldierPreviewView>& type);

    /// Seconds after the state is entered before the model is asked for.
    static constexpr float GACHA_ANIMATION_DELAY = 1.3f;
    static constexpr float SOLDIER_CONSTANT_SCALE = 400;

private:
    void OnCustomTesselReady() override;
    void OnCustomDestroy() override;
    void OnSoldierPreviewReady(UISoldier& soldier) override;

    void InitializationComplete();
    void OnStateChanged(StateController* from, StateController& to);
    void CheckActivate(const StateController* state);
    Task<> InstantiateSoldierDelayed(float delay);
    void InstanciateSoldier(uint32_t id);
    void InitializePlaceholder(const SoldierConfig& soldierConfig, SceneObject& placeholderSoldier);
    void CameraEnterAnimation(ICameraView& cameraView, int animationHash);
    Task<> CoCameraAnimationReady();
    void CameraAnimationReady();

    Handle<SceneObject> _manStdRoot;
    Handle<SceneObject> _manHvyRoot;
    Handle<SceneObject> _femStdRoot;

    OrderedMap<std::string, Handle<SceneObject>> _roots;
    uint32_t _currentSoldierId = 0;
    Handle<BattleModel> _battleModel;
    Handle<CameraModel> _cameraModel;
    Handle<PlayerSessionModel> _playerSessionModel;
};

/// The camera of the soldier's presentation. It plays the camera move made for the soldier, then its victory, and
/// publishes each state that it enters, which releases the soldier's model.
class GachaSoldierCameraView final : public BaseCameraView
{
    DECLARE_TYPE(GachaSoldierCameraView, BaseCameraView);

public:
    static void Describe(TypeBuilder<GachaSoldierCameraView>&) {}

    CameraKind Kind() const override { return CameraKind::GACHA_SOLDIER; }

private:
    void OnCustomTesselReady() override;
    void OnCustomDestroy() override;

    void InitializationComplete();
    void OnStateChanged(StateController* from, StateController& to);
    void CheckActivateCamera(const StateController* state);
    void StartCameraSequence();
    void OnSoldierPreviewReady(UISoldier& soldier);
    void OnSoldierDataFilled();
    void OnAnimatorStateEntered(Animator& animator, const AnimatorStateInfo& stateInfo);
    void UnbindWatcher();

    Handle<Animator> _animator;
    Handle<UISoldiersModel> uiSoldiersModel;
    Handle<SoldiersConfigModel> _soldiersModel;
    Handle<Quillon::StateMachineWatcher> _stateMachineWatcher;
    Handle<PlayerSessionModel> _playerSessionModel;
};

} // namespace Halberd
