// Gives a test character (or enemy) a drawn body with the shared material, and health with its bar.
#pragma once

#include <memory>

#include "engine/core/game_object.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "gameplay/characters/health_behavior.h"

namespace GameplayTest {

Engine::Renderer* AddSkin(Engine::GameObject* root, const std::shared_ptr<Engine::Material>& material);
Virelo::HealthBehavior* AddHealthWithBar(Engine::GameObject* root);

}  // namespace GameplayTest
