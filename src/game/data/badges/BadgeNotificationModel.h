#pragma once

#include "base/containers/OrderedMap.h"
#include "base/signals/Signal.h"
#include "framework/data/StateModel.h"
#include "game/data/badges/BadgeNotificationEnum.h"
#include "game/data/badges/BadgeNotificationSet.h"

#include <variant>

namespace Engine {
class SceneObject;
class Template;
} // namespace Engine

namespace Halberd {

/// Which things wear a "new" marker, and the counts and dates that the rules for them compare against. A `param`
/// names one thing within its feature, and is empty for the feature as a whole.
class BadgeNotificationModel final : public StateModel
{
    DECLARE_TYPE(BadgeNotificationModel, StateModel);

public:
    using SavedSets = OrderedMap<BadgeNotificationEnum, BadgeNotificationSet>;

    static constexpr int SEEN_BADGE_STATE = 0;
    static constexpr int NEW_BADGE_STATE = 1;
    static constexpr int LOCKED_BADGE_STATE = 2;

    /// Replaces all values with saved ones. Of two entries with one name, the last holds.
    void Initialize(const SavedSets& notificationDatas);

    /// The features that have values, in the form that Initialize takes.
    SavedSets NotificationDatas() const;

    bool RequireSave() const { return _isCacheDirty; }
    void MarkAsUpToDate() { _isCacheDirty = false; }

    /// A thing that was never marked counts as seen.
    int Get(BadgeNotificationEnum badge, const std::string& param = {}) const;
    bool IsNew(BadgeNotificationEnum badge, const std::string& param = {}) const;
    bool IsSeenLocked(BadgeNotificationEnum badge, const std::string& param = {}) const;

    void SetAsNew(BadgeNotificationEnum badge, const std::string& param = {});
    void SetAsSeen(BadgeNotificationEnum badge, const std::string& param = {});

    /// Unlike the other two, it does not raise `badgeNotificationUpdated`.
    void SetAsSeenLocked(BadgeNotificationEnum badge, const std::string& param = {});

    int GetInt(BadgeNotificationEnum badge, const std::string& param = {}) const;
    void SetInt(BadgeNotificationEnum badge, int value, const std::string& param = {});
    void DeltaInt(BadgeNotificationEnum badge, int delta, const std::string& param = {});

    std::string GetString(BadgeNotificationEnum badge, const std::string& param = {}) const;
    void SetString(BadgeNotificationEnum badge, std::string text, const std::string& param = {});

    /// Drops the signals' listeners. The values stay.
    void Reset() override;

    Ref<Template> badgeTemplate;

    Signal<BadgeNotificationEnum> badgeNotificationUpdated;

    /// A widget has just shown, or hidden, its badge on this object.
    Signal<SceneObject*, bool> badgeNotificationTransformUpdated;

    /// Any value was written.
    Signal<> dataChanged;

private:
    using Value = std::variant<int, std::string>;

    static std::string ToText(const Value& value);

    const Value* FindData(BadgeNotificationEnum badge, const std::string& param) const;
    void SetData(BadgeNotificationEnum badge, Value value, const std::string& param);
    void Modify(BadgeNotificationEnum badge, int state, const std::string& param);

    OrderedMap<BadgeNotificationEnum, OrderedMap<std::string, Value>> _notificationDataByType;
    bool _isCacheDirty = false;
};

} // namespace Halberd
