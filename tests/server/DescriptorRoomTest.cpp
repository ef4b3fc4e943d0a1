#include "server/http/DescriptorRoom.h"

#include <array>
#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <sys/eventfd.h>
#include <unistd.h>

namespace GameServer {
namespace {

using namespace std::chrono_literals;

const DescriptorRoom::Clock::time_point START;

/// The wakes of three listeners, and which of them have been woken since the last look.
class Wakes
{
public:
    Wakes()
    {
        for (int& wake : _wakes) {
            wake = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
        }
    }

    ~Wakes()
    {
        for (const int wake : _wakes) {
            close(wake);
        }
    }

    int operator[](size_t listener) const { return _wakes.at(listener); }

    /// "b" when the second alone has been woken.
    std::string Woken() const
    {
        std::string woken;
        for (size_t listener = 0; listener < _wakes.size(); ++listener) {
            uint64_t count = 0;
            if (read(_wakes[listener], &count, sizeof count) > 0) {
                woken += static_cast<char>('a' + listener);
            }
        }
        return woken;
    }

private:
    std::array<int, 3> _wakes = {};
};

/// Whether the listener may take a connection in, as the room says.
bool MayTake(DescriptorRoom& room, int wake, DescriptorRoom::Clock::time_point now)
{
    bool isTaken = false;
    const bool mayTake = room.Take(wake, [&] { isTaken = true; }, now);
    EXPECT_EQ(isTaken, mayTake);
    return mayTake;
}

// Each descriptor given back goes to the listener owed room longest that has had none, whichever listener gave it
// back; until the owed have taken theirs, no other listener takes a connection in, and the second owed waits for its
// own room rather than take the first's.
TEST(DescriptorRoomTest, RoomGoesToTheListenersThatMadeItInTurnAndToNoOther)
{
    DescriptorRoom room;
    const Wakes wakes;
    const int a = wakes[0];
    const int b = wakes[1];
    const int c = wakes[2];
    EXPECT_TRUE(MayTake(room, c, START));
    room.Owe(a, START);
    room.Owe(b, START + 1ms);
    EXPECT_TRUE(room.IsComing(a, START + 2ms));
    EXPECT_FALSE(room.IsComing(c, START + 2ms));
    EXPECT_TRUE(MayTake(room, a, START + 2ms));
    EXPECT_FALSE(MayTake(room, b, START + 2ms));
    EXPECT_FALSE(MayTake(room, c, START + 2ms));

    room.GiveBack(c, true, START + 3ms);
    EXPECT_EQ(wakes.Woken(), "a");
    EXPECT_FALSE(room.IsComing(a, START + 3ms));
    room.GiveBack(a, true, START + 4ms);
    EXPECT_EQ(wakes.Woken(), "b");
    EXPECT_TRUE(MayTake(room, b, START + 5ms));
    EXPECT_FALSE(MayTake(room, c, START + 5ms));

    room.Forget(a);
    room.Forget(b);
    EXPECT_TRUE(MayTake(room, c, START + 6ms));
    // With none owed, a listener short of descriptors takes back its own, and one that is not short wakes nobody.
    room.GiveBack(c, true, START + 7ms);
    EXPECT_EQ(wakes.Woken(), "c");
    room.GiveBack(c, false, START + 8ms);
    EXPECT_EQ(wakes.Woken(), "");
}

// Room owed, or given and not taken, for so long that a file has taken it meanwhile keeps no listener waiting; one
// owed again goes behind the others.
TEST(DescriptorRoomTest, RoomOwedTooLongIsForgottenAndOneOwedAgainGoesLast)
{
    DescriptorRoom room;
    const Wakes wakes;
    room.Owe(wakes[0], START);
    room.GiveBack(wakes[2], false, START + 1ms);
    EXPECT_EQ(wakes.Woken(), "a");
    EXPECT_FALSE(MayTake(room, wakes[2], START + 1ms + DescriptorRoom::WAY_BACK - 1ms));
    EXPECT_TRUE(MayTake(room, wakes[2], START + 1ms + DescriptorRoom::WAY_BACK));

    const auto later = START + 1min;
    room.Owe(wakes[0], later);
    room.Owe(wakes[1], later);
    room.Owe(wakes[0], later + 1ms);
    room.GiveBack(wakes[2], false, later + 2ms);
    EXPECT_EQ(wakes.Woken(), "b");
    EXPECT_TRUE(room.IsComing(wakes[0], later + DescriptorRoom::WAY_BACK));
    EXPECT_FALSE(room.IsComing(wakes[0], later + 1ms + DescriptorRoom::WAY_BACK));
}

} // namespace
} // namespace GameServer
