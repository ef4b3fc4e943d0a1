#include "base/files/FileLock.h"

#include "base/Error.h"
#include "base/files/Files.h"
#include "support/TestPaths.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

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

// A folder that cannot be made is named, with the reason, rather than the file that then cannot be opened in it.
TEST(FileLockTest, FolderThatCannotBeMadeIsNamedWithTheReason)
{
    const Testing::TemporaryFolder folder;
    Files::Write(folder / "taken", "");
    const std::filesystem::path sub = folder / "taken/sub";
    EXPECT_THAT([&] { FileLock::TryTake(sub / "game.lock"); },
                testing::ThrowsMessage<FileError>(testing::StrEq(
                    fmt::format("Cannot make the folder '{}' to lock 'game.lock' in: Not a directory", sub.string()))));
}

} // namespace Base
