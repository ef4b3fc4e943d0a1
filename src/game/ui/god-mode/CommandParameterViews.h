#pragma once

#include "game/data/debug/BattleDebugCommand.h"
#include "game/net/bridge/VantorComplientView.h"

namespace Engine {
class Button;
class InputField;
class Text;
class Toggle;
} // namespace Engine

namespace Quillon {
class Agent;
class Environment;
} // namespace Quillon

namespace Halberd {

class CommandModel;
class CommandParameterConfig;
class GenericCaroussel;

/// One view of the battle command panel's parameters: it shows itself when the command being built awaits a
/// parameter of its kind, lets the tester pick the values, and sends them.
class AbstractCommandParameterView : public VantorComplientView
{
    DECLARE_TYPE(AbstractCommandParameterView, VantorComplientView);

public:
    static void Describe(TypeBuilder<AbstractCommandParameterView>& type);

protected:
    void OnCustomTesselReady() override;
    void OnCustomDestroy() override;

    /// The value type that a parameter's `targetTypeName` names for this view.
    virtual std::string targetType() const = 0;
    virtual bool IsSelectionValid() const = 0;
    virtual void OnCommandParameterIndexChanged(int index);
    virtual void Refresh();
    virtual Ref<AbstractCommandParameter> CreateCommandParameter() const = 0;
    virtual void Hide();

    void ShowValidateButton(bool isShown) const;

    Handle<CommandModel> commandModel;
    Ref<CommandParameterConfig> parameterConfig;

private:
    void OnValidate();

    Handle<Text> _titleLabel;
    Handle<Text> _multiplicityLabel;
    Handle<Button> _validateButton;
};

/// A parameter view whose picks are values of T.
template <class T>
class GenericCommandParameterView : public AbstractCommandParameterView
{
    DECLARE_TYPE(GenericCommandParameterView, AbstractCommandParameterView);

protected:
    void OnCommandParameterIndexChanged(int index) override;
    void Refresh() override;
    bool IsSelectionValid() const override { return !selection.empty(); }
    Ref<AbstractCommandParameter> CreateCommandParameter() const override;

    std::vector<T> selection;
};

/// A flag, from a toggle.
class BooleanCommandParameterView final : public GenericCommandParameterView<bool>
{
    DECLARE_TYPE(BooleanCommandParameterView, GenericCommandParameterView<bool>);

public:
    static void Describe(TypeBuilder<BooleanCommandParameterView>& type);

private:
    std::string targetType() const override { return "System.Boolean"; }
    void Refresh() override;
    void Hide() override;
    void OnToggled(bool isOn);

    Handle<Toggle> _toggle;
};

/// A number typed into a field: the validate button shows while the text reads as a T, and the value is taken when
/// editing ends. Text is checked and read in the one invariant format, whatever the device's.
template <class T>
class NumberCommandParameterView : public GenericCommandParameterView<T>
{
    DECLARE_TYPE(NumberCommandParameterView, GenericCommandParameterView<T>);

protected:
    void Refresh() override;
    void Hide() override;

    Handle<InputField> _input;

private:
    void OnEditEnded(const std::string& text);
    void OnTextChanged(const std::string& text);
};

/// A whole number.
class IntegerCommandParameterView final : public NumberCommandParameterView<int>
{
    DECLARE_TYPE(IntegerCommandParameterView, NumberCommandParameterView<int>);

public:
    static void Describe(TypeBuilder<IntegerCommandParameterView>& type);

private:
    std::string targetType() const override { return "System.Int32"; }
};

/// A number with a point, such as 1.5.
class FloatCommandParameterView final : public NumberCommandParameterView<float>
{
    DECLARE_TYPE(FloatCommandParameterView, NumberCommandParameterView<float>);

public:
    static void Describe(TypeBuilder<FloatCommandParameterView>& type);

private:
    std::string targetType() const override { return "System.Single"; }
};

/// Soldiers of the battle, picked by the names of their scene objects.
class AgentCommandParameterView final : public GenericCommandParameterView<Ref<Quillon::Agent>>
{
    DECLARE_TYPE(AgentCommandParameterView, GenericCommandParameterView<Ref<Quillon::Agent>>);

public:
    static void Describe(TypeBuilder<AgentCommandParameterView>& type);

private:
    void OnCustomTesselReady() override;
    void OnCustomDestroy() override;
    std::string targetType() const override { return "Quillon.AI.Core.Msa.Agent"; }
    void Refresh() override;
    void Hide() override;
    void OnItemClicked(int index);
    void OnEnvironmentAdded(int layerId);
    void OnEnvironmentRemoved(int layerId);

    Handle<GenericCaroussel> _caroussel;
    Handle<Quillon::Environment> _environment;
    std::vector<Ref<Quillon::Agent>> _candidates;
    std::vector<int> _selectedCandidates;
};

/// Values of an enumeration named in full, picked by their positions among its values.
class EnumCommandParameterView final : public AbstractCommandParameterView
{
    DECLARE_TYPE(EnumCommandParameterView, AbstractCommandParameterView);

public:
    static void Describe(TypeBuilder<EnumCommandParameterView>& type);

private:
    std::string targetType() const override { return _enumType; }
    bool IsSelectionValid() const override { return !_selection.empty(); }
    void OnCommandParameterIndexChanged(int index) override;
    void Refresh() override;
    Ref<AbstractCommandParameter> CreateCommandParameter() const override;
    void Hide() override;
    void OnItemClicked(int index);

    Handle<GenericCaroussel> _caroussel;
    std::string _enumType;
    std::vector<std::string> _valueNames;
    /// -1 until an enumeration is known.
    int _enumValueCount = -1;
    std::vector<int> _selection;
};

} // namespace Halberd
