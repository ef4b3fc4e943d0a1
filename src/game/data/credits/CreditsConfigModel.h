#pragma once

#include "framework/data/ConfigModel.h"

namespace Halberd {

/// One person in the credits.
struct CreditsData
{
    /// The studio.
    std::string entity;
    std::string team;
    std::string jobTitle;
    std::string name;
};

enum class CreditLineType
{
    Entity,
    Team,
    JobTitle,
    Name,
};
ENUM_NAMES(CreditLineType, Entity, Team, JobTitle, Name)

/// One line of the roll: a heading or a name.
struct CreditLine
{
    bool operator==(const CreditLine&) const = default;

    CreditLineType type = CreditLineType::Name;
    std::string value;
};

/// The people who made the game, and the roll that names them.
class CreditsConfigModel final : public ConfigModel
{
    DECLARE_TYPE(CreditsConfigModel, ConfigModel);

public:
    /// The maker's own studios, whose people are credited together under the game's title.
    static constexpr std::string_view VANTOR_ENTITIES[] = {"Halberd North", "Halberd South", "Halberd Online"};
    static constexpr char GAME_TITLE[] = "Halberd";

    /// Rebuilds `credits` from `rawCreditsData`.
    void PopulateCredits();

    void Reset() override;

    std::vector<CreditsData> rawCreditsData;
    std::vector<CreditLine> credits;
};

} // namespace Halberd
