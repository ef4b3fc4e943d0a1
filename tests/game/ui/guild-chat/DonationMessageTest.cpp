#include "engine/assets/Resources.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Template.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/text/TextLayout.h"
#include "game/ui/toolkit/text/CustomText.h"
#include "support/game/GameTest.h"

namespace Testing {
namespace {

class DonationMessage : public GameTest
{
protected:
    DonationMessage() { UseEmptyScenes(); }
};

/// A request row as the Trading channel shows it in the guild hub's narrow chat column: the soldier's name once ran
/// into the donate button and broke inside itself ("Tom" for Tomas Okoro).
TEST_F(DonationMessage, TheSoldiersNameReadsWholeClearOfTheDonateButton)
{
    constexpr float CHAT_COLUMN = 352;
    SceneObject& canvas = SceneObject::Create("Canvas");
    canvas.AddComponent<Canvas>();
    SceneObject& row = Instantiate(*Resources::Load<Template>("UI/GuildChat/DonationMessage"), &canvas);
    RectTransform::Of(row).SetSize(Axis::HORIZONTAL, CHAT_COLUMN);
    row.Find("Bubble/Donate/Title")->RequireComponent<CustomText>().SetText("DONATE(1)");

    for (const char* name : {"Tomas Okoro", "Petra Kowal", "Maren Lindqvist"}) {
        CustomText& soldier = row.Find("Bubble/Soldier")->RequireComponent<CustomText>();
        soldier.SetText(name);
        RunFrames(2);
        EXPECT_EQ(soldier.GetLayout().GetFault(), TextLayout::Fault::NONE) << name;
        const Rect shown = RectTransform::Of(soldier.Owner()).BoundsIn(row.transform);
        const Rect button = RectTransform::Of(*row.Find("Bubble/Donate")).BoundsIn(row.transform);
        EXPECT_FALSE(shown.Overlaps(button)) << name;
    }
}

} // namespace
} // namespace Testing
