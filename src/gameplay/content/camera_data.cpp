/*
 * Builds a camera preset from a record, using the member initialisers as defaults for absent keys.
 */
#include "gameplay/content/camera_data.h"

namespace Virelo {

CameraData CameraData::FromContent(const Engine::ContentReader& record) {
    CameraData camera;
    camera.id = record.Get<std::string>("id");
    if (camera.id.empty()) record.Child("id").Fail("must not be empty");
    camera.followOffset = record.GetOr("followOffset", camera.followOffset);
    camera.rotation = record.GetOr("rotation", camera.rotation);
    camera.fov = record.GetOr("fov", camera.fov);
    // The negated form also rejects NaN; 40 passes, while 0 and 180 both fail.
    if (!(camera.fov > 0.0f && camera.fov < 180.0f))
        record.Child("fov").Fail("must be above 0 and below 180");
    camera.isMovingSideways = record.GetOr("isMovingSideways", false);
    return camera;
}

}  // namespace Virelo
