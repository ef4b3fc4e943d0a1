/*
 * Turns sizes in inches into pixel rectangles and starts the console with the first scene that
 * loads. EnableDebugConsole loads the launcher and enables it, and the launcher waits for the
 * scene signal in a development build. That signal leads through the settings to the factory,
 * which creates the main behaviour. The layout is worked out from the current screen on each call,
 * and the input field and run button take their places from the log panel above them.
 */
#include "game/tools/console/ConsoleSettings.h"

#include "base/object/Global.h"
#include "engine/assets/Resources.h"
#include "engine/device/Application.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scenes.h"
#include "game/tools/console/DefaultFactory.h"

#include <cmath>

namespace Halberd::Pellam {
namespace {

float Dpi()
{
    return Global<Screen>().dotsPerInch;
}

/// The launcher of this run, which the first scene's load must find enabled.
struct EnabledLauncher
{
    Ref<Launcher> launcher;
};

} // namespace

void DefaultUiSettings::Describe(TypeBuilder<DefaultUiSettings>& type)
{
    type.Field("logHistoryHeightInches", &Self::_logHistoryHeightInches);
    type.Field("inputFieldHeightInches", &Self::_inputFieldHeightInches);
    type.Field("runButtonWidthInches", &Self::_runButtonWidthInches);
    type.Field("fontSizeInches", &Self::_fontSizeInches);
    type.Field("runButtonText", &Self::_runButtonText);
    type.Field("view", &Self::view).Required();
}

Rect DefaultUiSettings::GetLogHistorySize() const
{
    return {0, 0, static_cast<float>(Global<Screen>().Width()), Dpi() * _logHistoryHeightInches};
}

// Sits against the right edge, just under the log panel. At 100 dots per inch on a screen 1000
// pixels wide, the default sizes give x 960, y 70, width 40 and height 20.
Rect DefaultUiSettings::GetRunButtonSize() const
{
    const float width = Dpi() * _runButtonWidthInches;
    const float screenWidth = static_cast<float>(Global<Screen>().Width());
    return {screenWidth - width, GetLogHistorySize().height, width, Dpi() * _inputFieldHeightInches};
}

// Takes the width that the run button leaves: the button's x serves as this field's width, so the
// two meet without a gap or an overlap.
Rect DefaultUiSettings::GetInputFieldSize() const
{
    const Rect runButton = GetRunButtonSize();
    return {0, GetLogHistorySize().height, runButton.x, runButton.height};
}

int DefaultUiSettings::GetFontSize() const
{
    // The cast drops the fraction: 0.1 inches at 96 dots per inch is 9.6, which gives 9.
    return static_cast<int>(Dpi() * _fontSizeInches);
}

int DefaultUiSettings::GetHistoryLinesCount(float lineHeight) const
{
    // Counts whole lines: a panel 70 pixels high with lines of 16 holds 4, as the floor drops the
    // remaining 0.375. The check also keeps a zero height out of the division.
    return lineHeight > 0 ? static_cast<int>(std::floor(GetLogHistorySize().height / lineHeight)) : 0;
}

void DefaultSettings::Describe(TypeBuilder<DefaultSettings>& type)
{
    type.Field("showTriggers", &Self::_showTriggers);
    type.Field("factory", &Self::_factory).Required();
    type.Field("uiSettings", &Self::_uiSettings).Required();
    type.Field("initCommands", &Self::initCommands);
}

DefaultFactory& DefaultSettings::GetFactory()
{
    // Repeating this on each call does no harm, as the factory keeps its first settings. It has to
    // come before any use of the factory, which hands these settings on to what it makes.
    _factory->Init(*this);
    return *_factory;
}

const DefaultUiSettings& DefaultSettings::GetUiSettings() const
{
    return *_uiSettings;
}

void Launcher::Describe(TypeBuilder<Launcher>& type)
{
    type.Field("settings", &Self::_settings).Required();
}

bool Launcher::PellamIsNeeded()
{
    return Global<Application>().isDevelopmentBuild;
}

void Launcher::OnEnable()
{
    if (PellamIsNeeded() && !_launched) {
        SubscribeOnSceneLoaded();
    }
}

void Launcher::SubscribeOnSceneLoaded()
{
    Global<Scenes>().sceneLoaded.Add({this, &Self::Launch});
}

void Launcher::UnsubscribeFromSceneLoaded()
{
    Global<Scenes>().sceneLoaded.Remove({this, &Self::Launch});
}

void Launcher::Launch(Scene&)
{
    // Unsubscribing makes the launch happen once, and later scenes pass unnoticed. The flag then
    // keeps a later OnEnable from subscribing again.
    UnsubscribeFromSceneLoaded();
    _launched = true;
    CreatePellam();
}

void Launcher::CreatePellam()
{
    _settings->GetFactory().CreateMainBehaviour();
}

void EnableDebugConsole()
{
    // Content that does not carry the console's settings has no console.
    const Ref<Launcher> launcher = Resources::Load<Launcher>(Launcher::PATH);
    if (!launcher) {
        return;
    }
    Global<EnabledLauncher>().launcher = launcher;
    launcher->OnEnable();
}

} // namespace Halberd::Pellam
