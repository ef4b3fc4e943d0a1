#include "base/files/FileLock.h"

#include "base/Error.h"
#include "support/TestPaths.h"

#include <gtest/gtest.h>

namespace Base {

TEST(FileLockTest, OneHolderAtATimeUntilItsLockEnds)
{
    const Testing::TemporaryFolder folder;
    const auto file = folder / "new/game.lock";

    std::optional<FileLock> first = FileLock::TryTake(file);
    ASSERT_TRUE(first);
    EXPECT_EQ(std::filesystem::status(file).permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    EXPECT_FALSE(FileLock::TryTake(file));

    // A lock moved on is still held, by its new owner alone.
    FileLock moved = std::move(*first);
    first.reset();
    EXPECT_FALSE(FileLock::TryTake(file));

    moved = FileLock::Wait(folder / "other.lock");
    EXPECT_TRUE(FileLock::TryTake(file));
    EXPECT_FALSE(FileLock::TryTake(folder / "other.lock"));
}

TEST(FileLockTest, FileThatCannotBeMadeThrows)
{
    EXPECT_THROW(FileLock::TryTake("/proc/halberd.lock"), FileError);
}

} // namespace Base
