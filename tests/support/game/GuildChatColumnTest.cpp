/*
 * Builds the guild chat under a canvas of its own, without the hub around it, and brings it to the
 * state of a connected member. The configuration and the guild come first, then the start-up is
 * declared finished and the chat connected, with frames between the steps so that the views can
 * follow. The tap on the tab comes last, when the chat has settled.
 */
#include "support/game/GuildChatColumnTest.h"

#include "engine/assets/Resources.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Template.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/RectTransform.h"
#include "game/data/guild/GuildConfig.h"
#include "game/data/guild/GuildMemberConfig.h"
#include "game/data/guild/GuildModel.h"
#include "game/online/chat/ChatModel.h"
#include "support/engine/Taps.h"

namespace Testing {
namespace {

/// In units of the canvas: a wide phone's screen, and the guild hub's chat column in its middle.
constexpr Vector2 SCREEN = {1136, 640};
constexpr Vector2 COLUMN = {400, 600};

} // namespace

void GuildChatColumnTest::OpenChatColumn(std::string_view tab)
{
    UseEmptyScenes();
    EXPECT_TRUE(LoadConfiguration());
    SceneObject& canvas = SceneObject::Create("Canvas");
    canvas.AddComponent<Canvas>();
    RectTransform::Of(canvas).SetSizeDelta(SCREEN);
    chat = &Instantiate(*Resources::Load<Template>("UI/GuildChat/GuildChat"), &canvas);
    RectTransform& chatRect = RectTransform::Of(*chat);
    // With both anchors in the same point the size delta is the whole size, so the chat is 400 by
    // 600 units whatever the screen measures.
    chatRect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    chatRect.SetSizeDelta(COLUMN);

    auto guild = New<GuildConfig>();
    for (const char* id : {MEMBER, "000000000000000000000001"}) {
        auto member = New<GuildMemberConfig>();
        member->id = id;
        guild->members.Set(id, member);
    }
    Get<GuildModel>().ownGuild = guild;
    RunFrames(2);
    FinishStartup();
    RunFrames(1);
    Get<ChatModel>().SetConnected(true);
    RunSeconds(2);
    Tap(*chat->Find("Tabs/" + std::string(tab)));
    RunFrames(2);
}

} // namespace Testing
