#pragma once

#include "engine/ui/text/TextReadings.h"
#include "game/data/localization/CultureInfoEx.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Halberd {

class LocalizationModel;

/// How a text is made from the catalogue: its key, its case, the form of a count, its line breaks, and the
/// placeholders filled, each with a plain value or with a text made so itself. The catalogue makes every text that it
/// gives out by one, in the player's language, and the same recipe makes the text in any other, so that a text set
/// from one is read by the checks in every language as a player of it would read it.
struct TextRecipe
{
    struct Fill
    {
        /// As the text writes it, "{:Timer}", in the text's case.
        std::string placeholder;
        /// As put in, in the player's language.
        std::string value;
        /// How the value was made, where the catalogue made it: it is made again in each language.
        std::shared_ptr<const TextRecipe> madeBy;

        bool operator==(const Fill& other) const;
    };

    std::string key;
    bool toUpper = false;
    /// Escaped line breaks turned into real ones, as Localization::Get does.
    bool isMultiline = false;
    /// A count, whose form each culture chooses, with "{:Quantity}" filled in.
    std::optional<long long> count;
    std::vector<Fill> fills;

    /// The text in the player's language, with its readings where texts are checked in every language: a key without
    /// a text reads as the catalogue says it is missing. Throws if there is no LocalizationModel.
    static Engine::ReadableText Make(TextRecipe recipe);

    /// The recipe that a text was set from, or null for a plain string.
    static std::shared_ptr<const TextRecipe> Of(const Engine::ReadableText& text);

    /// `text` in capitals, as `capitals` writes it: made by the text's recipe in capitals, its values too, where that
    /// makes the same text, and else a plain string.
    static Engine::ReadableText InCapitals(const Engine::ReadableText& text, std::string capitals);

    /// The text as the texts of one language make it, or none where they lack the key or its count's form.
    std::optional<std::string> Render(LocalizationModel& texts) const;

    /// The key that the texts of `culture` keep this text under: the key itself, or its count's form.
    std::string FormKey(const CultureInfoEx& culture) const;

    bool operator==(const TextRecipe& other) const;

private:
    /// The same recipe in capitals, with each value in capitals as Engine::Cased writes them.
    TextRecipe Capitalised() const;
};

/// What a text set from a recipe reads in each language but the player's, from the texts of each that
/// LocalizationTrace reads.
class RecipeReadings final : public Engine::TextReadings
{
public:
    explicit RecipeReadings(std::shared_ptr<const TextRecipe> recipe) : _recipe(std::move(recipe)) {}

    const std::shared_ptr<const TextRecipe>& Recipe() const { return _recipe; }

    std::vector<Engine::TextVariant> Read(std::string_view shown) override;

private:
    std::shared_ptr<const TextRecipe> _recipe;
};

} // namespace Halberd
