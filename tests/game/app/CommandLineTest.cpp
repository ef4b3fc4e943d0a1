#include "base/files/Files.h"
#include "support/TestPaths.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace Testing {
namespace {

using namespace Base;
using testing::HasSubstr;

class CommandLineTest : public testing::Test
{
protected:
    /// Runs one of the built programs in the temporary folder. True when it succeeds.
    bool Run(std::string_view program, std::string_view arguments)
    {
        const std::string command = fmt::format("cd '{}' && '{}' {} >log 2>&1", folder.Path().string(),
                                                (BuildPath("bin") / program).string(), arguments);
        return std::system(command.c_str()) == 0;
    }

    std::string Log() const { return Files::Read(folder / "log"); }

    TemporaryFolder folder;
};

TEST_F(CommandLineTest, GamePlaysACompiledSceneAndNamesAMissingOne)
{
    Files::Write(folder / "sources/Scenes/Yard.scene.yaml", "/Gate:\n");
    ASSERT_TRUE(Run("halberd-content", "sources --output content")) << Log();

    EXPECT_TRUE(Run("halberd", "--headless --content content --profile me --frames 3 --scene Yard")) << Log();
    EXPECT_FALSE(Run("halberd", "--headless --content content --profile me --frames 3 --scene Moat"));
    EXPECT_THAT(Log(), HasSubstr("'Moat'"));
}

TEST_F(CommandLineTest, MistakeInContentFailsTheTool)
{
    Files::Write(folder / "sources/Yard.scene.yaml", "/Gate:\n  Hinje:\n");
    EXPECT_FALSE(Run("halberd-content", "sources --output content"));
    EXPECT_THAT(Log(), HasSubstr("sources/Yard.scene.yaml:2: error: "));
}

} // namespace
} // namespace Testing
