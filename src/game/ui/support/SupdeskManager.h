#pragma once

#include "engine/scene/Component.h"

namespace Halberd {

class HB_BaseButton;

/// The support-ticket page, on the root of its template. Whoever opens it fills in the player's identity first.
class SupdeskManager final : public Component
{
    DECLARE_TYPE(SupdeskManager, Component);

public:
    static void Describe(TypeBuilder<SupdeskManager>& type);

    /// On its own the page closes itself when the player leaves it.
    void InitAutonomous();
    bool IsAutonomous() const { return _isAutonomous; }

    /// Closes the page, which is then destroyed.
    void discardSupdesk();

    std::string environment;
    std::string supdeskUID;
    std::string country;
    std::string language;
    bool payer = false;
    std::string inGamePlayerID;
    std::string kelvaID;

private:
    void Close(int);

    Handle<HB_BaseButton> _closeButton;
    bool _isAutonomous = false;
};

} // namespace Halberd
