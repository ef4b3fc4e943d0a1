#include "game/kit/toolkit/tabs/TabPanelWidget.h"

#include "base/containers/Lists.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/text/TextFitGroup.h"
#include "game/data/ui/ButtonStateEnum.h"
#include "game/kit/toolkit/buttons/orders/OrderSelectionButtons.h"
#include "game/kit/toolkit/buttons/standard/HB_AbstractIndexedButton.h"

namespace Halberd {

void TabPanelWidget::Tab::Describe(TypeBuilder<Tab>& type)
{
    type.Field("button", &Tab::button).Required();
    type.Field("content", &Tab::content);
}

void TabPanelWidget::Describe(TypeBuilder<TabPanelWidget>& type)
{
    type.Field("initialActiveTabIndex", &Self::_initialActiveTabIndex);
    type.Field("autoInitialise", &Self::_autoInitialise);
    type.Field("tabs", &Self::_tabs);
    type.Method("SwitchTab", &Self::SwitchTab);
}

void TabPanelWidget::OnCreate()
{
    if (_autoInitialise) {
        InitTabs();
    }
}

void TabPanelWidget::InitTabs()
{
    // A row whose titles read at one size says so with a group of its own.
    if (auto* titles = Owner().GetComponent<TextFitGroup>()) {
        for (int index = 0; index < std::ssize(_tabs); ++index) {
            if (Text* title = GetTabButton(index).GetText(0)) {
                titles->Add(*title);
            }
        }
    }
    for (int index = 0; index < std::ssize(_tabs); ++index) {
        GetTabButton(index).InitButton();
        GetTabButton(index).SetIndex(index);
        InitTabButton(index, nullptr);
        HideTabContent(index);
    }
    SwitchTab(_initialActiveTabIndex);
}

void TabPanelWidget::InitTabs(std::vector<Tab> tabs)
{
    _tabs = std::move(tabs);
    if (!HasIndex(_tabs, _currentTabOpen)) {
        _currentTabOpen = 0;
    }
    InitTabs();
}

void TabPanelWidget::InitTabButton(int tabIndex, ButtonCallback lockCallback)
{
    HB_AbstractIndexedButton& button = GetTabButton(tabIndex);

    // A state's callbacks add up, and one click is to switch once.
    const ButtonCallback open = {this, &Self::SwitchTab};
    button.RemoveStateListener(ButtonStateEnum::NORMAL, open);
    button.SetState(ButtonStateEnum::NORMAL, {.callback = open});
    button.SetState(ButtonStateEnum::SELECTED, {});
    button.SetState(ButtonStateEnum::LOCK, {.callback = std::move(lockCallback)});
}

void TabPanelWidget::InitTabButton(int tabIndex, const ReadableText& title, ButtonCallback lockCallback)
{
    SetTabTitle(tabIndex, title);
    InitTabButton(tabIndex, std::move(lockCallback));
}

void TabPanelWidget::SwitchTab(int newTab)
{
    HB_AbstractIndexedButton& opening = GetTabButton(newTab);
    HB_AbstractIndexedButton& closing = GetTabButton(_currentTabOpen);
    if (closing.CurrentStateId() != ButtonStateEnum::LOCK) {
        closing.ChangeState(ButtonStateEnum::NORMAL);
    }
    HideTabContent(_currentTabOpen);

    _currentTabOpen = newTab;
    onTabSwitched.Execute(newTab);

    // A listener may have sent the player on to another tab.
    if (_currentTabOpen == newTab) {
        opening.ChangeState(ButtonStateEnum::SELECTED);
        SetContentActive(newTab, true);
    }
}

void TabPanelWidget::LockTab(int tabIndex, bool isLocked)
{
    GetTabButton(tabIndex).ChangeState(isLocked ? ButtonStateEnum::LOCK : ButtonStateEnum::NORMAL);
}

void TabPanelWidget::LockAllTabs(bool isLocked)
{
    for (int index = 0; index < std::ssize(_tabs); ++index) {
        if (!isLocked && index == _currentTabOpen) {
            GetTabButton(index).ChangeState(ButtonStateEnum::SELECTED);
        } else {
            LockTab(index, isLocked);
        }
    }
}

void TabPanelWidget::HideTab(int tabIndex, bool isHidden)
{
    if (const Handle<HB_AbstractIndexedButton> button = At(_tabs, tabIndex).button) {
        button->Owner().SetActive(!isHidden);
    }
    SetContentActive(tabIndex, !isHidden);
}

void TabPanelWidget::SetTabIcon(int tabIndex, Ref<Sprite> icon)
{
    if (auto* button = GetTabButton(tabIndex).Owner().GetComponent<HB_OrderSwitchButton>()) {
        button->ChangeIcon(std::move(icon));
    }
}

void TabPanelWidget::SetTabTitle(int tabIndex, const ReadableText& title)
{
    GetTabButton(tabIndex).RefreshTitle(title);
}

void TabPanelWidget::InitBadgeNotification(int tabIndex, Handle<BadgeNotificationModel> model,
                                           BadgeNotificationTypeEnum notificationType)
{
    BadgeNotificationWidget& badge = GetTabButton(tabIndex).BadgeNotification();
    badge.Init(model, notificationType, BadgeNotificationEnum::NONE, BadgeNotificationScaleEnum::NORMAL);
}

void TabPanelWidget::SetTabBadgeNotification(int tabNumber, bool isActive)
{
    GetTabButton(tabNumber).BadgeNotification().Display(isActive);
}

void TabPanelWidget::SetTabContent(int tabNumber, Handle<Canvas> canvas)
{
    At(_tabs, tabNumber).content = canvas;
}

SceneObject& TabPanelWidget::GetTabContent(int tabNum) const
{
    return At(_tabs, tabNum).content->Owner();
}

HB_AbstractIndexedButton& TabPanelWidget::GetTabButton(int tabNum) const
{
    return *At(_tabs, tabNum).button;
}

void TabPanelWidget::SetContentActive(int index, bool isActive)
{
    if (const Handle<Canvas> content = At(_tabs, index).content) {
        content->Owner().SetActive(isActive);
    }
}

} // namespace Halberd
