// The base of the element records a level places on its road: the id of the content record of its kind
// and where it stands. Level objects take it by reference to the base and read their own kind.
#pragma once

#include <string>

#include <glm/vec3.hpp>

#include "engine/content/content_reader.h"

namespace Virelo {

class AbstractLevelData {
public:
    std::string id;
    glm::vec3 position{0.0f, 0.0f, 0.0f};

    AbstractLevelData() = default;
    AbstractLevelData(const AbstractLevelData&) = default;
    AbstractLevelData& operator=(const AbstractLevelData&) = default;
    AbstractLevelData(AbstractLevelData&&) = default;
    AbstractLevelData& operator=(AbstractLevelData&&) = default;
    virtual ~AbstractLevelData() = default;

    void SetPosition(const glm::vec3& value) { position = value; }

protected:
    // "id" is required and not empty; "position" defaults to the origin.
    void ReadAbstract(const Engine::ContentReader& record);
};

// A kind that is only placed.
template <typename Kind>
class PlainLevelData : public AbstractLevelData {
public:
    static Kind FromContent(const Engine::ContentReader& record) {
        Kind element;
        element.ReadAbstract(record);
        return element;
    }
};

class FinishLevelData : public PlainLevelData<FinishLevelData> {};
class RoadLevelData : public PlainLevelData<RoadLevelData> {};
class EnvironmentLevelData : public PlainLevelData<EnvironmentLevelData> {};

}  // namespace Virelo
