// The base of the content records that the level places by id: the id elements name it by and the object
// template placed for it. Records are plain data read once from content; their fields are their getters.
#pragma once

#include <string>

#include "engine/content/content_reader.h"

namespace Virelo {

class AbstractData {
public:
    std::string id;
    std::string prefab;  // a template name; empty when the record has no template

protected:
    // "id" is required and not empty; "prefab" may be left out.
    void ReadAbstract(const Engine::ContentReader& record);
};

// A kind whose records hold nothing beyond the base.
template <typename Kind>
class PlainData : public AbstractData {
public:
    static Kind FromContent(const Engine::ContentReader& record) {
        Kind data;
        data.ReadAbstract(record);
        return data;
    }
};

class EnemyData : public PlainData<EnemyData> {};
class FinishData : public PlainData<FinishData> {};
class BonusStageData : public PlainData<BonusStageData> {};

}  // namespace Virelo
