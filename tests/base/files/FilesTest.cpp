#include "base/files/Files.h"

#include "base/Error.h"
#include "support/TestPaths.h"

#include <gtest/gtest.h>

namespace Base {

TEST(FilesTest, WritesReplacesAndReadsExactBytes)
{
    const Testing::TemporaryFolder folder;
    const auto path = folder / "new/save.bin";
    const std::string bytes = "\xEF\xBB\xBF" + std::string(100000, '\0');

    EXPECT_FALSE(Files::TryRead(path));
    Files::Write(path, "old");
    Files::WriteAtomically(path, bytes);
    Files::Append(path, "!");

    EXPECT_EQ(Files::Read(path), bytes + "!");
    EXPECT_EQ(Files::ReadText(path).size(), 100001u);
}

TEST(FilesTest, FailuresThrowAndLeaveNoDraftBehind)
{
    const Testing::TemporaryFolder folder;
    Files::Write(folder / "taken/file", "");

    EXPECT_THROW(Files::Read(folder / "missing"), FileError);
    EXPECT_THROW(Files::TryRead(folder / "taken"), FileError);
    EXPECT_THROW(Files::Write("/dev/full", "bytes"), FileError);
    EXPECT_THROW(Files::WriteAtomically(folder / "taken", "bytes"), FileError);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);
}

} // namespace Base
