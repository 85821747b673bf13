// The vibration service: three presets, the default pattern, an on/off switch kept in the save file, and
// an event for the settings toggle. It plays through a platform player, made with the service's state (the
// Android player in this build); a platform without one plays nothing and says so once, at Init. Play asks
// nothing of the player while switched off or for a duration of 0 or less. Main thread only.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "framework/callbacks/simple_events.h"
#include "framework/haptics/base_haptic_wrapper.h"
#include "framework/haptics/haptic_data.h"
#include "framework/haptics/haptic_pattern.h"

namespace Virelo {

class HapticSave;

class Haptic {
public:
    static constexpr std::string_view kSaveKey = "haptic";
    static constexpr HapticData ShortPreset{0.05f, 0.0f};
    static constexpr HapticData MediumPreset{0.08f, 0.4f};
    static constexpr HapticData LongPreset{0.12f, 0.6f};

    // Reads the switch from the save, then readies the player and registers the default pattern.
    static void Init();
    static bool IsActive();
    // Saves the switch (asking for a save) and raises OnStateChanged with it.
    static void SetHapticActive(bool on);
    static SimpleBoolEvent& OnStateChanged();

    static void Play(float duration, float intensity);
    static void PlayPreset(const HapticData& data);
    static void PlayPattern(const HapticPattern& pattern);
    static void PlayPattern(const std::string& patternId);
    static void RegisterPattern(const HapticPattern& pattern);

    static void EnableVerboseLogging();
    static bool IsVerboseLogging();
    static void SetVerboseLogging(bool on);
    static bool IsInitialised();
    static void SetInitialised(bool initialised);
    // Switched off and not initialised; the save is let go and the event's handlers dropped.
    static void Unload();

    // "light": one full-strength pulse of 0.3 s.
    static const HapticPattern& DefaultPattern();
    static std::unique_ptr<BaseHapticWrapper> CreatePlayer();
    static BaseHapticWrapper* Player();
    // For platforms with another player, or none (null).
    static void SetPlayer(std::unique_ptr<BaseHapticWrapper> player);

    static void ResetStatics();
};

}  // namespace Virelo
