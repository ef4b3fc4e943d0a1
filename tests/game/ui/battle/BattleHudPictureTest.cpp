#include "engine/assets/Resources.h"
#include "engine/render/pipeline/RenderSystem.h"
#include "engine/render/textures/Bitmap.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "game/data/battle/AbilityModel.h"
#include "game/data/battle/BattleModel.h"
#include "game/helpers/battle/TeamHelper.h"
#include "game/ui/battle/mana/ManaView.h"
#include "platform/graphics/GlDevice.h"
#include "support/TestPaths.h"
#include "support/engine/GraphicsTest.h"
#include "support/game/FixedBattleState.h"
#include "support/game/GameTest.h"

#include <fstream>

namespace Testing {
namespace {

/// The battle's mana bar drawn off screen. The picture is kept as
/// "pictures/battle-hud-mana.png" in the build's folder.
class BattleHudPictureTest : public GameTest
{
protected:
    BattleHudPictureTest()
    {
        SetGlobal<GraphicsDevice>(GlDevice::CreateOffscreen());
        EXPECT_TRUE(LoadConfiguration());
        SceneObject& hud = SceneObject::Create("Hud");
        hud.AddComponent<Engine::Canvas>();
        bar = &Instantiate(*Resources::Require<Template>("UI/Battle/ManaBar"), &hud).RequireComponent<ManaView>();
        RunFrames(1);
    }

    /// The middle of an image, in screen pixels.
    static std::pair<int, int> MiddleOf(const Engine::Image& image)
    {
        const std::array<Vector3, 4> corners = image.Owner().RequireComponent<Engine::RectTransform>().WorldCorners();
        const Vector3 middle = (corners[0] + corners[2]) / 2.0f;
        return {static_cast<int>(middle.x), static_cast<int>(middle.y)};
    }

    static void Keep(const Bitmap& picture)
    {
        std::filesystem::create_directories(BuildPath("pictures"));
        std::ofstream(BuildPath("pictures/battle-hud-mana.png"), std::ios::binary) << picture.ToPng();
    }

    Handle<ManaView> bar;
};

TEST_F(BattleHudPictureTest, TheManaBarFillsItsGaugesInTheActionColour)
{
    const auto running = New<FixedBattleState>(BattleStateType::BATTLE_RUNNING);
    Get<BattleModel>().ChangeBattleState(*running);
    Get<BattleModel>().SetIsPaused(true);
    AbilityModel& mana = Get<AbilityModel>();
    mana.playerMana = 1.2f;
    mana.AddMana(0.8f, TeamHelper::BLUE);
    RunFrames(2);
    const Bitmap picture = Global<RenderSystem>().ReadScreen();
    Keep(picture);

    const auto [fullX, fullY] = MiddleOf(*bar->gauges[1]);
    EXPECT_TRUE(LooksLike(picture.At(fullX, fullY), Color::FromHex(0xFFB22E), 0.05f));
    const auto [emptyX, emptyY] = MiddleOf(bar->gauges[2]->Owner().Parent()->RequireComponent<Engine::Image>());
    EXPECT_FALSE(LooksLike(picture.At(emptyX, emptyY), Color::FromHex(0xFFB22E), 0.2f)) << "the third point is empty";
}

} // namespace
} // namespace Testing
