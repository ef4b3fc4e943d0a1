/*
 * Builds small YAML sources into a scratch folder and checks what the engine then loads, or what
 * errors and compiled files the build reports. Mount puts sources in place and makes their output
 * ready to load; Build also returns its result, and with no files it builds again from what is
 * there. The fixture registers three small classes, since sources name components and assets by
 * class. The tests cover templates and references first, then error places, then which files a
 * repeated build touches.
 */
#include "base/files/Files.h"
#include "base/math/Color.h"
#include "base/types/MathCodecs.h"
#include "base/types/TypeRegistry.h"
#include "content-tool/pipeline/ValueChecks.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Scenes.h"
#include "support/engine/EngineTest.h"
#include "support/engine/TestContent.h"

#include <gmock/gmock.h>

namespace Testing {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

// An ordinary enumeration until a test adds a check that refuses one of its values.
enum class Caption
{
    NONE,
    TRANSLATED,
    UNTRANSLATED
};
ENUM_NAMES(Caption, NONE, TRANSLATED, UNTRANSLATED)

struct Lamp : Component
{
    DECLARE_TYPE(Lamp, Component);

public:
    static void Describe(TypeBuilder<Lamp>& type)
    {
        type.Field("label", &Lamp::label);
        type.Field("watts", &Lamp::watts);
        type.Field("color", &Lamp::color);
        type.Field("caption", &Lamp::caption);
        type.Field("manual", &Lamp::manual);
    }

    std::string label;
    int watts = 0;
    Color color;
    Caption caption = Caption::NONE;
    Ref<TextAsset> manual;
};

struct Switch : Component
{
    DECLARE_TYPE(Switch, Component);

public:
    // The source gives the path of an object, and the handle ends up at the Lamp on it. Being
    // required, the field can't be left out: a bare "Switch:" is an error.
    static void Describe(TypeBuilder<Switch>& type) { type.Field("lamp", &Switch::lamp).Required(); }

    Handle<Lamp> lamp;
};

struct Tariff : Asset
{
    DECLARE_TYPE(Tariff, Asset);

public:
    static void Describe(TypeBuilder<Tariff>& type) { type.Field("prices", &Tariff::prices); }

    std::vector<int> prices;
};

// The values under params are defaults that a user of the template may replace. "/Bulb" in the
// Switch starts at this template's own root, wherever the template is placed.
constexpr const char* FITTING = R"(
params: {label: Plain, watts: 40}
/Bulb:
  Lamp: {label: $label, watts: $watts}
/Shade:
/Wall:
  /Button:
    Switch: {lamp: /Bulb}
)";

class ContentBuildTest : public EngineTest
{
protected:
    ContentBuildTest()
    {
        content.seesEngineContent = false;
        // The registration belongs to the running engine: after RestartEngine the name Lamp is
        // unknown again, which a later test relies on.
        Global<TypeRegistry>().Add<Lamp, Switch, Tariff>();
    }

    template <class T>
    static T& At(std::string_view path)
    {
        // The path need not start at the scene's root: "Step2/Bulb" finds the bulb although Step2
        // lies under Stairs.
        return Handle<SceneObject>(Global<Scenes>().FindObject(path))->RequireComponent<T>();
    }

    ScratchContent content;
};

