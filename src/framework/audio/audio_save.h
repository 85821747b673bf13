// The stored volumes, under the save key "audio": one entry per channel. The flush rebuilds the entries
// from the controller's live volumes, in enum order.
//
// A stored entry is read leniently: a volume that is not a number (JSON has no NaN, so a NaN was written as
// null) reads as NaN and an unreadable channel as an invalid one, instead of dropping every entry of the
// array; the controller decides what such values mean when it loads them.
#pragma once

#include <nlohmann/json.hpp>

#include <limits>
#include <string_view>
#include <tuple>
#include <vector>

#include "framework/audio/audio_type.h"
#include "framework/save/i_save_object.h"
#include "framework/save/save_field.h"
#include "framework/save/save_value.h"

namespace Virelo {

class AudioSave final : public ISaveObject {
public:
    static constexpr std::string_view kSaveTypeName = "AudioSave";
    static constexpr std::string_view kSaveKey = "audio";

    struct VolumeData {
        // Stands for a stored channel that could not be read.
        static constexpr auto kUnreadableType = static_cast<AudioType>(-1);

        AudioType audioType = AudioType::Music;
        float volume = 1.0f;
    };

    static constexpr auto SaveFields() { return std::tuple{Field("VolumeDatas", &AudioSave::volumeDatas)}; }

    void Flush() override;

    std::vector<VolumeData> volumeDatas;
};

template <>
struct SaveValue<AudioSave::VolumeData> {
    static nlohmann::ordered_json Write(const AudioSave::VolumeData& data) {
        nlohmann::ordered_json object = nlohmann::ordered_json::object();
        object["AudioType"] = SaveValue<AudioType>::Write(data.audioType);
        object["Volume"] = SaveValue<float>::Write(data.volume);
        return object;
    }
    static bool Read(const nlohmann::json& json, AudioSave::VolumeData& data, SaveReadProblem& problem) {
        if (!json.is_object()) {
            problem.Set("expected an object");
            return false;
        }
        SaveReadProblem ignored;
        const auto type = json.find("AudioType");
        if (type == json.end() || !SaveValue<AudioType>::Read(*type, data.audioType, ignored))
            data.audioType = AudioSave::VolumeData::kUnreadableType;
        const auto volume = json.find("Volume");
        if (volume == json.end() || !SaveValue<float>::Read(*volume, data.volume, ignored))
            data.volume = std::numeric_limits<float>::quiet_NaN();
        return true;
    }
};

}  // namespace Virelo
