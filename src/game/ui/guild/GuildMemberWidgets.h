#pragma once

#include "base/containers/OrderedMap.h"
#include "base/signals/Signal.h"
#include "base/tasks/Task.h"
#include "engine/scene/Component.h"
#include "game/data/guild/GuildRank.h"
#include "game/data/ui/ButtonStateEnum.h"
#include "game/kit/toolkit/buttons/ButtonStateContext.h"

namespace Engine {
class Image;
class RectTransform;
class Sprite;
class Text;
class TextFitGroup;
class Template;
} // namespace Engine

namespace Halberd {

class GuildApplicationConfig;
class GuildMemberConfig;
class GuildModel;
class HB_StandardButton;
class PlayerPortraitWidget;
class PlayerProgressionModel;
class PvpRank;

/// A guild member's or applicant's portrait in the outline of the PvP rank that their points reach, with its icon.
void ShowGuildMemberPortrait(PlayerPortraitWidget& widget, const std::string& playerId, Ref<Sprite> portrait,
                             int pvpPoints, int level, const std::vector<Ref<PvpRank>>& ranks, bool isTappable);

/// The mode of a member list.
enum class GuildMembersTab
{
    Info = 0,
    Stats = 1,
    Pending = 2,
    Promote = 3,
};
ENUM_NAMES(GuildMembersTab, Info, Stats, Pending, Promote)

enum class MemberWidgetButtonType
{
    Negative = 0,
    Positive = 1,
};
ENUM_NAMES(MemberWidgetButtonType, Negative, Positive)

/// One line of a member list: a member of a guild, or an application to it, which has an `applicationId`.
struct GuildMemberPlayerInfo
{
    static GuildMemberPlayerInfo Of(const GuildMemberConfig& member);
    static GuildMemberPlayerInfo Of(const GuildApplicationConfig& application);

    bool IsApplication() const { return !applicationId.empty(); }

    std::string playerId;
    std::string applicationId;
    std::string username;
    int hashtag = 0;
    std::string portrait;
    int level = 0;
    int seasonalPvpPoints = 0;
    int totalPvpPoints = 0;
    GuildRank rank = GuildRank::RECRUIT;
    int power = 0;
    int totalDonation = 0;
    int seasonalDonation = 0;
    std::string connectedAt;
    std::string appliedAt;
    int seasonalwarPoints = 0;
};

/// One of a line's two action buttons: entry 0 of a screen's pair is the negative one, entry 1 the positive one.
struct GuildMemberWidgetButtonData
{
    static void Describe(TypeBuilder<GuildMemberWidgetButtonData>& type);

    MemberWidgetButtonType buttonType = MemberWidgetButtonType::Negative;

    /// Whether it shows on other players' lines, and in which state.
    bool shouldDisplay = false;
    ButtonStateEnum state = ButtonStateEnum::NORMAL;

    /// The title of a promote button.
    std::string altText;
    Ref<Sprite> sprite;

    /// Takes the line's application id, or its player id.
    Delegate<void(const std::string&)> onClicked;
};

struct HeadingLocalisation
{
    static void Describe(TypeBuilder<HeadingLocalisation>& type);

    GuildMembersTab tab = GuildMembersTab::Info;
    std::string key;
};

/// A column of a line, which the heading of that column lines up with.
struct Headings
{
    static void Describe(TypeBuilder<Headings>& type);

    Handle<RectTransform> transform;
    std::vector<HeadingLocalisation> localisationKeys;
};

/// What the three kinds of member line share: the portrait with the PvP rank, the level, the name, the guild rank
/// and the place.
class GuildMemberWidget : public Component
{
    DECLARE_TYPE(GuildMemberWidget, Component);

public:
    static void Describe(TypeBuilder<GuildMemberWidget>& type);

    virtual void SetupModels(Handle<PlayerProgressionModel> player, Handle<GuildModel> guild);
    virtual void InitGuildMemberWidget() {}
    virtual void SetGuildMember(const GuildMemberPlayerInfo& info, Ref<Sprite> portrait, const std::string& leftText,
                                const std::string& rightText, bool isMe, const std::vector<Ref<PvpRank>>& ranks,
                                int position, bool enablePortraitButton);
    virtual void SetupButtons(std::span<const GuildMemberWidgetButtonData> buttonData) {}

    const std::vector<Headings>& GetHeadings() const { return _headings; }
    const GuildMemberPlayerInfo& Info() const { return _guildPlayerInfo; }
    Text* NameText() const { return _playerName.Get(); }

protected:
    void SetupPlayerInfo(Ref<Sprite> portrait, bool enablePortraitButton, const std::vector<Ref<PvpRank>>& ranks,
                         int position);
    bool IsOwnLine() const;

    /// The id that a line's buttons report.
    const std::string& ReportedId() const;

    Handle<Text> _playerName;
    Handle<Text> _playerGuildRank;
    Handle<Text> _playerGuildPosition;
    Handle<PlayerPortraitWidget> _playerPortrait;
    Handle<Image> _guildwarPointIcon;
    Handle<Image> _background;
    Ref<Sprite> _myBackground;
    Ref<Sprite> _othersBackground;
    std::vector<Headings> _headings;
    GuildMemberPlayerInfo _guildPlayerInfo;
    Handle<PlayerProgressionModel> _playerProgressionModel;
    Handle<GuildModel> _guildModel;
    bool _isMe = false;
};

/// A line of the Info and Pending tabs: two values and up to two action buttons.
class GuildMemberInfoWidget final : public GuildMemberWidget
{
    DECLARE_TYPE(GuildMemberInfoWidget, GuildMemberWidget);

public:
    static void Describe(TypeBuilder<GuildMemberInfoWidget>& type);

