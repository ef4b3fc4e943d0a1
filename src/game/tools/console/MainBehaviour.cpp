/*
 * Connects the console to its commands, triggers and reactions. A typed line comes in through the
 * console's run signal, its first word picks the command, and the rest becomes the parameter. Init
 * commands and the lines of container commands take a second path, which passes no history. Show
 * triggers are switched off while the console is open and on again when it hides. Init sets all
 * this up once, in an order that matters.
 */
#include "game/tools/console/MainBehaviour.h"

#include "base/text/Strings.h"
#include "game/tools/console/Console.h"
#include "game/tools/console/ConsoleSettings.h"
#include "game/tools/console/DefaultFactory.h"

namespace Halberd::Pellam {

void DefaultEventSystem::Init(DefaultSettings& settings)
{
    if (!_settings) {
        _settings = &settings;
    }
}

void DefaultEventSystem::Fire(EventType eventType)
{
    // The list is made for this call, so the loop does not depend on anything the factory keeps.
    for (const Ref<IReaction>& reaction : _settings->GetFactory().GetReactionsByEventType(eventType)) {
        reaction->Fire();
    }
}

void MainBehaviour::Describe(TypeBuilder<MainBehaviour>& type)
{
    type.Mark(SingleInstanceAttribute());
}

void MainBehaviour::Init(DefaultSettings& settings)
{
    if (_settings) {
        return;
    }
    _settings = &settings;
    _eventSystem = New<DefaultEventSystem>();
    _eventSystem->Init(settings);

    // The hide and show handlers are bound before the first Hide, so that a hide signal from it
    // already reaches the reactions. The triggers come last, so none can open the console before
    // the init commands have run.
    Console& console = settings.GetFactory().GetConsole();
    console.onHide.Bind({this, &Self::FireOnHideEvent});
    console.onShow.Bind({this, &Self::FireOnShowEvent});
    console.Hide();
    RunInitCommands();
    console.onRun.Bind({this, &Self::HandleConsoleOnRun});
    InitShowTriggersList();
}

// "help clear" gives "help". Without a space the search finds nothing and the whole line is the
// name; a line that begins with a space gives an empty name.
std::string_view MainBehaviour::GetCommandName(std::string_view input)
{
    return input.substr(0, input.find(' '));
}

// Cuts off as many characters as the command's name has, so `command` should be the one found for
// this line. For a command named "say", "say  hi" gives "hi". Both limits keep the cuts inside the
// line, and a line without a parameter gives an empty view.
std::string_view MainBehaviour::GetParameter(std::string_view input, const ICommand& command)
{
    const std::string_view rest = input.substr(std::min(command.Name().size(), input.size()));
    return rest.substr(std::min(rest.find_first_not_of(" \t\r\n"), rest.size()));
}

void MainBehaviour::OnUpdate()
{
    for (size_t index = 0; index < _updatable.size(); ++index) {
        _updatable[index]->Update();
    }
}

void MainBehaviour::RunInitCommands()
{
    // Loops over a copy, so a command that changes the settings' list while it runs does not
    // disturb the loop.
    for (const std::string& line : std::vector(_settings->GetInitCommands())) {
        HandleContainedInput(line);
    }
}

void MainBehaviour::InitShowTriggersList()
{
    for (const std::string& name : _settings->GetShowTriggersNames()) {
        const Ref<Trigger> trigger = _settings->GetFactory().GetTriggerByDisplayName(name);
        if (!trigger) {
            // An unknown name ends Init here, and the names after it are not set up.
            throw KeyNotFoundError("The console has no trigger named '" + name + "'");
        }
        _showTriggers.push_back(trigger);
        trigger->onFire.Bind({this, &Self::Show});
        trigger->On();
        // A trigger that has to be polled is also kept as a plain pointer. The reference in
        // _showTriggers keeps it alive.
        if (auto* updatable = dynamic_cast<IUpdatable*>(trigger.Get())) {
            _updatable.push_back(updatable);
        }
    }
}

void MainBehaviour::Show()
{
    // With the triggers off, no second Show can come before the console hides, so the hide handler
    // is bound once per opening. It is bound before Show, so that a hide right after opening is
    // not missed.
    DeactivateShowTriggers();
    Console& console = _settings->GetFactory().GetConsole();
    console.onHide.Bind({this, &Self::HandleConsoleOnHide});
    console.Show();
}

void MainBehaviour::DeactivateShowTriggers()
{
    for (const Ref<Trigger>& trigger : _showTriggers) {
        trigger->Off();
    }
}

void MainBehaviour::ActivateShowTriggers()
{
    for (const Ref<Trigger>& trigger : _showTriggers) {
        trigger->On();
    }
}

void MainBehaviour::HandleConsoleOnHide(Console& sender)
{
    // Bound for one opening: Show binds it again next time.
    sender.onHide.Unbind({this, &Self::HandleConsoleOnHide});
    ActivateShowTriggers();
}

void MainBehaviour::FireOnShowEvent(Console&)
{
    _eventSystem->Fire(EventType::ConsoleBecameVisible);
}

void MainBehaviour::FireOnHideEvent(Console&)
{
    _eventSystem->Fire(EventType::ConsoleBehaveInvisible);
}

// A line whose first word names no command is passed over here without an answer in the history.
void MainBehaviour::HandleConsoleOnRun(const std::string& input, History& history)
{
    const Ref<ICommand> command = GetCommand(input);
    if (command) {
        command->Run(GetParameter(input, *command), history);
    }
}

void MainBehaviour::HandleContainedInput(std::string_view input)
{
    if (const Ref<ICommand> command = GetCommand(input)) {
        command->Run(GetParameter(input, *command));
    }
}

// A container command gets its listener at each lookup, before it runs. The lines it sends come
// back through HandleContainedInput and so through here, which lets a container run another
// container.
Ref<ICommand> MainBehaviour::GetCommand(std::string_view input)
{
    const Ref<ICommand> command = _settings->GetFactory().GetCommandByDisplayName(GetCommandName(input));
    if (auto* container = Cast<IContainerCommand>(command)) {
        container->StartListeningContainedInput({this, &Self::HandleContainedInput});
    }
    return command;
}

} // namespace Halberd::Pellam
