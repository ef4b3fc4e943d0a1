#pragma once

#include "game/tools/console/ConsoleInterfaces.h"

namespace Halberd {

/// "dumplogs": writes the battle's log to a file of the profile's Debug folder, as Left Control + S does in builds
/// that dump, and tells where.
class BattleLogDumpCommand final : public Pellam::ICommand
{
    DECLARE_TYPE(BattleLogDumpCommand, Pellam::ICommand);

public:
    static constexpr char NAME[] = "dumplogs";
    static constexpr char DESCRIPTION[] = "writes the battle log to a JSON file of the profile's Debug folder";

    static void Describe(TypeBuilder<BattleLogDumpCommand>& type);

    void Run(std::string_view parameters) override;
    void Run(std::string_view parameters, Pellam::History& history) override;

private:
    std::string Dump() const;
};

} // namespace Halberd
