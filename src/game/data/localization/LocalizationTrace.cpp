#include "game/data/localization/LocalizationTrace.h"

#include "base/containers/Lists.h"
#include "base/object/Global.h"
#include "base/text/Strings.h"
#include "base/text/Unicode.h"
#include "base/text/Utf8.h"
#include "engine/assets/TextAsset.h"
#include "engine/ui/text/TextCase.h"
#include "engine/ui/text/TextFitCheck.h"
#include "framework/core/GameAccessor.h"
#include "framework/core/GameParts.h"
#include "game/data/localization/CultureHelper.h"
#include "game/data/localization/LocalizationFiles.h"
#include "game/data/localization/LocalizationModel.h"
#include "game/data/localization/LocalizationParser.h"

namespace Halberd {
namespace {

/// Shown texts whose matches are kept.
constexpr std::size_t MAX_MATCHES = 2000;
/// Texts given out are kept by the text: a screen's texts stay among them while it is open, and a clock that fills
/// its text anew each second pushes out only the oldest. Some megabytes at most.
constexpr std::size_t MAX_RECIPES = 30000;
/// Recipes kept for one text: a text that many keys read alike in, as "OK", needs no more to be judged fairly.
constexpr std::size_t MAX_RECIPES_OF_A_TEXT = 4;
/// A value put into a text may be one that was made so itself, a name in a title in a sentence, and no deeper.
constexpr int MAX_DEPTH = 3;

/// A piece of a text with placeholders: what stands between them, or a placeholder as written, "{:Timer}" or "{0}".
struct Token
{
    std::string_view text;
    bool isPlaceholder = false;
};

/// The length of the placeholder at the start of `text`, or 0: "{:Name}", "{0}" or "{1:F2}".
std::size_t PlaceholderLength(std::string_view text)
{
    if (text.size() < 3 || text[0] != '{') {
        return 0;
    }
    const std::size_t close = text.find('}');
    if (close == std::string_view::npos) {
        return 0;
    }
    const std::string_view inside = text.substr(1, close - 1);
    if (inside.starts_with(':')) {
        const bool isName = inside.size() > 1 && std::ranges::all_of(inside.substr(1), [](char character) {
                                return std::isalnum(static_cast<unsigned char>(character)) || character == '_';
                            });
        return isName ? close + 1 : 0;
    }
    const std::string_view index = inside.substr(0, inside.find(':'));
    const bool isIndex = !index.empty() && std::ranges::all_of(index, [](char character) {
        return std::isdigit(static_cast<unsigned char>(character));
    });
    return isIndex ? close + 1 : 0;
}

std::vector<Token> Tokenize(std::string_view text)
{
    std::vector<Token> tokens;
    std::size_t literal = 0;
    for (std::size_t offset = 0; offset < text.size();) {
        const std::size_t length = PlaceholderLength(text.substr(offset));
        if (length == 0) {
            ++offset;
            continue;
        }
        tokens.push_back({text.substr(literal, offset - literal)});
        tokens.push_back({text.substr(offset, length), true});
        offset += length;
        literal = offset;
    }
    tokens.push_back({text.substr(literal)});
    return tokens;
}

bool HasLetter(std::string_view text)
{
    for (std::size_t offset = 0; offset < text.size();) {
        if (Unicode::IsLetter(Utf8::Next(text, offset))) {
            return true;
        }
    }
    return false;
}

bool HasPlaceholder(std::string_view text)
{
    return Tokenize(text).size() > 1;
}

bool IsLetterOrDigitAt(std::string_view text, std::size_t offset)
{
    return Unicode::IsLetterOrDigit(Utf8::Next(text, offset));
}

/// Whether a text found inside another stands there as a whole, not as part of a word or a number: a letter or a
/// digit at either of its ends has none beside it, but for the figure that a unit follows, as in "29天".
bool StandsApart(std::string_view text, std::size_t begin, std::size_t end)
{
    if (begin > 0 && IsLetterOrDigitAt(text, begin)) {
        std::size_t before = begin - 1;
        while (before > 0 && (static_cast<unsigned char>(text[before]) & 0xC0) == 0x80) {
            --before;
        }
        std::size_t at = before;
        const char32_t previous = Utf8::Next(text, at);
        if (Unicode::IsLetterOrDigit(previous) && !(previous >= U'0' && previous <= U'9')) {
            return false;
        }
    }
    if (end == text.size()) {
        return true;
    }
    std::size_t last = end - 1;
    while (last > begin && (static_cast<unsigned char>(text[last]) & 0xC0) == 0x80) {
        --last;
    }
    return !IsLetterOrDigitAt(text, last) || !IsLetterOrDigitAt(text, end);
}

/// Whether a text is a single letter, as the units of an English duration are, "29d 11h".
bool IsOneLetter(std::string_view text)
{
    std::size_t offset = 0;
    return !text.empty() && Unicode::IsLetter(Utf8::Next(text, offset)) && offset == text.size();
}

/// Whether a figure stands just before `offset`: a letter alone is taken for a text of its own only there, as a unit,
/// not as a letter of a word or a name.
bool FollowsFigure(std::string_view text, std::size_t offset)
{
    return offset > 0 && text[offset - 1] >= '0' && text[offset - 1] <= '9';
}

/// The values that a text with placeholders was filled with to give `shown`, by placeholder, or none where it does not
/// give it or could have given it in several ways.
std::optional<std::vector<TextRecipe::Fill>> MatchPattern(std::string_view pattern, std::string_view shown)
{
    const std::vector<Token> tokens = Tokenize(pattern);
    if (!shown.starts_with(tokens.front().text) || !shown.ends_with(tokens.back().text) ||
        shown.size() < tokens.front().text.size() + tokens.back().text.size()) {
        return std::nullopt;
    }
    std::vector<TextRecipe::Fill> fills;
    std::size_t offset = tokens.front().text.size();
    const std::size_t last = shown.size() - tokens.back().text.size();
    for (std::size_t index = 1; index + 1 < tokens.size(); index += 2) {
        const std::string_view after = tokens[index + 1].text;
        const bool isLast = index + 2 == tokens.size();
        std::size_t end = last;
        if (!isLast) {
            // Two placeholders side by side could share their values in any way.
            if (after.empty()) {
                return std::nullopt;
            }
            end = shown.find(after, offset);
            if (end == std::string_view::npos || end > last) {
                return std::nullopt;
            }
        }
        if (end < offset) {
            return std::nullopt;
        }
        fills.push_back({std::string(tokens[index].text), std::string(shown.substr(offset, end - offset)), nullptr});
        offset = end + (isLast ? 0 : after.size());
    }
    return fills;
}

/// The length of what stands between a pattern's placeholders.
std::size_t LiteralLength(std::string_view pattern)
{
    std::size_t length = 0;
    for (const Token& token : Tokenize(pattern)) {
        length += token.isPlaceholder ? 0 : token.text.size();
    }
    return length;
}

bool PatternHasLetter(std::string_view pattern)
{
    return std::ranges::any_of(Tokenize(pattern),
                               [](const Token& token) { return !token.isPlaceholder && HasLetter(token.text); });
}

/// Reads a text set as a plain string by what the trace can tell of how it was made.
class GuessedReadings final : public Engine::TextReadings
{
public:
    std::vector<Engine::TextVariant> Read(std::string_view shown) override
    {
        LocalizationTrace* trace = LocalizationTrace::Find();
        return trace ? trace->Read(shown) : std::vector<Engine::TextVariant>();
    }
};

/// Each culture but the player's.
std::vector<CultureInfoEx> OtherCultures()
{
    const LocalizationModel* model = LocalizationModel::Find();
    std::vector<CultureInfoEx> cultures;
    for (const CultureInfoEx& culture : CultureHelper::AllCultures) {
        if (!model || culture != model->Culture()) {
            cultures.push_back(culture);
        }
    }
    return cultures;
}

} // namespace

LocalizationTrace::LocalizationTrace()
{
    Global<Engine::PlainTextReadings>().guess = New<GuessedReadings>();
}

LocalizationTrace* LocalizationTrace::Find()
{
    return FindGlobal<TextFitCheck>() ? &Global<LocalizationTrace>() : nullptr;
}

std::vector<Engine::TextVariant> LocalizationTrace::Read(const TextRecipe& recipe)
{
    std::vector<Engine::TextVariant> variants;
    for (const CultureInfoEx& culture : OtherCultures()) {
        if (std::optional<std::string> text = Make(recipe, culture, 0)) {
            variants.push_back({std::string(culture.name), std::move(*text), nullptr, {}});
        }
    }
    return variants;
}

std::vector<Engine::TextVariant> LocalizationTrace::Read(std::string_view shown)
{
    std::vector<Engine::TextVariant> variants;
    for (const CultureInfoEx& culture : OtherCultures()) {
        std::vector<std::string> texts = Rebuild(shown, culture);
        // Nothing of it comes from the catalogue, or the language's texts lack it.
        if (texts.empty()) {
            continue;
        }
        std::string text = std::move(texts.front());
        texts.erase(texts.begin());
        variants.push_back({std::string(culture.name), std::move(text), nullptr, std::move(texts)});
    }
    return variants;
}

void LocalizationTrace::Record(std::string product, const TextRecipe& recipe)
{
    // Most texts are given out again and again, the same way each time.
    if (const auto known = _recipes.find(product);
        known != _recipes.end() && std::ranges::find(known->second, recipe) != known->second.end()) {
        return;
    }
    if (product.empty() || !HasLetter(product)) {
        return;
    }
    // Code sets many a text in capitals after it is given out, as a weapon's name on its tile.
    if (!recipe.toUpper) {
        std::string upper = Unicode::ToUpper(product);
        if (upper != product) {
            TextRecipe shouted = recipe;
            shouted.toUpper = true;
            for (TextRecipe::Fill& fill : shouted.fills) {
                fill.placeholder = Unicode::ToUpper(fill.placeholder);
                fill.value = Unicode::ToUpper(fill.value);
                // The value in capitals is guessed as a plain string is.
                fill.madeBy = nullptr;
            }
            Add(std::move(upper), std::move(shouted));
        }
    }
    Add(std::move(product), recipe);
}

void LocalizationTrace::Add(std::string product, TextRecipe recipe)
{
    if (HasPlaceholder(product) && PatternHasLetter(product) && !_patterns.Find(product)) {
        const std::vector<Token> tokens = Tokenize(product);
        _patterns.Set(product,
                      {std::string(tokens.front().text), std::string(tokens.back().text), LiteralLength(product)});
        _matches.clear();
    }
    const auto [entry, isNew] = _recipes.try_emplace(product);
    std::vector<TextRecipe>& recipes = entry->second;
    if (const auto known = std::ranges::find(recipes, recipe); known != recipes.end()) {
        recipes.erase(known);
    }
    recipes.insert(recipes.begin(), std::move(recipe));
    if (recipes.size() > MAX_RECIPES_OF_A_TEXT) {
        recipes.pop_back();
    }
    if (!isNew) {
        return;
    }
    _order.push_back(std::move(product));
    if (_order.size() > MAX_RECIPES) {
        if (_patterns.Remove(_order.front())) {
            _matches.clear();
        }
        _recipes.erase(_order.front());
        _order.pop_front();
    }
}

void LocalizationTrace::SetTexts(const CultureInfoEx& culture, const TextTable& texts)
{
    Texts& known = _texts[std::string(culture.name)];
    known.model = New<LocalizationModel>();
    known.model->SetCulture(culture);
    known.model->AddContent(texts);
    known.isRead = true;
    known.isWhole = true;
}

LocalizationModel& LocalizationTrace::TextsOf(const CultureInfoEx& culture)
{
    Texts& texts = _texts[std::string(culture.name)];
    if (texts.isWhole) {
        return *texts.model;
    }
    // Before the bundle has come, only the built-in texts are there; they are read again once it has.
    const LocalizationModel* model = LocalizationModel::Find();
    const bool isBundleThere = model && model->IsInitialized();
    if (texts.isRead && !isBundleThere) {
        return *texts.model;
    }
    std::vector<std::string> contents;
    auto read = [&](std::span<const char* const> files) {
        for (const char* file : files) {
            if (const Ref<TextAsset> asset =
                    GameAccessor::Assets().Load<TextAsset>(LocalizationFiles::GetPath(file, culture))) {
                contents.emplace_back(asset->Text());
            }
        }
    };
    read(LocalizationFiles::UnbundledPaths);
    if (isBundleThere) {
        read(LocalizationFiles::BundledPaths);
    }
    texts.model = New<LocalizationModel>();
    texts.model->SetCulture(culture);
    texts.model->AddContent(LocalizationParser::Parse(contents, LocalizationFiles::IsFaUX(culture)));
    texts.isRead = true;
    texts.isWhole = isBundleThere;
    return *texts.model;
}

std::optional<std::string> LocalizationTrace::Make(const TextRecipe& recipe, const CultureInfoEx& culture, int depth)
{
    TextRecipe there = recipe;
    for (TextRecipe::Fill& fill : there.fills) {
        std::optional<std::string> made;
        if (fill.madeBy && depth < MAX_DEPTH) {
            made = Make(*fill.madeBy, culture, depth + 1);
        }
        fill.value = made ? std::move(*made) : RebuildValue(fill.value, culture, depth + 1);
        fill.madeBy = nullptr;
    }
    return there.Render(TextsOf(culture));
}

std::vector<std::string> LocalizationTrace::Rebuild(std::string_view shown, const CultureInfoEx& culture)
{
    std::vector<std::string> made;
    for (const TextRecipe& recipe : RecipesOf(shown)) {
        if (std::optional<std::string> text = Make(recipe, culture, 0)) {
            AddUnique(made, std::move(*text));
        }
    }
    if (made.empty()) {
        if (std::optional<std::string> composed = RebuildComposed(shown, culture, 0)) {
            made.push_back(std::move(*composed));
        }
    }
    return made;
}

std::vector<TextRecipe> LocalizationTrace::RecipesOf(std::string_view shown)
{
    if (const auto found = _recipes.find(std::string(shown)); found != _recipes.end()) {
        return found->second;
    }
    const std::optional<Match>& match = FindMatch(shown);
    if (!match) {
        return {};
    }
    std::vector<TextRecipe> recipes = _recipes.at(match->pattern);
    for (TextRecipe& recipe : recipes) {
        recipe.fills.insert(recipe.fills.end(), match->fills.begin(), match->fills.end());
    }
    return recipes;
}

std::optional<std::string> LocalizationTrace::RebuildAt(std::string_view shown, const CultureInfoEx& culture, int depth)
{
    if (depth > MAX_DEPTH) {
        return std::nullopt;
    }
    // A value inside a text is made by its latest recipe.
    if (const auto found = _recipes.find(std::string(shown)); found != _recipes.end()) {
        return Make(found->second.front(), culture, depth);
    }
    const std::optional<Match>& match = FindMatch(shown);
    if (!match) {
        return std::nullopt;
    }
    TextRecipe filled = _recipes.at(match->pattern).front();
    filled.fills.insert(filled.fills.end(), match->fills.begin(), match->fills.end());
    return Make(filled, culture, depth);
}

const std::optional<LocalizationTrace::Match>& LocalizationTrace::FindMatch(std::string_view shown)
{
    const std::string key(shown);
    if (const auto known = _matches.find(key); known != _matches.end()) {
        return known->second;
    }
    std::optional<Match> best;
    std::size_t bestLength = 0;
    for (const auto& [product, pattern] : _patterns) {
        if (pattern.literalLength <= bestLength || !shown.starts_with(pattern.head) || !shown.ends_with(pattern.tail)) {
            continue;
        }
        if (auto fills = MatchPattern(product, shown)) {
            best = Match{product, std::move(*fills)};
            bestLength = pattern.literalLength;
        }
    }
    if (_matches.size() >= MAX_MATCHES) {
        _matches.clear();
    }
    return _matches[key] = std::move(best);
}

std::optional<std::string> LocalizationTrace::RebuildComposed(std::string_view shown, const CultureInfoEx& culture,
                                                              int depth)
{
    // The longest traced texts that stand apart in it, left to right, without overlapping.
    struct Found
    {
        std::size_t begin = 0;
        std::size_t end = 0;
        const std::string* product = nullptr;
    };
    std::vector<Found> found;
    for (const std::string& product : _order) {
        if (product.size() >= shown.size() || _patterns.Find(product)) {
            continue;
        }
        const bool isUnit = IsOneLetter(product);
        for (std::size_t at = shown.find(product); at != std::string_view::npos; at = shown.find(product, at + 1)) {
            if (isUnit && !FollowsFigure(shown, at)) {
                continue;
            }
            if (StandsApart(shown, at, at + product.size())) {
                found.push_back({at, at + product.size(), &product});
            }
        }
    }
    if (found.empty()) {
        return std::nullopt;
    }
    std::ranges::stable_sort(
        found, [](const Found& one, const Found& other) { return one.end - one.begin > other.end - other.begin; });
    std::vector<Found> chosen;
    for (const Found& candidate : found) {
        const bool overlaps = std::ranges::any_of(
            chosen, [&](const Found& taken) { return candidate.begin < taken.end && taken.begin < candidate.end; });
        if (!overlaps) {
            chosen.push_back(candidate);
        }
    }
    std::ranges::stable_sort(chosen, [](const Found& one, const Found& other) { return one.begin < other.begin; });
    std::string text;
    std::size_t offset = 0;
    for (const Found& piece : chosen) {
        const std::optional<std::string> made = Make(_recipes.at(*piece.product).front(), culture, depth + 1);
        if (!made) {
            return std::nullopt;
        }
        text += shown.substr(offset, piece.begin - offset);
        text += *made;
        offset = piece.end;
    }
    return text + std::string(shown.substr(offset));
}

std::string LocalizationTrace::RebuildValue(std::string_view value, const CultureInfoEx& culture, int depth)
{
    // A duration is its units' texts put together with figures: "19 Min 38 Sek".
    std::optional<std::string> made = RebuildAt(value, culture, depth);
    if (!made && depth <= MAX_DEPTH) {
        made = RebuildComposed(value, culture, depth);
    }
    return made.value_or(std::string(value));
}

} // namespace Halberd
