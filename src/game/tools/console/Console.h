#pragma once

#include "base/signals/Signal.h"
#include "engine/scene/Component.h"
#include "game/tools/console/ConsoleInterfaces.h"

namespace Engine {
class Button;
class InputField;
class Text;
} // namespace Engine

namespace Halberd::Pellam {

class DefaultUiSettings;

/// The parts of the console's panel, which the console lays out. It sits at the root of the panel's template.
class ConsoleView final : public Component
{
    DECLARE_TYPE(ConsoleView, Component);

public:
    static void Describe(TypeBuilder<ConsoleView>& type);

    Handle<SceneObject> logPanel;
    Handle<Text> log;
    Handle<InputField> inputField;
    Handle<Button> runButton;
};

/// The panel across the top of the screen: the log of the lines run and their answers, and below it the line being
/// typed with its run button. It is visible while it is enabled.
class Console final : public Component, public ISettingsUser
{
    DECLARE_TYPE(Console, Component);

public:
    static void Describe(TypeBuilder<Console>& type);

    /// Takes the history and puts up the panel, hidden.
    void Init(DefaultSettings& settings) override;

    bool IsVisible() const { return IsEnabled(); }
    void Show();
    void Hide();

    /// The lines that the log panel shows, the newest at the bottom.
    const std::string& HistoryText() const { return _historyText; }

    Signal<Console&> onShow;
    Signal<Console&> onHide;

    /// A line to run, with the history for its answer.
    Signal<const std::string&, History&> onRun;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    void Layout();
    void RunCommand();

    /// Logs the line and hands it on. The line stays in the field should it fail.
    void TryRunCommand();
    void UpdateHistory();
    float LineHeight() const;

    Handle<DefaultSettings> _settings;
    Handle<History> _history;
    Handle<ConsoleView> _view;
    std::string _historyText;
};

} // namespace Halberd::Pellam
