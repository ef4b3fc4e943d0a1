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

    /// Compiles `sources`, as the build does, with the catalogue that the build wrote.
    bool Compile()
    {
        const std::string catalogue = BuildPath("ai-catalogue.json").string();
        return Run("halberd-content", fmt::format("sources --output content --ai-catalogue '{}'", catalogue));
    }

    TemporaryFolder folder;
};

TEST_F(CommandLineTest, GamePlaysACompiledSceneAndNamesAMissingOne)
{
    Files::Write(folder / "sources/Scenes/Yard.scene.yaml", "/Gate:\n");
    ASSERT_TRUE(Compile()) << Log();

    EXPECT_TRUE(Run("halberd", "--headless --content content --profile me --frames 3 --scene Yard")) << Log();
    EXPECT_FALSE(Run("halberd", "--headless --content content --profile me --frames 3 --scene Moat"));
    EXPECT_THAT(Log(), HasSubstr("'Moat'"));
}

TEST_F(CommandLineTest, MistakeInContentFailsTheTool)
{
    Files::Write(folder / "sources/Yard.scene.yaml", "/Gate:\n  BoxCollider:\nMoat:\n");
    EXPECT_FALSE(Compile());
    EXPECT_THAT(Log(), HasSubstr("sources/Yard.scene.yaml:3:1: error: "));
}

// The tool knows none of the game's rules or screens, so an unknown component is found by the check that does.
TEST_F(CommandLineTest, UnknownComponentFailsTheCheckOfTheWholeGame)
{
    Files::Write(folder / "sources/Yard.scene.yaml", "/Gate:\n  Hinje:\n");
    ASSERT_TRUE(Compile()) << Log();
    EXPECT_FALSE(Run("halberd-content-check", "check sources --output content"));
    EXPECT_THAT(Log(), HasSubstr("sources/Yard.scene.yaml:2:3: error: "));

    Files::Write(folder / "sources/Yard.scene.yaml", "/Gate:\n  BoxCollider:\n");
    ASSERT_TRUE(Compile()) << Log();
    EXPECT_TRUE(Run("halberd-content-check", "check sources --output content")) << Log();
}

} // namespace
} // namespace Testing
