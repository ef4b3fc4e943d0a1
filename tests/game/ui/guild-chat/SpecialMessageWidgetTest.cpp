#include "game/ui/guild-chat/ChatMessageWidgets.h"

#include "engine/assets/Resources.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "game/data/localization/LocalizationModel.h"
#include "support/engine/TestContent.h"
#include "support/game/GameTest.h"
#include "support/game/SampleConfig.h"
#include "support/game/SpecialMessageRow.h"

namespace Testing {
namespace {

/// A row of the guild's log, which turns each event type into the game's own text.
class SpecialMessageWidgetTest : public GameTest
{
protected:
    SpecialMessageWidgetTest()
    {
        Get<LocalizationModel>().AddContent(ReadSampleTexts());
        content.seesEngineContent = false;
        content.Mount({{"Row.template.yaml", SPECIAL_MESSAGE_ROW}});
        row = &Instantiate(*Resources::Load<Template>("Row")).RequireComponent<SpecialMessageWidget>();
    }

    ScratchContent content;
    SpecialMessageWidget* row = nullptr;
};

TEST_F(SpecialMessageWidgetTest, EachEventHasItsTextWithTheNameAsItIs)
{
    struct Case
    {
        std::string type;
        std::string message;
        std::string text;
        bool isPlayerRow;
    };
    const Case cases[] = {
        {"SYSTEM_JOIN", "p1", "<color=#2FD2EE>Marrow #1001 JOINED THE GUILD.</color>", true},
        {"SYSTEM_REQUEST_COMPLETED", "p1", "<color=#2FD2EE>Marrow #1001 RECEIVED EVERY TOKEN ASKED FOR.</color>", true},
        {"SYSTEM_WAR_ENDED", "3", "<color=#FFB22E>THE WAR IS OVER: THE GUILD FINISHED IN POSITION 3.</color>", false},
        {"SYSTEM_WAR_ENDED", "0", "", false},
        {"SYSTEM_WAR_ENDED", "third", "", false},
        {"SYSTEM_ERROR", "boom (10)", "<color=#FFB22E>THE MESSAGE COULD NOT BE SENT (BOOM (10))</color>", false},
        {"SYSTEM_SOMETHING", "p1", "", false},
    };
    for (const Case& each : cases) {
        bool isPlayerRow = !each.isPlayerRow;
        EXPECT_EQ(row->GetSystemMessageText(each.type, each.message, "Marrow #1001", isPlayerRow), each.text)
            << each.type << " " << each.message;
        EXPECT_EQ(isPlayerRow, each.isPlayerRow) << each.type;
    }
}

} // namespace
} // namespace Testing
