/*
 * Reads a scenery record: the base fields, then a length that stays 0 when the key is absent.
 */
#include "gameplay/content/environment_data.h"

namespace Virelo {

EnvironmentData EnvironmentData::FromContent(const Engine::ContentReader& record) {
    EnvironmentData environment;
    environment.ReadAbstract(record);
    environment.lengthAlongZ = record.GetOr("lengthAlongZ", environment.lengthAlongZ);
    return environment;
}

}  // namespace Virelo
