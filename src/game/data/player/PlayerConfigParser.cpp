/*
 * Picks the preselected orders out of a table of named settings. The rows are read into pairs of
 * setting and amount, and the place of a name in SETTINGS_BY_SLOT decides which slot its amount
 * fills.
 */
#include "game/data/player/PlayerConfigParser.h"

#include "base/containers/Lists.h"
#include "framework/data/ConvertingReader.h"

#include <array>

namespace Halberd::PlayerConfigParser {
namespace {

constexpr std::array<std::string_view, 2> SETTINGS_BY_SLOT{"First_Order", "Second_Order"};

struct SettingRow
{
    static void Describe(TypeBuilder<SettingRow>& type)
    {
        type.Field("Setting", &SettingRow::setting);
        type.Field("Amount", &SettingRow::amount);
    }

    std::string setting;
    uint32_t amount = 0;
};

struct SettingsRoot
{
    static void Describe(TypeBuilder<SettingsRoot>& type) { type.Field("Player_Config", &SettingsRoot::settings); }

    std::vector<SettingRow> settings;
};

} // namespace

std::vector<uint32_t> Parse(std::string_view json)
{
    return ParseDocument(Json::Parse(json));
}

std::vector<uint32_t> ParseDocument(const Json& document)
{
    const auto root = ConvertingReader().Read<SettingsRoot>(document);
    std::vector<uint32_t> preselection(SETTINGS_BY_SLOT.size());
    for (const SettingRow& row : root.settings) {
        // Other settings give a negative index and are skipped. A lone Second_Order row with
        // amount 7 gives {0, 7}; a repeated setting keeps its last amount.
        if (const int slot = IndexOf(SETTINGS_BY_SLOT, row.setting); slot >= 0) {
            At(preselection, slot) = row.amount;
        }
    }
    return preselection;
}

} // namespace Halberd::PlayerConfigParser
