#pragma once
// Haptics: the device's vibrator, played as short pulses of a kind.
//
//   Haptics                  the interface the game calls (callers check "vibrationStatus" first)
//   DesktopHaptics           what runs here: a desktop has no vibrator, so pulses go nowhere
//   RecordingHaptics         keeps every pulse, for tests
//   haptics() / setHaptics() the service of this run

#include <vector>

namespace platform {

enum class HapticKind { Selection, LightImpact, MediumImpact, RigidImpact };

class Haptics {
public:
    virtual ~Haptics() = default;
    virtual void pulse(HapticKind kind) = 0;
};

class DesktopHaptics final : public Haptics {
public:
    void pulse(HapticKind) override {}
};

class RecordingHaptics final : public Haptics {
public:
    void pulse(HapticKind kind) override { pulses.push_back(kind); }
    std::vector<HapticKind> pulses;
};

/// The haptics of this run (DesktopHaptics until set).
Haptics& haptics();
/// Replaces it (tests pass a RecordingHaptics); null restores the desktop one.
void setHaptics(Haptics* h);

} // namespace platform
