/*
 * Fills the shared pickable fields first, then the gate type, which has no fallback here.
 */
#include "gameplay/content/gate_data.h"

namespace Virelo {

GateData GateData::FromContent(const Engine::ContentReader& record) {
    GateData gate;
    gate.ReadPickable(record);
    gate.gateType = ReadEnum<GateType>(record.Child("gateType"));
    return gate;
}

}  // namespace Virelo