    void InitGuildMemberWidget() override;
    void SetGuildMember(const GuildMemberPlayerInfo& info, Ref<Sprite> portrait, const std::string& leftText,
                        const std::string& rightText, bool isMe, const std::vector<Ref<PvpRank>>& ranks, int position,
                        bool enablePortraitButton) override;
    void SetupButtons(std::span<const GuildMemberWidgetButtonData> buttonData) override;

    Signal<const std::string&> onNegativeClicked;
    Signal<const std::string&> onPositiveClicked;

private:
    void InitButton(HB_StandardButton& button, std::string_view suffix, ButtonCallback onClick);
    static void ShowButton(HB_StandardButton& button, const GuildMemberWidgetButtonData& data, bool isOwnLine);

    Handle<Text> _leftText;
    Handle<Text> _rightText;
    Handle<HB_StandardButton> _negativeButton;
    Handle<HB_StandardButton> _positiveButton;
    bool _areButtonsInitialised = false;
};

/// A member's donations and war points, this season and in all.
class SortingElement final : public Component
{
    DECLARE_TYPE(SortingElement, Component);

public:
    static void Describe(TypeBuilder<SortingElement>& type);

    void Show(int donations, int warPoints);

private:
    Handle<Text> _donationText;
    Handle<Text> _warPointsText;
};

/// A line of the Stats tab.
class GuildMemberStatsWidget final : public GuildMemberWidget
{
    DECLARE_TYPE(GuildMemberStatsWidget, GuildMemberWidget);

public:
    static void Describe(TypeBuilder<GuildMemberStatsWidget>& type);

    void SetGuildMember(const GuildMemberPlayerInfo& info, Ref<Sprite> portrait, const std::string& leftText,
                        const std::string& rightText, bool isMe, const std::vector<Ref<PvpRank>>& ranks, int position,
                        bool enablePortraitButton) override;

private:
    Handle<SortingElement> _seasonElement;
    Handle<SortingElement> _lifeTmeElement;
    Handle<Image> _lifetimeGuildWarPointIcon;
};

/// A line of the list from which a leaving leader picks a successor.
class GuildMemberPromoteWidget final : public GuildMemberWidget
{
    DECLARE_TYPE(GuildMemberPromoteWidget, GuildMemberWidget);

public:
    static void Describe(TypeBuilder<GuildMemberPromoteWidget>& type);

    void InitGuildMemberWidget() override;
    void SetGuildMember(const GuildMemberPlayerInfo& info, Ref<Sprite> portrait, const std::string& leftText,
                        const std::string& rightText, bool isMe, const std::vector<Ref<PvpRank>>& ranks, int position,
                        bool enablePortraitButton) override;
    void SetupButtons(std::span<const GuildMemberWidgetButtonData> buttonData) override;

    Signal<const std::string&> onPromoteClicked;

private:
    Handle<Text> _leftText;
    Handle<Text> _rightText;
    Handle<RectTransform> _promoteButtonParent;
    Handle<HB_StandardButton> _promoteButton;
    Handle<SortingElement> _lifeTmeElement;
    bool _isButtonInitialised = false;
};

/// The members or the applications of a guild, one pooled line each, under column headings that line up with the
/// first line's anchors. Fill it in order: SetTabType, then for each record SetupModels, SetGuildMember and, but in
/// the Stats tab, SetupButtons, and at last SetupHeadingsAfterDelay.
class GuildMemberListWidget final : public Component
{
    DECLARE_TYPE(GuildMemberListWidget, Component);

public:
    static void Describe(TypeBuilder<GuildMemberListWidget>& type);

    void SetTabType(GuildMembersTab tab);
    GuildMembersTab TabType() const { return _tabType; }
    void Clear();
    GuildMemberWidget& GetWidget(int index);
    void SetupModels(int index, Handle<PlayerProgressionModel> player, Handle<GuildModel> guild);
    void SetGuildMember(int index, const GuildMemberPlayerInfo& info, Ref<Sprite> portrait, const std::string& leftText,
                        const std::string& rightText, bool isMe, const std::vector<Ref<PvpRank>>& ranks, int position,
                        bool enablePortraitButton);
    void SetupButtons(int index, std::span<const GuildMemberWidgetButtonData> buttonData);
    void ClearHeadings();
    void SetupHeadingsAfterDelay();

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    Task<> LayOutHeadings();
    /// The lines' columns stand at shares of their width, so the headings follow a window that changes its shape.
    void OnScreenResized();
    const Ref<Template>& TemplateOfTab() const;

    Handle<SceneObject> _listRoot;
    Ref<Template> _memberTemplate;
    Ref<Template> _statsTemplate;
    Ref<Template> _promoteTemplate;
    Handle<SceneObject> _headerParent;
    Ref<Template> _headingTemplate;
    OrderedMap<const Template*, std::vector<Handle<GuildMemberWidget>>> _pools;
    GuildMembersTab _tabType = GuildMembersTab::Info;
    std::vector<Handle<SceneObject>> _headerTexts;
    Handle<Routine> _headingRoutine;
    /// The lines' names, at one size.
    Handle<TextFitGroup> _names;
};

} // namespace Halberd
