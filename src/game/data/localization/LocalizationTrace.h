#pragma once

#include "base/containers/OrderedMap.h"
#include "game/data/localization/CultureInfoEx.h"
#include "game/data/localization/LocalizationModel.h"
#include "game/data/localization/TextRecipe.h"
#include "game/data/localization/TextTable.h"

#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Halberd {

/// Makes the texts that the catalogue gave out in every other language, for the checks that judge each text in all of
/// them. A text set from a TextRecipe is made again by its recipe. One set from a plain string is guessed: the trace
/// remembers each recipe that the catalogue rendered, by the text made, and finds the recipe that gave a plain string,
/// or the recipe of a text with placeholders that it fills, or the traced texts that it puts together. A value filled
/// in is made again in the other language too. It reads every culture's texts from the same files as the
/// localization service.
///
/// It exists only while texts are checked in every language, as a headless run's TextFitCheck does; the catalogue's
/// ways out record into it then, and cost nothing else. While it lives, it reads texts set as plain strings
/// (Engine::PlainTextReadings).
class LocalizationTrace
{
public:
    LocalizationTrace();

    /// The trace while TextFitCheck exists; otherwise null.
    static LocalizationTrace* Find();

    /// The recipe of a text just given out. Each recipe that gave the same text is kept, the newest first: two keys
    /// may read alike in one language, as two "Season ends in {:Timer}", and apart in another.
    void Record(std::string product, const TextRecipe& recipe);

    /// The recipe's text in each culture but the player's, where that culture's texts have it.
    std::vector<Engine::TextVariant> Read(const TextRecipe& recipe);
    /// A plain string in each culture but the player's, where it could be told how the string was made: each text
    /// that it could be, the latest recipe's first.
    std::vector<Engine::TextVariant> Read(std::string_view shown);

    /// The text as the culture would show it, if `shown` is a traced text, a traced text with its placeholders filled,
    /// or traced texts put together with other characters; otherwise none. Where several recipes gave `shown` and make
    /// different texts in the culture, each of those, the latest recipe's first: which of them a text on screen is
    /// cannot be told from its text.
    std::vector<std::string> Rebuild(std::string_view shown, const CultureInfoEx& culture);

    /// Sets a culture's texts in place of those read from the files, as a test does.
    void SetTexts(const CultureInfoEx& culture, const TextTable& texts);

private:
    using Fills = std::vector<TextRecipe::Fill>;
    /// A traced text with placeholders, which a filled text is matched against: what stands before the first and after
    /// the last, and how much stands between them all.
    struct Pattern
    {
        std::string head;
        std::string tail;
        std::size_t literalLength = 0;
    };

    /// The pattern that gave a text, and the values filled into it.
    struct Match
    {
        std::string pattern;
        Fills fills;
    };

    struct Texts
    {
        Ref<LocalizationModel> model;
        bool isRead = false;
        /// Whether the bundle's files were there to be read.
        bool isWhole = false;
    };

    void Add(std::string product, TextRecipe recipe);
    LocalizationModel& TextsOf(const CultureInfoEx& culture);
    /// The recipe rendered in the culture, with each value made again there: by its own recipe where it has one, and
    /// else as a plain string is.
    std::optional<std::string> Make(const TextRecipe& recipe, const CultureInfoEx& culture, int depth);
    /// The recipes that could have given `shown`: its own, or those of the pattern that it fills.
    std::vector<TextRecipe> RecipesOf(std::string_view shown);
    std::optional<std::string> RebuildAt(std::string_view shown, const CultureInfoEx& culture, int depth);
    /// The pattern whose literal parts are the longest among those that could have given `shown`.
    const std::optional<Match>& FindMatch(std::string_view shown);
    std::optional<std::string> RebuildComposed(std::string_view shown, const CultureInfoEx& culture, int depth);
    /// A value put into a text: made again where it is a traced text, else as it is.
    std::string RebuildValue(std::string_view value, const CultureInfoEx& culture, int depth);

    /// By product, the latest first.
    std::unordered_map<std::string, std::vector<TextRecipe>> _recipes;
    /// In the order recorded, so that the oldest go first once there are too many.
    std::deque<std::string> _order;
    /// The traced texts that hold placeholders.
    OrderedMap<std::string, Pattern> _patterns;
    /// What each text shown lately matched, as it is made again in one language after another; forgotten as patterns
    /// come and go.
    std::unordered_map<std::string, std::optional<Match>> _matches;
    std::unordered_map<std::string, Texts> _texts;
};

} // namespace Halberd
