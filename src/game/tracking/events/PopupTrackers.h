#pragma once

#include "game/tracking/Tracker.h"

namespace Halberd {

class MailBoxModel;
class MOTDModel;
class PlayerSessionModel;
class SoldiersConfigModel;
struct MOTDClosure;

/// Reports each mail that the player opens, and each mail whose reward is collected.
class InboxMessageTracker final : public AttributedTracker
{
    DECLARE_TYPE(InboxMessageTracker, AttributedTracker);

public:
    static constexpr char EVENT_NAME[] = "INBOX_MESSAGE";

    InboxMessageTracker();

    std::string Name() const override { return EVENT_NAME; }
    void Dispose() override;

private:
    void OnMailUpdated(const std::string& mailId) { SendMailEvent(mailId, "open"); }
    void OnMailRewardClaimed(const std::string& mailId) { SendMailEvent(mailId, "collect"); }
    void SendMailEvent(const std::string& mailId, const char* action);

    Handle<MailBoxModel> _mailBoxModel;
};

/// Reports how the player left the message of the day, what was shown and how long the popup was open.
class MotdExitTracker final : public AttributedTracker
{
    DECLARE_TYPE(MotdExitTracker, AttributedTracker);

public:
    static constexpr char EVENT_NAME[] = "MOTD_EXIT";
    static constexpr char MOTD_POPUP[] = "MOTDPopup";

    MotdExitTracker();

    std::string Name() const override { return EVENT_NAME; }
    void OnPopupChanged(IPopup& popup) override;
    void Dispose() override;

private:
    void OnMotdClosed(const MOTDClosure& closure);

    Handle<MOTDModel> _motdModel;

    /// Game seconds.
    double _motdPopupOpenTime = 0;
};

/// Reports the new-soldier screen as the player leaves it, and whether the player went on to the soldier's sheet.
class NewSoldierTracker final : public AttributedTracker
{
    DECLARE_TYPE(NewSoldierTracker, AttributedTracker);

public:
    static constexpr char EVENT_NAME[] = "NEW_SOLDIER_POPUP";

    NewSoldierTracker();

    std::string Name() const override { return EVENT_NAME; }
    void OnStateChanged(StateController* oldState, StateController& newState) override;
    void Dispose() override {}

private:
    std::string SoldierReference();

    Handle<PlayerSessionModel> _sessionModel;
    Handle<SoldiersConfigModel> _soldiersModel;
    uint32_t _lastUnlockedSoldierId = 0;
};

} // namespace Halberd
