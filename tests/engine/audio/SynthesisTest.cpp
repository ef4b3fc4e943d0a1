#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/audio/SoundSystem.h"
#include "support/engine/EngineTest.h"
#include "support/engine/RecordedAudio.h"
#include "support/engine/TestContent.h"

#include <gmock/gmock.h>

namespace Engine {
namespace {

class Synthesis : public Testing::EngineTest
{
protected:
    Synthesis() { content.seesEngineContent = false; }

    /// The hertz of what is heard during the next half second.
    int HeardPitch()
    {
        speakers.frames.clear();
        RunSeconds(0.5);
        int crossings = 0;
        for (size_t index = 1; index < speakers.frames.size(); ++index) {
            crossings += (speakers.frames[index - 1].x < 0) != (speakers.frames[index].x < 0) ? 1 : 0;
        }
        return crossings;
    }

    Testing::ScratchContent content;
    Testing::RecordedAudio& speakers = Testing::RecordedAudio::Install();
};

TEST_F(Synthesis, ATuneOfABankIsHeardNoteByNoteAndLoops)
{
    content.Mount({
        {"Main.bank.yaml", "buses: [music]\ninclude: Sounds"},
        {"Sounds/Music.events.yaml",
         "Tune: {bus: music, layers: [{loop: true, tones: [{notes: A4 - C#5 - . ., step: 0.25, release: 0}]}]}"},
    });
    Global<SoundSystem>().LoadBank("Main", Resources::Require<TextAsset>("Main"));
    ASSERT_TRUE(Global<SoundSystem>().PlayOneShot("event:/Tune"));
    for (const int pitch : {440, 554, 0, 440}) {
        EXPECT_NEAR(HeardPitch(), pitch, 3);
    }
}

// One bank of a folder declares each bus, and the others play through it: an event on a bus that none declares fails
// the build at its line, and so do both declarations of a bus that two declare, and a duck under a bus that none
// declares.
TEST_F(Synthesis, EachBusIsDeclaredByOneBankOfItsFolder)
{
    const std::string TONES = "layers: [{tones: [{decay: 0.05}]}]";
    const auto result = content.Build({
        {"Banks/Master.bank.yaml", "buses: [music, sfx]\nducks: {music: {under: sfx, decibels: 3}}"},
        {"Banks/Music.bank.yaml", "events:\n  Tune: {bus: music, " + TONES + "}"},
        {"Banks/Menus.bank.yaml", "events:\n  Tap: {bus: ui, " + TONES + "}"},
        {"Banks/Again.bank.yaml", "buses: [sfx]"},
        {"Banks/Voices.bank.yaml", "buses: [voice]\nducks:\n  voice: {under: guns, decibels: 3}"},
    });
    EXPECT_THAT(result.errors,
                testing::UnorderedElementsAre(
                    testing::ContainsRegex("Master.bank.yaml:1.*Another bank declares the bus 'sfx' already"),
                    testing::ContainsRegex("Again.bank.yaml:1.*Another bank declares the bus 'sfx' already"),
                    testing::ContainsRegex("Menus.bank.yaml:2.*No bank declares the bus 'ui'"),
                    testing::ContainsRegex("Voices.bank.yaml:3.*No bank declares the bus 'guns'")));
}

TEST_F(Synthesis, AMistakeFailsTheBuildWithItsLine)
{
    const auto result = content.Build({{"Beep.sound.yaml", "tones:\n  - {decay: 1}\n  - {notes: H2, step: 1}"}});
    EXPECT_THAT(result.errors, testing::ElementsAre(testing::ContainsRegex("Beep.sound.yaml:3.*'H2' is not a note")));
}

} // namespace
} // namespace Engine
