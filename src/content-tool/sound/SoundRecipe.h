#pragma once

#include "base/math/Curve.h"
#include "base/types/Type.h"

namespace ContentTool {

using namespace Base;

enum class Wave
{
    SINE,
    TRIANGLE,
    SQUARE,
    SAW,
    NOISE
};
ENUM_NAMES(Wave, SINE, TRIANGLE, SQUARE, SAW, NOISE)

/// A tune as steps of equal length, parted by spaces. A step is a note ("A2", "F#3", "Bb4"), a chord ("C3+E3+G3"),
/// "x" for the tone's own frequency, "-" to hold the step before, or "." for a rest. "|" is only for the eye.
struct Melody
{
    struct Note
    {
        int step = 0;
        int stepCount = 1;

        /// Hertz. Absent for "x".
        std::optional<float> frequency;
    };

    /// Throws a FormatError.
    static Melody Parse(std::string_view text);

    std::string text;
    std::vector<Note> notes;
    int stepCount = 0;
};

} // namespace ContentTool

template <>
struct Base::ValueCodec<ContentTool::Melody>
{
    static ContentTool::Melody Read(const Json& json) { return ContentTool::Melody::Parse(json.AsText()); }
    static Json Write(const ContentTool::Melody& melody) { return melody.text; }
};

namespace ContentTool {

/// One instrument of a sound. Times are seconds, and its curves run over the time since each note began.
struct Tone
{
    static void Describe(TypeBuilder<Tone>& type);

    Wave wave = Wave::SINE;

    /// Hertz.
    Curve frequency = Curve::Constant(440);

    /// The hertz above and below which the tone is damped. Empty leaves it open.
    Curve lowPass;
    Curve highPass;

    /// Cents by which a second oscillator is out of tune, which makes the tone fuller.
    float detune = 0;

    /// Above 0 the tone is overdriven; 5 is harsh.
    float drive = 0;
    float gain = 0.5f;

    float attack = 0.003f;

    /// The time in which a held note dies away to a thousandth. 0 sustains it.
    float decay = 0;
    float release = 0.03f;

    float start = 0;
    Melody notes = Melody::Parse("x");

    /// The length of one step of `notes`. Absent, it is `decay`.
    std::optional<float> step;
    int repeat = 1;
};

/// A sound, described as the tones that make it.
struct SoundRecipe
{
    static void Describe(TypeBuilder<SoundRecipe>& type);

    std::vector<Tone> tones;

    /// Seconds between repeats, and the share of each that comes back (0 to 0.9).
    float echoDelay = 0.25f;
    float echo = 0;

    /// The sound ends with its last step, and what rings beyond that is folded into its beginning.
    bool loop = false;
};

} // namespace ContentTool
