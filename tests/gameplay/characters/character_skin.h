// Gives a test character a drawn body with the shared material.
#pragma once

#include <memory>

#include "engine/core/game_object.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"

namespace GameplayTest {

Engine::Renderer* AddSkin(Engine::GameObject* root, const std::shared_ptr<Engine::Material>& material);

}  // namespace GameplayTest
