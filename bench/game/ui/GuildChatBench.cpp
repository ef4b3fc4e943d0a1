#include "engine/scene/SceneObject.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/layout/Layout.h"
#include "game/online/chat/ChatModel.h"
#include "support/game/GuildChatColumnTest.h"

#include <benchmark/benchmark.h>

// The guild hub's chat column on its Messages channel, open at its newest line, as members' lines come in.
// Target: a line costs as much whether the channel holds ten or a thousand.
namespace Halberd {
namespace {

class OpenChat final : public Testing::GuildChatColumnTest
{
public:
    OpenChat() { OpenChatColumn("Messages"); }

    void TestBody() override {}

    using GameTest::RunFrames;

    /// A member's line, as a poll of the chat brings it; only the last of a poll's lines needs to say so.
    void Say(bool isLast)
    {
        const int id = static_cast<int>(Get<ChatModel>().MemberMessages().size()) + 1;
        Get<ChatModel>().AddMessage(ChatCategory::Messages,
                                    Message{.id = id,
                                            .from = MEMBER,
                                            .fromName = "Marrow #1001",
                                            .message = "Line " + std::to_string(id) + " of the long watch",
                                            .date = "2026-03-02T12:00:20Z"},
                                    isLast);
    }
};

/// One line that comes into a channel of so many, laid out and built into the canvas's meshes in the next frame. The
/// first line after the channel's own pays once for what they left to do, such as the component loop's new entries and
/// the rows' first places, and is not counted. Then 300 are, so that a table grown now and then counts as it does over
/// a long watch.
void ReceiveLine(benchmark::State& state)
{
    OpenChat chat;
    for (int index = 0; index < state.range(0); ++index) {
        chat.Say(index + 1 == state.range(0));
    }
    chat.RunFrames(1);
    chat.Say(true);
    chat.RunFrames(1);
    const int layoutsBefore = Layout::RebuildCount();
    for (auto _ : state) {
        chat.Say(true);
        chat.RunFrames(1);
    }
    state.counters["layouts"] =
        static_cast<double>(Layout::RebuildCount() - layoutsBefore) / static_cast<double>(state.iterations());
}
BENCHMARK(ReceiveLine)->Arg(10)->Arg(100)->Arg(1000)->Iterations(300)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Halberd
