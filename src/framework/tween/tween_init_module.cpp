/*
 * Hands the Initializer's object to Tween::Init; FromContent ignores its record, so every module
 * it makes is alike.
 */
#include "framework/tween/tween_init_module.h"

#include "framework/startup/initializer.h"
#include "framework/tween/tween.h"

namespace Virelo {

void TweenInitModule::Init() {
    Tween::Init(Initializer::InitializerObject());
}

std::unique_ptr<InitModule> TweenInitModule::FromContent(const Engine::ContentReader&) {
    return std::make_unique<TweenInitModule>();
}

}  // namespace Virelo
