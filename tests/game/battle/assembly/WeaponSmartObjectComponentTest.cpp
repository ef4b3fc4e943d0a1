/*
 * Follows a weapon's barrel and muzzle flash through use, pause and putting away. The smart
 * object's activation shows or hides the barrel, while the flash depends on a setting that the
 * weapon keeps apart from what is visible. Pauses are sent to the world and not to the weapon, so
 * the tests also cover the path by which the weapon hears of them.
 */
#include "game/battle/assembly/WeaponSmartObjectComponent.h"
#include "ai/runtime/smart-objects/SmartObject.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/loop/Time.h"
#include "engine/render/meshes/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "game/helpers/battle/SmartObjectHelper.h"
#include "support/ai/WorldTest.h"

namespace Halberd {
namespace {

/// A rifle with a barrel that shows and a muzzle flash that starts switched off.
class WeaponSmartObjectComponentTest : public Quillon::WorldTest
{
protected:
    WeaponSmartObjectComponentTest()
    {
        SceneObject& rifle = SceneObject::Create("Rifle");
        barrel = &SceneObject::Create("Barrel", &rifle).AddComponent<MeshRenderer>();
        flash = &SceneObject::Create("Flash", &rifle);
        flash->AddComponent<ParticleSystem>();
        // Dark from the start, so the first light seen in a test comes from ActivateMuzzleFlashes.
        flash->SetActive(false);
        weapon = New<WeaponSmartObjectComponent>(rifle);
        item = New<Quillon::SmartObject>("Rifle", SmartObjectHelper::WEAPON_LAYER, 0.5f, &rifle);
        item->AddComponent(weapon);
        soldier = SpawnAgent("Soldier");
    }

    void Pause() { world->Pause(static_cast<float>(Engine::Time::RealTime())); }
    void Resume() { world->Resume(static_cast<float>(Engine::Time::RealTime())); }

    Handle<MeshRenderer> barrel;
    Handle<SceneObject> flash;
    Ref<WeaponSmartObjectComponent> weapon;
    Ref<Quillon::SmartObject> item;
    Ref<Quillon::Agent> soldier;
};

TEST_F(WeaponSmartObjectComponentTest, TheFlashesGoDarkDuringAPauseAndComeBackUntilTheyAreSwitchedOff)
{
    item->Activate(*soldier, false);
    EXPECT_TRUE(barrel->IsEnabled());
    weapon->ActivateMuzzleFlashes(true);
    EXPECT_TRUE(flash->IsActiveSelf());
    Pause();
    EXPECT_FALSE(flash->IsActiveSelf());
    Resume();
    EXPECT_TRUE(flash->IsActiveSelf());

    // Put away while flashing: hidden, but the setting stays, so a pause and a resume light them again.
    item->Deactivate(*soldier);
    EXPECT_FALSE(barrel->IsEnabled());
    EXPECT_FALSE(flash->IsActiveSelf());
    EXPECT_TRUE(weapon->muzzleFlashEnabled());
    Pause();
    Resume();
    EXPECT_TRUE(flash->IsActiveSelf());

    // The flash is lit at this point. With the setting cleared, the resume has nothing to restore,
    // which shows that it follows the setting and not the state before the pause.
    weapon->ActivateMuzzleFlashes(false);
    Pause();
    Resume();
    EXPECT_FALSE(flash->IsActiveSelf());
}

} // namespace
} // namespace Halberd
