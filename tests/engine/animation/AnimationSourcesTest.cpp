#include "AnimationTest.h"

#include <gmock/gmock.h>

namespace Testing {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

using AnimationSources = AnimationTest;

struct Mistake
{
    const char* secondLine;
    const char* message;
};

TEST_F(AnimationSources, AMistakeInAGraphFailsWithItsLine)
{
    const Mistake mistakes[] = {
        {"transitions: {A -> Z: Go}", "no state 'Z'"},
        {"transitions: {A -> C: Go}", "more than one state 'C'"},
        {"transitions: {A to M: Go}", "'From -> To'"},
        {"transitions: {A -> M: Goo}", "no parameter 'Goo'"},
        {"transitions: {A -> M: Go = 1}", "A condition is"},
        {"transitions: {A -> M: {when: Go}}", "'when' is none of"},
        {"behaviours: [Watcher]", "Watcher"},
        {"behaviours: [Puppet]", "StateBehaviour"},
        {"behaviours: [Spy: {prefiks: a}]", "no field 'prefiks'"},
    };
    const std::string firstLine = "states: {A: , M: {states: {C: }}, N: {states: {C: }}}\n";
    for (const auto& [line, message] : mistakes) {
        EXPECT_THAT(content.Build({{"G.animator.yaml", firstLine + line + "\nparameters: {Go: trigger}"}}).errors,
                    ElementsAre(AllOf(HasSubstr("G.animator.yaml:2:"), HasSubstr(message))));
    }
    EXPECT_THAT(content.Build({{"G.animator.yaml", "clipsFrom: Moves\nstates: {A: Run}"}}).errors,
                ElementsAre(AllOf(HasSubstr("G.animator.yaml:2:"), HasSubstr("'Moves#Run'"))));
}

TEST_F(AnimationSources, AMistakeInAClipFailsWithItsLine)
{
    const Mistake mistakes[] = {
        {"objects: {Arm: {postion: 1}}", "A property is"},
        {"objects: {Arm: {rotation.y: 1}}", "on its own"},
        {"objects: {Arm: {position: [1, 2]}}", "Expected 3 numbers"},
        {"objects: {Arm: {scale: {1: 1, 0.5: 2}}}", "must rise"},
        {"objects: {Arm: {scale: {50%: 1}}}", "needs the clip's length"},
        {"objects: {Arm: {Pupet.glow: 1}}", "no component 'Pupet'"},
        {"objects: {Arm: {Puppet.glo: 1}}", "no field 'glo'"},
        {"objects: {Arm: {Puppet.label: 1}}", "cannot be animated"},
        {"objects: {Arm: {Puppet.tint: [1, 1, 1]}}", "Expected 4 numbers"},
        {"events: {0: Stepp}", "method 'Stepp'"},
        {"events: {2: Step}\n  length: 1", "outside the clip"},
        {"like: Run", "like itself"},
        {"length: 0", "some time"},
    };
    for (const auto& [line, message] : mistakes) {
        EXPECT_THAT(content.Build({{"C.clips.yaml", std::string("Run:\n  ") + line}}).errors,
                    ElementsAre(AllOf(HasSubstr("C.clips.yaml:2:"), HasSubstr(message))));
    }
}

TEST_F(AnimationSources, ADamagedGraphIsRefusedWithOneErrorThatNamesIt)
{
    for (const char* state : {R"({"transitions": [{"target": 1}]})", R"({"motion": {"clip": 0}})",
                              R"({"motion": {"children": [{}]}})", R"({"behaviours": [-1]})"}) {
        AddResources({{"Bad.animator", fmt::format(R"({{"layers": [{{"states": [{}]}}]}})", state)}});
        EXPECT_FALSE(Resources::Load<AnimatorController>("Bad"));
        EXPECT_EQ(console.Take("Bad.animator"), 1) << state;
    }
}

} // namespace
} // namespace Testing
