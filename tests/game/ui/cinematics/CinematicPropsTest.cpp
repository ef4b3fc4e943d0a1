/*
 * Checks how a prop lets go of the soldiers in its spawn slots, whether it is told by the digits
 * of an animation event's mask or by the calls for single slots. The fixture parents one soldier
 * under each spawn point, and a soldier counts as released once it has no parent. The tests
 * trigger slots, run one frame and only then read the result, because the call itself must not
 * move anybody.
 */
#include "game/ui/cinematics/CinematicProps.h"
#include "engine/animation/animator/Animator.h"
#include "engine/animation/clips/AnimationEvent.h"
#include "engine/scene/SceneObject.h"
#include "support/engine/EngineTest.h"

namespace Testing {

using Halberd::CinematicPropsBehaviour;
namespace {

/// A prop with five spawn slots, each holding a soldier with an animator.
class CinematicPropsTest : public EngineTest
{
protected:
    CinematicPropsTest()
    {
        for (int slot = 0; slot < CinematicPropsBehaviour::SLOT_COUNT; ++slot) {
            SceneObject& spawn = SceneObject::Create("Spawn", &prop);
            SceneObject& soldier = SceneObject::Create("Soldier", &spawn);
            soldier.AddComponent<Animator>();
            props.agentSpawns.emplace_back(&spawn);
            soldiers.emplace_back(&soldier);
        }
    }

    /// The slots whose soldier has left its spawn point, as "1" and "0" from slot 0 on.
    std::string Released() const
    {
        std::string released;
        for (const Handle<SceneObject>& soldier : soldiers) {
            released += soldier->Parent() == nullptr ? '1' : '0';
        }
        return released;
    }

    // Has to stay above props, whose initializer adds its component to this object.
    SceneObject& prop = SceneObject::Create("Prop");
    CinematicPropsBehaviour& props = prop.AddComponent<CinematicPropsBehaviour>();
    std::vector<Handle<SceneObject>> soldiers;
};

TEST_F(CinematicPropsTest, AMaskReadsItsDigitsFromTheLeftAndTheSoldiersLeaveAfterTheAnimation)
{
    const struct
    {
        // A decimal number with one digit per slot, slot 0 being the leftmost of five: 1 reads as
        // 00001 and frees slot 4 alone. Only the digit 1 releases, so 2000, read as 02000, frees
        // nobody.
        int mask;
        const char* released;
    } cases[] = {{10100, "10100"}, {1, "00001"}, {0, "00000"}, {11111, "11111"}, {2000, "00000"}};
    for (const auto& [mask, released] : cases) {
        SCOPED_TRACE(mask);
        // Puts back the soldiers that the previous case released, so that each case starts with
        // full slots.
        for (int slot = 0; slot < CinematicPropsBehaviour::SLOT_COUNT; ++slot) {
            soldiers[slot]->SetParent(props.agentSpawns[slot].Get());
        }
        props.TriggerOnSlotMask(AnimationEvent{.intParameter = mask});
        EXPECT_EQ(Released(), "00000") << "nobody leaves before the frame's animation is over";
        RunFrames(1);
        EXPECT_EQ(Released(), released);
    }
}

TEST_F(CinematicPropsTest, ASlotTriggeredTwiceOrEmptiedBeforeChangesNothingMore)
{
    // Both calls come before the frame that releases the soldier. The method counts slots from 1,
    // so slot 3 is the third digit.
    props.TriggerOnSlot3();
    props.TriggerOnSlot3();
    RunFrames(1);
    EXPECT_EQ(Released(), "00100");
    props.TriggerOnSlot3();
    props.TriggerOnSlotAll();
    RunFrames(1);
    EXPECT_EQ(Released(), "11111");
}

} // namespace
} // namespace Testing
