#pragma once

namespace ember {

/// The motor that shakes the device.
class Vibrator {
public:
    virtual ~Vibrator() = default;
    virtual bool IsSupported() const = 0;
    /// One short buzz; returns at once.
    virtual void Vibrate() = 0;
};

bool SupportsVibration();
/// Does nothing on a device that cannot vibrate.
void Vibrate();

}  // namespace ember
