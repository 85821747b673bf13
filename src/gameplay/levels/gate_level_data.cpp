/*
 * Reads the pickable fields and the kind; a gate without updateOnHit or step keeps false and 0.
 */
#include "gameplay/levels/gate_level_data.h"

namespace Virelo {

GateLevelData GateLevelData::FromContent(const Engine::ContentReader& record) {
    GateLevelData gate;
    gate.ReadPickable(record);
    gate.gateType = ReadEnum<GateType>(record.Child("gateType"));
    gate.updateOnHit = record.GetOr("updateOnHit", gate.updateOnHit);
    gate.step = record.GetOr("step", gate.step);
    return gate;
}

}  // namespace Virelo