TEST_F(ContentBuildTest, NestedTemplatesTakeParametersAndOverrides)
{
    // Beside "use", a plain key such as label sets a parameter, "./Bulb" changes a child that the
    // template has, and "/Socket" adds a new one. "/Step{1..2}" makes Step1 and Step2, with $index
    // as the number.
    content.Mount({{"Fitting.template.yaml", FITTING}, {"Home.scene.yaml", R"(
/Hall:
  use: Fitting
  position: [1, 2, 3]
  label: Hall
  without: [./Shade]
  ./Bulb: {Lamp: {watts: 60}}
  ./Wall: {/Socket: }
/Stairs:
  /Step{1..2}: {use: Fitting, label: Step $index}
)"}});
    Scene& home = Global<Scenes>().LoadNow("Home");

    EXPECT_EQ(home.Find("Hall")->transform.Position(), Vector3(1, 2, 3));
    EXPECT_EQ(At<Lamp>("Hall/Bulb").label, "Hall");
    // The change on the child wins over the parameter's default of 40.
    EXPECT_EQ(At<Lamp>("Hall/Bulb").watts, 60);
    EXPECT_FALSE(home.Find("Hall/Shade"));
    EXPECT_TRUE(home.Find("Hall/Wall/Socket"));
    EXPECT_EQ(At<Lamp>("Step2/Bulb").label, "Step 2");
    EXPECT_EQ(At<Lamp>("Step2/Bulb").watts, 40);
}

TEST_F(ContentBuildTest, ReferenceStartsAtTheRootOfTheFileThatWroteIt)
{
    // "/Twin/Bulb" is written in Room, so it starts at Room's root although it sets a field inside
    // Fitting, and Room itself lies under Floor. The target handed to Remote is likewise looked up
    // in Room, where "/:Lamp#2" means the second Lamp on the root object.
    content.Mount({{"Fitting.template.yaml", FITTING},
                   {"Remote.part.yaml", "params: {target: }\nSwitch: {lamp: $target}"},
                   {"Room.template.yaml", R"(
Lamp:
Lamp#2: {watts: 2}
/Twin: {use: Fitting}
/Twin#2: {use: Fitting, watts: 75}
/Rewired: {use: Fitting, ./Wall/Button: {Switch: {lamp: /Twin/Bulb}}}
/Table: {/Remote: {use: Remote, target: /:Lamp#2}}
)"},
                   {"Home.scene.yaml", "/Floor: {/Room: {use: Room}}"}});
    SceneObject& room = *Global<Scenes>().LoadNow("Home").Find("Floor/Room");

    // "#2" tells the twins apart in the source and is not part of the name, so the second is
    // reached by its index.
    EXPECT_EQ(room.Child(1).Name(), "Twin");
    // Both twins hold a Bulb, so 75 proves that a switch is tied to the bulb of its own copy.
    EXPECT_EQ(room.Child(1).GetComponentInChildren<Switch>()->lamp->watts, 75);
    EXPECT_EQ(At<Switch>("Rewired/Wall/Button").lamp.Get(), &At<Lamp>("Twin/Bulb"));
    EXPECT_EQ(At<Switch>("Remote").lamp->watts, 2);
}

TEST_F(ContentBuildTest, ThemeValuesAndAssetsAreFilledIn)
{
    // Theme values may refer to one another, as alarm does to red. "<<" merges a group of values,
    // and a key written beside it wins, so the label isn't "Strong". "$5" names no theme value and
    // stays text, and "50%" sets the color's alpha to 0.5.
    content.Mount(
        {{"theme.yaml", R"(
colors: {red: "#FF0000", alarm: $colors.red}
strong: {watts: 100, label: Strong}
)"},
         {"Texts/Manual.txt", "Screw in."},
         {"Night.asset.yaml", "Tariff: {prices: [3, $strong.watts]}"},
         {"Alarm.template.yaml", "Lamp: {<<: $strong, label: '$5', color: $colors.alarm 50%, manual: Texts/Manual}"}});

    const Lamp& lamp = Instantiate(*Resources::Require<Template>("Alarm")).RequireComponent<Lamp>();
    EXPECT_EQ(lamp.Owner().Name(), "Alarm");
    EXPECT_EQ(lamp.watts, 100);
    EXPECT_EQ(lamp.label, "$5");
    EXPECT_EQ(lamp.color, (Color{1, 0, 0, 0.5f}));
    EXPECT_EQ(lamp.manual->Text(), "Screw in.");
    EXPECT_THAT(Resources::Require<Tariff>("Night")->prices, ElementsAre(3, 100));
}

TEST_F(ContentBuildTest, EachMistakeIsReportedWithFileLineAndColumn)
{
    // A check refuses a value by throwing; the build turns the exception into an error at the
    // place of that value.
    Global<ContentTool::ValueChecks>().Add<Caption>([](const Caption& caption) {
        if (caption == Caption::UNTRANSLATED) {
            throw FormatError("no English text");
        }
    });
    const struct
    {
        std::string file;
        std::string text;
        /// The line and, where the mistake is in the source's text, the column.
        std::string place;
        std::string reason;
    } cases[] = {
        {"A.scene.yaml", "/A:\n  Lamp:\n  Lmap:\n", "3:3", "Lmap"},
        {"A.scene.yaml", "/A:\n  Lamp:\n    label: x\n    wats: 1\n", "4:5", "no field 'wats'"},
        {"A.scene.yaml", "/A:\n  Lamp:\n    watts: many\n", "3:5", "text"},
        {"A.scene.yaml", "/A:\n/B:\n  Switch:\n", "3:3", "needs its field 'lamp'"},
        {"A.scene.yaml", "/A:\n  Switch:\n    lamp: /B\n", "3:5", "no object '/B'"},
        {"A.scene.yaml", "/A:\n  Lamp:\n    manual: Lost\n", "3:5", "no TextAsset at 'Lost'"},
        {"A.scene.yaml", "/A:\n  Lamp:\n    caption: UNTRANSLATED\n", "3:5", "no English text"},
        {"A.scene.yaml", "/A:\n  Lamp:\n    watts: $power\n", "3:5", "'$power'"},
        {"A.scene.yaml", "/A:\n  use: Fitting\n  lable: x\n", "3:3", "no field 'lable'"},
        {"A.scene.yaml", "/A:\n  use: Fitting\n  watts: many\n", "3:3", "text"},
        {"A.scene.yaml", "/A:\n  use: Fitting\n  ./Blub:\n", "3:3", "no child 'Blub'"},
        {"A.scene.yaml", "/A:\n  use: Fitting\n  /Bulb:\n", "3:3", "'./Bulb' changes it"},
        {"A.scene.yaml", "/A:\n  use: Fiting\n", "2:3", "no template or part"},
        {"A.scene.yaml", "/A:\nB:\n", "2:1", "did you mean '/B'"},
        {"A.scene.yaml", "/A:\n/A:\n", "2:1", "given twice"},
        {"A.scene.yaml", "/A:\n  tag: a: b\n", "2:9", "malformed YAML"},
        {"A.template.yaml", "/B:\n  use: A\n", "2:3", "contains itself"},
        {"A.asset.yaml", "Tariff:\n  prices:\n    - 1\n    - free\n", "4:7", "text"},
        {"A.scen.yaml", "", "1", "no compiler"},
    };
    for (const auto& [file, text, place, reason] : cases) {
        // A fresh folder per case keeps one case's broken source from adding its error to the
        // next.
        ScratchContent scratch;
        scratch.seesEngineContent = false;
        const auto error = AllOf(StartsWith(file + ":" + place + ": error: "), HasSubstr(reason));
        // Exactly one error must match, so a single mistake may not set off others.
        EXPECT_THAT(scratch.Build({{"Fitting.part.yaml", FITTING}, {file, text}}).errors, ElementsAre(error)) << text;
        // The source hasn't changed since the first build, but its error must not vanish because
        // of that.
        EXPECT_THAT(scratch.Build({}).errors, ElementsAre(error)) << "on the second build of " << text;
    }
}

TEST_F(ContentBuildTest, OnlyWhatChangedIsCompiledAgain)
{
    content.Mount({{"Fitting.part.yaml", FITTING}, {"Home.scene.yaml", "/A: {use: Fitting}"}, {"Note.txt", "a"}});
    EXPECT_THAT(content.Build({}).compiled, IsEmpty());
    // Home uses the part and so is compiled with it; the note depends on neither and is left
    // alone.
    EXPECT_THAT(content.Build({{"Fitting.part.yaml", "Lamp:"}}).compiled,
                ElementsAre("Fitting.part.yaml", "Home.scene.yaml"));

    // A missing output is made again even though its source is unchanged. The other way round,
    // below, a deleted source takes its output with it.
    std::filesystem::remove(content.OutputFolder() / "Note.txt");
    EXPECT_THAT(content.Build({}).compiled, ElementsAre("Note.txt"));

    std::filesystem::remove(content.SourceFolder() / "Note.txt");
    content.Mount({});
    EXPECT_FALSE(exists(content.OutputFolder() / "Note.txt"));
}

TEST_F(ContentBuildTest, UnchangedSourceIsCheckedAgainstChangedClasses)
{
    content.Mount({{"Home.scene.yaml", "/A: {Lamp: }"}});

    // The restart drops the registered classes while the source and its output stay as they were,
    // so nothing is compiled and yet Lamp must be reported.
    RestartEngine();
    const ContentTool::BuildResult result = content.Build({});
    EXPECT_THAT(result.compiled, IsEmpty());
    EXPECT_THAT(result.errors, ElementsAre(HasSubstr("Lamp")));
}

// The content tool knows none of the game's rules or screens; the check of the whole game then builds into its output.
TEST_F(ContentBuildTest, ClassesAreCheckedOnlyByABuildThatKnowsThem)
{
    content.checksClasses = false;
    EXPECT_THAT(content.Build({{"Fitting.part.yaml", FITTING}, {"Home.scene.yaml", "/A:\n  Lmap:\n"}}).errors,
                IsEmpty());
    // A misspelt key in the structure needs no knowledge of classes and is still reported.
    EXPECT_THAT(content.Build({{"Hall.scene.yaml", "/A:\nB:\n"}}).errors,
                ElementsAre(AllOf(StartsWith("Hall.scene.yaml:2:1: error: "), HasSubstr("did you mean '/B'"))));
    // Mending this file leaves the unknown class in Home as the one error for the build that
    // checks classes.
    content.Build({{"Hall.scene.yaml", "/A:\n"}});

    content.checksClasses = true;
    const ContentTool::BuildResult result = content.Build({});
    // The earlier output is up to date, so the classes are checked without compiling, and the
    // error still carries its line and column.
    EXPECT_THAT(result.compiled, IsEmpty());
    EXPECT_THAT(result.errors, ElementsAre(AllOf(StartsWith("Home.scene.yaml:2:3: error: "), HasSubstr("Lmap"))));
}

TEST_F(ContentBuildTest, FolderOfOtherFilesIsNotTakenOver)
{
    // The file is there before the first build, so the folder holds something that no build wrote.
    // The build must refuse it and leave the file, since outputs without a source are otherwise
    // deleted.
    Files::Write(content.OutputFolder() / "Letter.odt", "Dear");
    EXPECT_THROW(content.Build({}), FileError);
    EXPECT_TRUE(exists(content.OutputFolder() / "Letter.odt"));
}

} // namespace
} // namespace Testing
