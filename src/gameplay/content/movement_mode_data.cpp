/*
 * Reads one movement mode: a type, which has no fallback here, and two optional speeds that share
 * one reader and one range check.
 */
#include "gameplay/content/movement_mode_data.h"

namespace Virelo {
namespace {

// An absent key gives a default toggle. The value is checked even when the speed is disabled, and
// {"value": 8} alone gives 8 with the flag off.
FloatToggle ReadSpeed(const Engine::ContentReader& record, std::string_view key) {
    if (!record.Has(key)) return {};
    const Engine::ContentReader speed = record.Child(key);
    const float value = speed.GetOr("value", 0.0f);
    if (!(value >= 0.0f)) speed.Child("value").Fail("must be 0 or more");
    return {speed.GetOr("enabled", false), value};
}

}  // namespace

MovementModeData MovementModeData::FromContent(const Engine::ContentReader& record) {
    MovementModeData data;
    data.movementModeType = ReadEnum<MovementModeType>(record.Child("movementModeType"));
    data.forwardSpeed = ReadSpeed(record, "forwardSpeed");
    data.obstaclesMovementSpeed = ReadSpeed(record, "obstaclesMovementSpeed");
    return data;
}

}  // namespace Virelo
