/*
 * Turns a recipe into text and keeps the recipe with it, so that the text can be made again in
 * another language. Make renders in the player's language and, while a trace exists, records the
 * result and attaches readings that hold the recipe. Of gets the recipe back from those readings,
 * and InCapitals uses it to make a text in capitals that can still carry one.
 */
#include "game/data/localization/TextRecipe.h"

#include "base/text/Strings.h"
#include "base/text/Unicode.h"
#include "engine/ui/text/TextCase.h"
#include "game/data/localization/LocalizationModel.h"
#include "game/data/localization/LocalizationTrace.h"
#include "game/data/localization/PluralRules.h"
#include "game/helpers/text/LocalizationHelper.h"

namespace Halberd {

bool TextRecipe::Fill::operator==(const Fill& other) const
{
    // Nested recipes built apart but alike count as equal, which lets the trace recognise a recipe
    // it already holds; one null and one set do not.
    const bool isMadeAlike = madeBy == other.madeBy || (madeBy && other.madeBy && *madeBy == *other.madeBy);
    return placeholder == other.placeholder && value == other.value && isMadeAlike;
}

bool TextRecipe::operator==(const TextRecipe& other) const
{
    return key == other.key && toUpper == other.toUpper && isMultiline == other.isMultiline && count == other.count &&
           fills == other.fills;
}

Engine::ReadableText TextRecipe::Make(TextRecipe recipe)
{
    LocalizationModel* model = LocalizationModel::Find();
    if (!model) {
        throw NullError("There is no LocalizationModel to translate " + recipe.key);
    }
    std::optional<std::string> rendered = recipe.Render(*model);
    std::string text =
        rendered ? std::move(*rendered) : model->Translate(recipe.FormKey(model->Culture()), recipe.toUpper);
    LocalizationTrace* trace = LocalizationTrace::Find();
    if (!trace) {
        return {std::move(text), nullptr};
    }
    trace->Record(text, recipe);
    return {std::move(text), New<RecipeReadings>(std::make_shared<const TextRecipe>(std::move(recipe)))};
}

std::shared_ptr<const TextRecipe> TextRecipe::Of(const Engine::ReadableText& text)
{
    const RecipeReadings* readings = Cast<RecipeReadings>(text.readings);
    return readings ? readings->Recipe() : nullptr;
}

Engine::ReadableText TextRecipe::InCapitals(const Engine::ReadableText& text, std::string capitals)
{
    const std::shared_ptr<const TextRecipe> recipe = Of(text);
    LocalizationModel* model = LocalizationModel::Find();
    if (!recipe || !model) {
        return std::move(capitals);
    }
    TextRecipe capitalised = recipe->Capitalised();
    // A missing text renders as none, which equals no string, so it ends as a plain string too.
    if (capitalised.Render(*model) != capitals) {
        return std::move(capitals);
    }
    return Make(std::move(capitalised));
}

TextRecipe TextRecipe::Capitalised() const
{
    TextRecipe capitalised = *this;
    capitalised.toUpper = true;
    for (Fill& fill : capitalised.fills) {
        // Render looks for the placeholder exactly as spelled, so "{:Timer}" has to become
        // "{:TIMER}" to be found in a text in capitals.
        fill.placeholder = Unicode::ToUpper(fill.placeholder);
        fill.value = Engine::Cased(fill.value, Engine::TextCase::UPPER, true);
        if (fill.madeBy) {
            fill.madeBy = std::make_shared<const TextRecipe>(fill.madeBy->Capitalised());
        }
    }
    return capitalised;
}

std::optional<std::string> TextRecipe::Render(LocalizationModel& texts) const
{
    // The form follows the culture of the texts passed in: a count of 3 looks up "ENEMY_COUNT#few"
    // in Russian but "ENEMY_COUNT#other" in English.
    const std::string* found = texts.FindText(FormKey(texts.Culture()), toUpper);
    if (!found) {
        return std::nullopt;
    }
    std::string text = *found;
    if (count) {
        const std::string quantity =
            toUpper ? Unicode::ToUpper(LocalizationHelper::QUANTITY) : LocalizationHelper::QUANTITY;
        text = Strings::Replace(text, quantity, std::to_string(*count));
    }
    if (isMultiline) {
        text = LocalizationHelper::ConvertToMultiline(text);
    }
    // Values go in last, so the steps above leave a "{:Quantity}" or an escaped line break inside
    // a value as it is.
    for (const Fill& fill : fills) {
        // A nested recipe that these texts lack falls back to the stored value.
        const std::optional<std::string> made = fill.madeBy ? fill.madeBy->Render(texts) : std::nullopt;
        text = Strings::Replace(text, fill.placeholder, made.value_or(fill.value));
    }
    return text;
}

std::string TextRecipe::FormKey(const CultureInfoEx& culture) const
{
    return count ? PluralRules::FormKey(key, PluralRules::FormFor(culture, *count)) : key;
}

std::vector<Engine::TextVariant> RecipeReadings::Read(std::string_view shown)
{
    // The recipe alone decides the variants, so the shown text goes unused; without a trace there
    // are none.
    LocalizationTrace* trace = LocalizationTrace::Find();
    return trace ? trace->Read(*_recipe) : std::vector<Engine::TextVariant>();
}

} // namespace Halberd
