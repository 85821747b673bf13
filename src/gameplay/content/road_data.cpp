/*
 * Reads a road piece whose length and width have no fallback. The negated tests refuse NaN too,
 * which a plain "<= 0" would let through.
 */
#include "gameplay/content/road_data.h"

namespace Virelo {

RoadData RoadData::FromContent(const Engine::ContentReader& record) {
    RoadData road;
    road.ReadAbstract(record);
    road.lengthAlongZ = record.Get<float>("lengthAlongZ");
    if (!(road.lengthAlongZ > 0.0f)) record.Child("lengthAlongZ").Fail("must be above 0");
    road.roadWidth = record.Get<float>("roadWidth");
    if (!(road.roadWidth > 0.0f)) record.Child("roadWidth").Fail("must be above 0");
    return road;
}

}  // namespace Virelo
