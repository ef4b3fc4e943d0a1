#pragma once

namespace Halberd {

/// The maker's tool that measures the notch of an Android device older than version 9, which cannot report its own
/// safe area. Given with SetGlobal on such a device.
class NotchPlugin
{
public:
    virtual ~NotchPlugin() = default;

    /// The height of the notch at the device's top edge, in pixels of its display. May throw when the tool fails.
    virtual int GetHeight() = 0;
};

} // namespace Halberd
