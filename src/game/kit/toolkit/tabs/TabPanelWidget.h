#pragma once

#include "base/signals/Signal.h"
#include "game/kit/toolkit/buttons/ButtonStateContext.h"
#include "game/kit/toolkit/widgets/BadgeNotificationWidget.h"

namespace Engine {
class Canvas;
class Sprite;
} // namespace Engine

namespace Halberd {

class HB_AbstractIndexedButton;

/// A row of tabs of which exactly one is open: its button is selected and its content shown.
class TabPanelWidget final : public Component
{
    DECLARE_TYPE(TabPanelWidget, Component);

public:
    struct Tab
    {
        static void Describe(TypeBuilder<Tab>& type);

        Handle<HB_AbstractIndexedButton> button;

        /// May be empty.
        Handle<Canvas> content;
    };

    static void Describe(TypeBuilder<TabPanelWidget>& type);

    /// Sets the buttons up and opens the initial tab.
    void InitTabs();
    void InitTabs(std::vector<Tab> tabs);

    /// `lockCallback` is given the tab's index when that is clicked while locked.
    void InitTabButton(int tabIndex, ButtonCallback lockCallback);
    void InitTabButton(int tabIndex, const ReadableText& title, ButtonCallback lockCallback);

    /// Opens even a locked tab, and the open one again.
    void SwitchTab(int newTab);

    /// An unlocked tab looks closed, even the open one.
    void LockTab(int tabIndex, bool isLocked);
    void LockAllTabs(bool isLocked);

    /// Acts on the button and on the content, whether the tab is open or not.
    void HideTab(int tabIndex, bool isHidden);
    void HideTabContent(int index) { SetContentActive(index, false); }

    void SetTabTitle(int tabIndex, const ReadableText& title);
    /// The icon of a tab whose button is an order switch; other tabs have none.
    void SetTabIcon(int tabIndex, Ref<Sprite> icon);

    void InitBadgeNotification(int tabIndex, Handle<BadgeNotificationModel> model,
                               BadgeNotificationTypeEnum notificationType);
    void SetTabBadgeNotification(int tabNumber, bool isActive);

    void SetTabContent(int tabNumber, Handle<Canvas> canvas);
    SceneObject& GetTabContent(int tabNum) const;
    SceneObject& GetCurrentTabContent() const { return GetTabContent(_currentTabOpen); }
    HB_AbstractIndexedButton& GetTabButton(int tabNum) const;
    int GetCurrentTabIndex() const { return _currentTabOpen; }

    /// With the new tab, before that is shown.
    Signal<int> onTabSwitched;

private:
    void OnCreate() override;
    void SetContentActive(int index, bool isActive);

    int _initialActiveTabIndex = 0;
    bool _autoInitialise = false;
    std::vector<Tab> _tabs;
    int _currentTabOpen = 0;
};

} // namespace Halberd
