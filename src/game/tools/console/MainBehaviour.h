#pragma once

#include "engine/scene/Component.h"
#include "game/tools/console/ConsoleInterfaces.h"
#include "game/tools/console/ConsoleMarks.h"

namespace Halberd::Pellam {

class Console;

/// Tells the reactions bound to an event that it has come.
class DefaultEventSystem final : public Object, public ISettingsUser
{
    DECLARE_TYPE(DefaultEventSystem, Object);

public:
    void Init(DefaultSettings& settings) override;
    void Fire(EventType eventType);

private:
    Handle<DefaultSettings> _settings;
};

/// The console's heart: it runs the init commands, opens the console when a show trigger fires, and runs the lines that
/// are typed into it.
class MainBehaviour final : public Component, public ISettingsUser
{
    DECLARE_TYPE(MainBehaviour, Component);

public:
    static void Describe(TypeBuilder<MainBehaviour>& type);

    void Init(DefaultSettings& settings) override;

    /// The first word of a line, up to its first space.
    static std::string_view GetCommandName(std::string_view input);

    /// What follows the command's name, without the blanks before it.
    static std::string_view GetParameter(std::string_view input, const ICommand& command);

private:
    void OnUpdate() override;

    void RunInitCommands();
    void InitShowTriggersList();
    void Show();
    void DeactivateShowTriggers();
    void ActivateShowTriggers();
    void HandleConsoleOnHide(Console& sender);
    void FireOnShowEvent(Console& visible);
    void FireOnHideEvent(Console& visible);
    void HandleConsoleOnRun(const std::string& input, History& history);
    void HandleContainedInput(std::string_view input);
    Ref<ICommand> GetCommand(std::string_view input);

    Handle<DefaultSettings> _settings;
    Ref<DefaultEventSystem> _eventSystem;
    std::vector<Ref<Trigger>> _showTriggers;
    std::vector<IUpdatable*> _updatable;
};

} // namespace Halberd::Pellam
