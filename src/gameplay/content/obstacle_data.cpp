/*
 * Reads an obstacle record: the base fields, then three optional values. An absent key keeps the
 * member's initial value, for example 5 for defaultHealth.
 */
#include "gameplay/content/obstacle_data.h"

namespace Virelo {

ObstacleData ObstacleData::FromContent(const Engine::ContentReader& record) {
    ObstacleData obstacle;
    obstacle.ReadAbstract(record);
    obstacle.defaultHealth = record.GetOr("defaultHealth", obstacle.defaultHealth);
    obstacle.defaultBoosterHeight = record.GetOr("defaultBoosterHeight", obstacle.defaultBoosterHeight);
    obstacle.obstacleLengthAlongZ = record.GetOr("obstacleLengthAlongZ", obstacle.obstacleLengthAlongZ);
    return obstacle;
}

}  // namespace Virelo
