#pragma once

#include "base/containers/Lists.h"
#include "base/signals/Signal.h"
#include "framework/data/StateModel.h"
#include "game/data/previews/UISoldier.h"

namespace Engine {
class Template;
}

namespace Halberd {

/// The soldiers' previews that exist at present. UISoldiersPool makes and destroys them.
class UISoldiersModel final : public StateModel
{
    DECLARE_TYPE(UISoldiersModel, StateModel);

public:
    void AddSoldier(uint32_t id, Ref<UISoldier> soldier) { _uiSoldiersById.Set(id, std::move(soldier)); }
    void RemoveSoldier(uint32_t id) { _uiSoldiersById.Remove(id); }
    void ClearSoldiers() { _uiSoldiersById.Clear(); }

    Ref<UISoldier> GetSoldier(uint32_t id) const { return _uiSoldiersById.GetOr(id, nullptr); }
    bool IsUiSoldierAdded(const UISoldier& soldier) const { return Contains(_uiSoldiersById.Values(), &soldier); }

    /// The previews stay.
    void Reset() override
    {
        placeholderTemplate.Reset();
        onSoldierPreviewReady.Dispose();
    }

    /// What screens show while a preview loads.
    Ref<Template> placeholderTemplate;

    Signal<UISoldier&> onSoldierPreviewReady;

private:
    OrderedMap<uint32_t, Ref<UISoldier>> _uiSoldiersById;
};

} // namespace Halberd
