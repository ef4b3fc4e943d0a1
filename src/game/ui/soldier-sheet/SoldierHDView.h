#pragma once

#include "base/containers/OrderedMap.h"
#include "base/tasks/Routine.h"
#include "game/ui/previews/AbstractSoldierPreviewView.h"

#include <vector>

namespace Engine {
class Animator;
struct AnimatorStateInfo;
} // namespace Engine

namespace Halberd {

enum class WeaponSlot;
enum class WeaponVisibility;

/// One soldier's preview shown in high detail in a 3D screen. Its weapons go to their places whenever the soldier
/// stands, and its animation clips call, at their keyframes, the operations that take a weapon in either hand, show
/// objects, start effects, fade post-processing and blend the additive weapon layer. A soldier preselected for the
/// battle being prepared takes the blue locked look.
class SoldierHDView final : public AbstractSoldierPreviewView
{
    DECLARE_TYPE(SoldierHDView, AbstractSoldierPreviewView);

public:
    static void Describe(TypeBuilder<SoldierHDView>& type);

    static constexpr int LAYER_WEAPON_ADDITIVE = 1;
    static constexpr char ANCHOR_LEFT_HAND[] = "Bip L Hand";
    static constexpr char ANCHOR_RIGHT_HAND[] = "Bip R Hand";
    static constexpr char STATE_STAND_PATH[] = "Base Layer.Character_Stand";

    // Called by the soldier's animation clips.
    void ActivateAbilityWeaponLeft();
    void ActivateAbilityWeaponRight();
    void ActivateMainWeaponLeft();
    void ActivateMainWeaponRight();
    void DeactivateActiveWeapon();
    void DeactivateMainWeapon();
    void EnableObject(const std::string& anchor);
    void DisableObject(const std::string& anchor);
    void StartFX(const std::string& anchor);
    void StopFX(const std::string& anchor);
    void FadeInPostProcess(const std::string& anchor);
    void FadeOutPostProcess(const std::string& anchor);
    /// Seconds.
    void EnableWeaponLayer(float duration);
    void DisableWeaponLayer(float duration);

    void WeaponAction(WeaponVisibility action, WeaponSlot weaponSlot, const std::string& anchor);

private:
    void OnCustomTesselReady() override;
    void OnCustomDestroy() override;
    void OnEnable() override;

    void SetWeaponParent(SceneObject* weaponObject, WeaponVisibility action, const std::string& anchor);
    void SetWeaponAfterInstantiate(uint32_t loadedWeaponId, WeaponVisibility action, const std::string& anchor);
    void SetWeaponActions();
    void AnimatorStateEnterHandler(Animator& animator, const AnimatorStateInfo& stateInfo);
    void AnimatorDestroyedHandler();
    void BindStates();
    void OnSoldierPreviewReady(UISoldier& soldier) override;
    void UpdateLockedFx(UISoldier& soldier);
    void CreateWeaponLayerBlendRoutine(float to, float duration);
    Task<> BlendWeaponLayerWeight(float from, float to, float duration);
    void ResetWeaponLayerWeight();
    SceneObject* FindAnchor(const std::string& anchor) const;
    Animator* PreviewAnimator() const;

    uint32_t soldierId = 0;
    Handle<SceneObject> activeAbilityWeapon;
    Handle<SceneObject> passiveAbilityWeapon;
    std::vector<Handle<SceneObject>> anchors;

    OrderedMap<std::string, Handle<SceneObject>> _anchorNameToAnchor;
    Ref<UISoldier> soldierPreview;
    Handle<Routine> _blendWeaponLayerRoutine;
    int _stateStandHash = 0;
};

} // namespace Halberd
