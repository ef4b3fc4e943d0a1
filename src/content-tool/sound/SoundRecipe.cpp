/*
 * Turns the text of a melody into notes on a grid of equal steps, and names the fields of tones
 * and recipes for the type system. Parse walks the text once, with stepCount as its position, and
 * leaves the pitch names to ParseFrequency.
 */
#include "content-tool/sound/SoundRecipe.h"

#include "base/text/Strings.h"

#include <cmath>
#include <fmt/format.h>

namespace ContentTool {
namespace {

std::optional<float> ParseFrequency(std::string_view name)
{
    if (name == "x") {
        return std::nullopt;
    }

    // A letter's index is its distance from C in semitones. "F#3" gives 5 + 1 = 6, its octave
    // takes off 12 and A sits at 9, so it lies 15 semitones below 440 Hz, at about 185 Hz.
    constexpr std::string_view SCALE = "C_D_EF_G_A_B";
    const std::string_view accidental = name.size() > 2 ? name.substr(1, name.size() - 2) : "";
    // The size is checked first because front and back need a character.
    const bool isWellFormed = name.size() >= 2 && name.front() >= 'A' && name.front() <= 'G' && name.back() >= '0' &&
                              name.back() <= '8' && (accidental.empty() || accidental == "#" || accidental == "b");
    if (!isWellFormed) {
        throw FormatError(fmt::format("'{}' is not a note", name));
    }

    const int semitone = static_cast<int>(SCALE.find(name.front())) + (accidental == "#") - (accidental == "b");
    const int aboveConcertA = (name.back() - '4') * 12 + semitone - static_cast<int>(SCALE.find('A'));
    return 440 * std::exp2(static_cast<float>(aboveConcertA) / 12);
}

} // namespace

Melody Melody::Parse(std::string_view text)
{
    Melody melody{std::string(text)};
    for (const auto& step : Strings::Split(text, " ")) {
        if (step.empty() || step == "|") {
            continue;
        }
        if (step == "-") {
            // A hold lengthens the notes that end exactly here, so a whole chord grows together
            // and a hold after a rest adds nothing. In "A2 - . C3+E3", A2 lasts two steps, the
            // chord starts at step 3 and stepCount ends at 4.
            for (Note& note : melody.notes) {
                note.stepCount += note.step + note.stepCount == melody.stepCount ? 1 : 0;
            }
        } else if (step != ".") {
            for (const auto& name : Strings::Split(step, "+")) {
                melody.notes.push_back({.step = melody.stepCount, .frequency = ParseFrequency(name)});
            }
        }
        ++melody.stepCount;
    }
    return melody;
}

void Tone::Describe(TypeBuilder<Tone>& type)
{
    type.Field("wave", &Tone::wave);
    type.Field("frequency", &Tone::frequency);
    type.Field("lowPass", &Tone::lowPass);
    type.Field("highPass", &Tone::highPass);
    type.Field("detune", &Tone::detune);
    type.Field("drive", &Tone::drive);
    type.Field("gain", &Tone::gain);
    type.Field("attack", &Tone::attack);
    type.Field("decay", &Tone::decay);
    type.Field("release", &Tone::release);
    type.Field("start", &Tone::start);
    type.Field("notes", &Tone::notes);
    type.Field("step", &Tone::step);
    type.Field("repeat", &Tone::repeat);
}

void SoundRecipe::Describe(TypeBuilder<SoundRecipe>& type)
{
    type.Field("tones", &SoundRecipe::tones).Required();
    type.Field("echoDelay", &SoundRecipe::echoDelay);
    type.Field("echo", &SoundRecipe::echo);
    type.Field("loop", &SoundRecipe::loop);
}

} // namespace ContentTool
