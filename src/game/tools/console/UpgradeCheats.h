#pragma once

#include "game/tools/console/ConsoleInterfaces.h"

namespace Halberd::Pellam {

/// "selectSoldier N": selects the player's N-th soldier by power, from 1, as the collection does.
class SelectSoldierCheat final : public ICommand
{
    DECLARE_TYPE(SelectSoldierCheat, ICommand);

public:
    static constexpr char NAME[] = "selectSoldier";
    static constexpr char DESCRIPTION[] = "Selects the player's soldier of that rank by power, from 1";

    static void Describe(TypeBuilder<SelectSoldierCheat>& type);

    void Run(std::string_view parameters) override { TrySelect(parameters, nullptr); }
    void Run(std::string_view parameters, History& history) override { TrySelect(parameters, &history); }

private:
    static void TrySelect(std::string_view parameters, History* history);
};

/// "openPopup NAME": opens a popup by its class, without a context, as the screens that own it do.
class OpenPopupCheat final : public ICommand
{
    DECLARE_TYPE(OpenPopupCheat, ICommand);

public:
    static constexpr char NAME[] = "openPopup";
    static constexpr char DESCRIPTION[] = "Opens the popup of that class";

    static void Describe(TypeBuilder<OpenPopupCheat>& type);

    void Run(std::string_view parameters) override { TryOpen(parameters, nullptr); }
    void Run(std::string_view parameters, History& history) override { TryOpen(parameters, &history); }

private:
    static void TryOpen(std::string_view parameters, History* history);
};

/// "gearSlot N": opens the gear crafting popup on the selected soldier's slot N, from 0, as the soldier sheet does.
class OpenGearSlotCheat final : public ICommand
{
    DECLARE_TYPE(OpenGearSlotCheat, ICommand);

public:
    static constexpr char NAME[] = "gearSlot";
    static constexpr char DESCRIPTION[] = "Opens the gear crafting of the selected soldier's slot, from 0";

    static void Describe(TypeBuilder<OpenGearSlotCheat>& type);

    void Run(std::string_view parameters) override { TryOpen(parameters, nullptr); }
    void Run(std::string_view parameters, History& history) override { TryOpen(parameters, &history); }

private:
    static void TryOpen(std::string_view parameters, History* history);
};

/// "changeState NAME": goes to the screen of that state, by its legacy name such as WEAPON_CHANGE.
class ChangeStateCheat final : public ICommand
{
    DECLARE_TYPE(ChangeStateCheat, ICommand);

public:
    static constexpr char NAME[] = "changeState";
    static constexpr char DESCRIPTION[] = "Goes to the screen of the state of that legacy name, such as WEAPON_CHANGE";

    static void Describe(TypeBuilder<ChangeStateCheat>& type);

    void Run(std::string_view parameters) override { TryChange(parameters, nullptr); }
    void Run(std::string_view parameters, History& history) override { TryChange(parameters, &history); }

private:
    static void TryChange(std::string_view parameters, History* history);
};

} // namespace Halberd::Pellam
