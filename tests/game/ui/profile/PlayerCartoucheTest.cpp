/*
 * Creates the player's plate from its template under a canvas and checks the portrait, the texts
 * and the colour of the guild's name for the viewer's own guild and for another.
 */
#include "engine/assets/Resources.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Template.h"
#include "engine/ui/canvas/Canvas.h"
#include "game/helpers/ui/CustomColorHelper.h"
#include "game/kit/toolkit/text/CustomText.h"
#include "game/ui/profile/PlayerCartoucheWidget.h"
#include "game/ui/profile/PlayerPortraitWidget.h"
#include "support/game/GameTest.h"

namespace Testing {
namespace {

class PlayerCartouche : public GameTest
{
protected:
    PlayerCartouche() { UseEmptyScenes(); }
};

TEST_F(PlayerCartouche, TheGuildIsGreenOnlyForTheViewersOwnAndThePortraitIsMadeOnce)
{
    SceneObject& canvas = SceneObject::Create("Canvas");
    canvas.AddComponent<Canvas>();
    SceneObject& plate = Instantiate(*Resources::Load<Template>("UI/Profile/PlayerCartouche"), &canvas);
    auto& cartouche = plate.RequireComponent<PlayerCartoucheWidget>();
    cartouche.Init();
    // The second call must not add another portrait. The count below includes inactive objects, so
    // a hidden duplicate would be found as well.
    cartouche.Init();
    EXPECT_EQ(plate.GetComponentsInChildren<PlayerPortraitWidget>(Inactive::INCLUDE).size(), 1u);

    cartouche.SetPlayerCartouche("000000000000000000000002", "Vasko", "Tide Wardens", true, nullptr, nullptr, nullptr,
                                 7);
    // A reference to the live text, so the check after the second SetPlayerCartouche reads the new
    // colour.
    const auto& guild = plate.Find("Guild")->RequireComponent<CustomText>();
    EXPECT_EQ(guild.GetColor(), CustomColorHelper::VALID_GREEN);
    EXPECT_EQ(guild.GetText(), "Tide Wardens");
    EXPECT_EQ(plate.Find("Name")->RequireComponent<CustomText>().GetText(), "Vasko");
    EXPECT_EQ(cartouche.playerPortrait()->playerId(), "000000000000000000000002");

    // The same plate is filled again, which proves that green does not linger from the previous
    // player.
    cartouche.SetPlayerCartouche("000000000000000000000003", "Orla", "Greywater", false, nullptr, nullptr, nullptr, 3);
    EXPECT_EQ(guild.GetColor(), CustomColorHelper::ACTIVE_BLUE);
}

} // namespace
} // namespace Testing
