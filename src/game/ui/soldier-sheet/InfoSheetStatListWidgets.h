#pragma once

#include "base/containers/OrderedMap.h"
#include "engine/scene/Component.h"

namespace Engine {
class Template;
class Text;
} // namespace Engine

namespace Halberd {

class HB_BaseButton;

/// A stat's name and value on a button, for a list of stats that each open their detail.
class InfoSheetStatAnkerWidget final : public Component
{
    DECLARE_TYPE(InfoSheetStatAnkerWidget, Component);

public:
    static void Describe(TypeBuilder<InfoSheetStatAnkerWidget>& type);

    void SetConfig(const std::string& nameKey);
    void SetValue(int value);
    HB_BaseButton& button() const;

private:
    Handle<Text> _statName;
    Handle<Text> _statValue;
    Handle<HB_BaseButton> _button;
};

/// One row of a stat list: the stat's name, what it does and its value.
class InfoSheetStatRowWidget final : public Component
{
    DECLARE_TYPE(InfoSheetStatRowWidget, Component);

public:
    static void Describe(TypeBuilder<InfoSheetStatRowWidget>& type);

    void SetConfig(const std::string& titleKey, const std::string& descriptionKey);
    void SetValue(const std::string& value);

private:
    Handle<Text> _title;
    Handle<Text> _description;
    Handle<Text> _value;
};

/// A titled list of stat rows, each reached by its stat's id.
class InfoSheetStatListWidget final : public Component
{
    DECLARE_TYPE(InfoSheetStatListWidget, Component);

public:
    static void Describe(TypeBuilder<InfoSheetStatListWidget>& type);

    void InitStatList(const std::string& parentTitleKey);
    /// A row of another stat id replaces the earlier one in the table, which stays in the scene. The value is not
    /// shown: RefreshRow shows it.
    void AddRow(int statId, const std::string& nameKey, int value, const std::string& descriptionKey);
    /// Throws for a stat without a row.
    void RefreshRow(int statId, const std::string& value);
    bool ContainRow(int statId) const { return _statIdToStatRows.Contains(statId); }

private:
    Ref<Template> _statRowTemplate;
    Handle<Text> _parentStatRow;
    OrderedMap<int, Handle<InfoSheetStatRowWidget>> _statIdToStatRows;
};

} // namespace Halberd
