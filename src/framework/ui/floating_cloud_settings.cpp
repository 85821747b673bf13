/*
 * Describes a cloud kind before it is registered: its name, icon template, sounds and radius. The
 * template is either named by the caller or built here from a sprite, and the setters return the
 * object so that calls can be chained.
 */
#include "framework/ui/floating_cloud_settings.h"

#include <utility>

#include "engine/core/template_library.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace Virelo {

FloatingCloudSettings::FloatingCloudSettings(std::string name, std::string prefab)
    : name_(std::move(name)), prefab_(std::move(prefab)) {}

FloatingCloudSettings::FloatingCloudSettings(std::string name, const std::string& icon, float width,
                                             float height)
    : name_(std::move(name)), prefab_(IconTemplateName(name_)) {
    // The first template of a name stays: a second "Coins" reuses "Coins Cloud Icon", whatever
    // icon or size it passes.
    if (Engine::TemplateLibrary::Has(prefab_)) return;
    // The lambda copies icon and sizes, so it can run after this constructor has returned.
    Engine::TemplateLibrary::Register<Engine::RectTransform>(
        prefab_, [icon, width, height](Engine::GameObject* root) {
            static_cast<Engine::RectTransform*>(root->transform())->SetSizeDelta({width, height});
            auto* image = root->AddComponent<Engine::Image>();
            image->sprite = icon;
            image->raycastTarget = false;  // flying icons must not swallow taps meant for the screen
        });
}

std::string FloatingCloudSettings::IconTemplateName(const std::string& name) {
    return name + " Cloud Icon";
}

FloatingCloudSettings& FloatingCloudSettings::SetAudioClips(Clip appear, Clip collect) {
    appearAudioClip_ = std::move(appear);
    collectAudioClip_ = std::move(collect);
    return *this;
}

FloatingCloudSettings& FloatingCloudSettings::SetRadius(float value) {
    radius_ = value;
    return *this;
}

}  // namespace Virelo
