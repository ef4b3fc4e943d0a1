/*
 * Turns the unlock tables of the economy JSON into rule objects keyed by unlockable type. Each
 * document is first read into plain row structs, whose text is then matched against the client's
 * enums. Player rules are created as PlayerLevelUpUnlockConfig, so that timeline rows can later
 * fill in the card fields of the same object; soldier rules are plain UnlockableConfig. The rule
 * pass must therefore come before the timeline pass. The caller owns the map, and parsing adds to
 * it without clearing it.
 */
#include "game/data/unlockables/UnlockableConfigParser.h"

#include "base/text/Numbers.h"
#include "base/text/Unicode.h"
#include "engine/logging/LiveLogger.h"
#include "framework/data/ConvertingReader.h"
#include "game/data/DesignText.h"
#include "game/data/unlockables/PlayerLevelUpUnlockConfig.h"

namespace Halberd::UnlockableConfigParser {
namespace {

// The timeline table has this many text and image columns, so a larger Asset_Row has nothing more
// to show.
constexpr int MAX_ASSET_ROWS = 3;

// One rule as the sheet writes it. The enum names and the preview flag stay text here, so that a
// bad value can be handled row by row.
struct UnlockRow
{
    static void Describe(TypeBuilder<UnlockRow>& type)
    {
        type.Field("Unlockable", &UnlockRow::unlockable);
        type.Field("Metric", &UnlockRow::metric);
        type.Field("Value", &UnlockRow::value);
        type.Field("Preview", &UnlockRow::preview);
    }

    std::string unlockable;
    std::string metric;
    int value = 0;
    std::string preview;
};

// One card of the timeline. Each caption comes twice, as plain text and as a localization key, and
// FillCard settles which one the card gets.
struct TimelineRow
{
    static void Describe(TypeBuilder<TimelineRow>& type)
    {
        type.Field("Unlockable", &TimelineRow::unlockable);
        type.Field("Tier", &TimelineRow::tier);
        type.Field("Preview_Text", &TimelineRow::name);
        type.Field("loc_preview_text", &TimelineRow::nameKey);
        type.Field("Preview_Text_Subtitle", &TimelineRow::subName);
        type.Field("loc_preview_text_subtitle", &TimelineRow::subNameKey);
        type.Field("Preview_Text_Description", &TimelineRow::description);
        type.Field("loc_preview_text_description", &TimelineRow::descriptionKey);
        type.Field("Preview_Icon", &TimelineRow::icon);
        type.Field("Asset_Row", &TimelineRow::assetRows);
        type.Field("Image_Row_1", &TimelineRow::image1);
        type.Field("Image_Row_2", &TimelineRow::image2);
        type.Field("Image_Row_3", &TimelineRow::image3);
        type.Field("loc_text_row_1", &TimelineRow::text1);
        type.Field("loc_text_row_2", &TimelineRow::text2);
        type.Field("loc_text_row_3", &TimelineRow::text3);
    }

    std::string unlockable;
    int tier = 0;
    std::string name;
    std::string nameKey;
    std::string subName;
    std::string subNameKey;
    std::string description;
    std::string descriptionKey;
    std::string icon;
    int assetRows = 0;
    std::string image1;
    std::string image2;
    std::string image3;
    std::string text1;
    std::string text2;
    std::string text3;
};

// Serves both the player and the soldier file. Each parser reads the whole root but uses only its
// own lists.
struct UnlocksRoot
{
    static void Describe(TypeBuilder<UnlocksRoot>& type)
    {
        type.Field("Player_Unlock_Define", &UnlocksRoot::playerUnlocks);
        type.Field("Player_Timeline", &UnlocksRoot::timeline);
        type.Field("Soldier_Unlock_Define", &UnlocksRoot::soldierUnlocks);
    }

