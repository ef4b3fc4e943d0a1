#pragma once

#include "game/ui/manual-setup/AbstractBattleManualSetupView.h"

namespace Engine {
class Dropdown;
class Template;
} // namespace Engine

namespace Halberd {

class ArenaConfigModel;
class HB_StandardButton;

/// The arena section of the manual set-up: one button per arena of the configuration, the chosen one lit, the weather
/// and the battle template.
class ArenaManualSetupView final : public AbstractBattleManualSetupView
{
    DECLARE_TYPE(ArenaManualSetupView, AbstractBattleManualSetupView);

public:
    static void Describe(TypeBuilder<ArenaManualSetupView>& type);

private:
    void OnCustomTesselReady() override;
    void OnCustomDestroy() override;
    BattleManualSetupStateEnum targetState() const override { return BattleManualSetupStateEnum::ARENA; }
    void Refresh() override;

    void UpdateArenaButtons();
    void CreateArenaButton(int arenaId, const std::string& name);
    void UpdateWeathers();
    void Bind();
    void Unbind();
    void OnWeatherChosen(int index);
    void OnTemplateChosen(int index);

    /// Between two arena buttons, in canvas units.
    static constexpr float BUTTON_OFFSET = 20;

    Ref<Template> _buttonTemplate;
    Handle<SceneObject> _arenaGroup;
    Handle<Dropdown> _weathers;
    Handle<Dropdown> _templates;
    Handle<ArenaConfigModel> _arenaConfigModel;
    std::vector<std::string> _templateNames;

    /// Button i stands for the i-th arena of the configuration, with the id beside it.
    std::vector<std::pair<int, Handle<HB_StandardButton>>> _arenaButtons;
};

} // namespace Halberd
