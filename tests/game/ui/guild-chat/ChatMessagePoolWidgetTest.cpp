/*
 * Checks that a chat channel's empty hint follows the number of rows in use, not the number the
 * pool holds. The fixture builds a small channel from templates in memory, and the test then plays
 * refreshes as GetTile calls closed by EndOfRefresh with the row count.
 */
#include "game/ui/guild-chat/ChatMessageWidgets.h"

#include "engine/assets/Resources.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "support/engine/TestContent.h"
#include "support/game/GameTest.h"
#include "support/game/SpecialMessageRow.h"

namespace Testing {
namespace {

// The hint starts inactive, so the first check passes only if EndOfRefresh(0) has switched it on.
constexpr char CHANNEL[] = "ChatMessagePoolWidget: {tileTemplate: Row, emptyHint: Empty}\n"
                           "/Empty: {active: false}\n";

class ChatMessagePoolWidgetTest : public GameTest
{
protected:
    ChatMessagePoolWidgetTest()
    {
        content.seesEngineContent = false;
        // Both templates are mounted before the channel is loaded, since it names Row as its tile.
        content.Mount({{"Row.template.yaml", SPECIAL_MESSAGE_ROW}, {"Channel.template.yaml", CHANNEL}});
        channel = &Instantiate(*Resources::Load<Template>("Channel"));
        pool = &channel->RequireComponent<ChatMessagePoolWidget>();
        pool->Init();
    }

    bool HintShows() const { return channel->Find("Empty")->IsActiveSelf(); }

    ScratchContent content;
    SceneObject* channel = nullptr;
    ChatMessagePoolWidget* pool = nullptr;
};

TEST_F(ChatMessagePoolWidgetTest, AChannelSaysItIsEmptyOnlyWhileNoRowIsInUse)
{
    pool->EndOfRefresh(0);
    EXPECT_TRUE(HintShows());

    pool->GetTile(0);
    pool->GetTile(1);
    pool->EndOfRefresh(2);
    EXPECT_FALSE(HintShows());

    // Rows kept in the pool but hidden are no messages.
    pool->EndOfRefresh(0);
    EXPECT_TRUE(HintShows());
    // Row 0 is still listed by the pool, only deactivated.
    EXPECT_FALSE(pool->GetAllTiles()[0]->Owner().IsActiveSelf());
}

} // namespace
} // namespace Testing