    std::vector<UnlockRow> playerUnlocks;
    std::vector<TimelineRow> timeline;
    std::vector<UnlockRow> soldierUnlocks;
};

// Completes `config` from the row and registers it under its type. The caller picks the object's
// class and sets whatever is specific to it beforehand. When the row is rejected, the object never
// enters the map.
void AddRule(const UnlockRow& row, const Ref<UnlockableConfig>& config, UnlockablesByType& unlockablesByType)
{
    // Upper case lets a sheet spelling such as "Soldier_Level" match the enumerator SOLDIER_LEVEL.
    const std::string typeName = Unicode::ToUpper(row.unlockable);
    const std::string metricName = Unicode::ToUpper(row.metric);
    const auto type = TryParseEnum<UnlockableType>(typeName);
    const auto metric = TryParseEnum<UpgradeMetric>(metricName);
    if (!type || !metric) {
        LiveLogger::LogError(
            "Unable to find " + typeName + " or " + metricName +
            " unlockable type in corresponding client enum. GDs forgot to update it when added new data ?");
        return;
    }

    config->type = *type;
    config->metric = *metric;
    config->value = row.value;
    // If both files go into one map, a type that both define ends up with the rule parsed last.
    unlockablesByType.Set(*type, config);
}

// Expects a card that AddRule has already completed, because the level is taken from the rule's
// value.
void FillCard(const TimelineRow& row, PlayerLevelUpUnlockConfig& card)
{
    card.name = KeyOrDesignText(row.nameKey, row.name);
    card.subName = KeyOrDesignText(row.subNameKey, row.subName);
    card.description = KeyOrDesignText(row.descriptionKey, row.description);
    card.previewIcon = row.icon;
    card.tier = static_cast<PlayerLevelUpUnlockTier>(row.tier);
    // A rule with Value 12 puts its card at level 12, whichever metric the rule has.
    card.level = card.value;

    // With no rows the card's lists stay as they are. The test also keeps a negative count away
    // from the cast to size_t, where it would become huge.
    if (row.assetRows > 0) {
        const auto rowCount = static_cast<size_t>(std::min(row.assetRows, MAX_ASSET_ROWS));
        card.texts = {row.text1, row.text2, row.text3};
        card.images = {row.image1, row.image2, row.image3};
        // All three columns are copied first and then cut to the count: Asset_Row 2 keeps rows 1
        // and 2, while 5 is capped to 3 and keeps them all.
        card.texts.resize(rowCount);
        card.images.resize(rowCount);
    }
}

// Attaches a timeline row to an existing rule and never creates one. A row whose type has no rule,
// or whose rule has its preview off, is passed over without a log entry.
void AddCard(const TimelineRow& row, const UnlockablesByType& unlockablesByType)
{
    const std::string typeName = Unicode::ToUpper(row.unlockable);
    const auto type = TryParseEnum<UnlockableType>(typeName);
    if (!type) {
        LiveLogger::LogError(
            "Unable to find timeline " + typeName +
            " unlockable type in UnlockableType client enum. GDs forgot to update it when added new data ?");
        return;
    }

    // The map holds base references, so the cast picks out the rules that have card fields.
    auto* card = Cast<PlayerLevelUpUnlockConfig>(unlockablesByType.GetOr(*type, nullptr));
    if (card && card->hasPreview) {
        FillCard(row, *card);
    }
}

} // namespace

void ParsePlayerUnlockables(std::string_view json, UnlockablesByType& unlockablesByType)
{
    ParsePlayerUnlockablesDocument(Json::Parse(json), unlockablesByType);
}

// Takes parsed JSON, so a caller that already holds the document need not parse the text again.
void ParsePlayerUnlockablesDocument(const Json& document, UnlockablesByType& unlockablesByType)
{
    const auto root = ConvertingReader().Read<UnlocksRoot>(document);
    for (const UnlockRow& row : root.playerUnlocks) {
        const auto config = New<PlayerLevelUpUnlockConfig>();
        // Text that cannot be read as a boolean counts as no preview, and the rule itself is still
        // added.
        config->hasPreview = Numbers::TryParse<bool>(row.preview).value_or(false);
        AddRule(row, config, unlockablesByType);
    }
    // Runs after all rules are in the map, since AddCard looks them up there.
    for (const TimelineRow& row : root.timeline) {
        AddCard(row, unlockablesByType);
    }
}

void ParseSoldierUnlockables(std::string_view json, UnlockablesByType& unlockablesByType)
{
    const auto root = ConvertingReader().Read<UnlocksRoot>(Json::Parse(json));
    for (const UnlockRow& row : root.soldierUnlocks) {
        AddRule(row, New<UnlockableConfig>(), unlockablesByType);
    }
}

} // namespace Halberd::UnlockableConfigParser
