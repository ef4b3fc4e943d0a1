#pragma once

#include "base/math/Rect.h"
#include "engine/assets/Asset.h"
#include "engine/scene/Template.h"

namespace Engine {
class Scene;
}

namespace Halberd::Pellam {

class DefaultFactory;

/// The console's sizes, in inches, so that it looks alike on any screen. Rectangles are in pixels from the top left.
class DefaultUiSettings final : public Asset
{
    DECLARE_TYPE(DefaultUiSettings, Asset);

public:
    static void Describe(TypeBuilder<DefaultUiSettings>& type);

    Rect GetLogHistorySize() const;
    Rect GetInputFieldSize() const;
    Rect GetRunButtonSize() const;
    int GetFontSize() const;

    /// How many lines of `lineHeight` pixels the log panel holds. None when a line has no height.
    int GetHistoryLinesCount(float lineHeight) const;

    const std::string& RunButtonText() const { return _runButtonText; }

    /// The panel, the input field and the run button, which the console lays out by the sizes above.
    Ref<Template> view;

private:
    float _logHistoryHeightInches = 0.7f;
    float _inputFieldHeightInches = 0.2f;
    float _runButtonWidthInches = 0.4f;
    float _fontSizeInches = 0.1f;
    std::string _runButtonText = "Run";
};

/// What the console is made of and what it does at start.
class DefaultSettings final : public Asset
{
    DECLARE_TYPE(DefaultSettings, Asset);

public:
    static void Describe(TypeBuilder<DefaultSettings>& type);

    /// Hands the factory these settings, unless it has some already.
    DefaultFactory& GetFactory();
    const std::vector<std::string>& GetShowTriggersNames() const { return _showTriggers; }
    const DefaultUiSettings& GetUiSettings() const;
    const std::vector<std::string>& GetInitCommands() const { return initCommands; }

    /// Lines run, without output, when the console starts.
    std::vector<std::string> initCommands;

private:
    /// The display names of the triggers that open the console.
    std::vector<std::string> _showTriggers;
    Ref<DefaultFactory> _factory;
    Ref<DefaultUiSettings> _uiSettings;
};

/// Brings the console into a build that carries it, with the first scene that loads.
class Launcher final : public Asset
{
    DECLARE_TYPE(Launcher, Asset);

public:
    static constexpr char PATH[] = "Pellam/PellamLauncher";

    static void Describe(TypeBuilder<Launcher>& type);

    /// Only a development build carries the console.
    static bool PellamIsNeeded();

    /// As the launcher asset is enabled: waits for the first scene, when the console is needed.
    void OnEnable();

private:
    void SubscribeOnSceneLoaded();
    void UnsubscribeFromSceneLoaded();
    void Launch(Scene& scene);
    void CreatePellam();

    Ref<DefaultSettings> _settings;
    bool _launched = false;
};

/// Loads the launcher, where the content has one, and keeps it for the run. Call it before the first scene loads.
void EnableDebugConsole();

} // namespace Halberd::Pellam
