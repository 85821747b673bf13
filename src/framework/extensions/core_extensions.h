// Small helpers over vectors, colours, transforms, containers and components, used across the game.
// "Missing" containers are null pointers; the pointer overloads of IsNullOrEmpty and SequenceEquals say
// what a missing one means. GetRandomItem of an empty list logs an error and gives T's default rather
// than reading past the end.
#pragma once

#include <cstddef>
#include <iterator>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/log/debug.h"
#include "engine/math/color.h"
#include "engine/platform/platform_services.h"

namespace Engine {
class Graphic;
}

namespace Virelo::CoreExtensions {

// Local position (0, 0, 0) and identity rotation, then local scale (1, 1, 1).
Engine::Transform& ResetLocal(Engine::Transform& transform);

glm::vec2 SetX(glm::vec2 vector, float x);
glm::vec3 SetX(glm::vec3 vector, float x);
glm::vec3 SetY(glm::vec3 vector, float y);
glm::vec3 SetZ(glm::vec3 vector, float z);
glm::vec3 AddY(glm::vec3 vector, float y);
glm::vec3 AddZ(glm::vec3 vector, float z);
glm::vec3 ToVector3(float value);

// A point on the horizontal circle through centre: a random radius in [minRadius, maxRadius] and a random
// whole number of degrees in [0, 360).
glm::vec3 RandomPointAround(const glm::vec3& centre, float minRadius, float maxRadius);

Engine::Color SetAlpha(Engine::Color color, float alpha);
// alpha / 255.
Engine::Color SetAlphaByte(Engine::Color color, int alpha);
Engine::Graphic& SetAlpha(Engine::Graphic& graphic, float alpha);

template <typename Container>
bool IsInRange(const Container& container, int index) {
    return index >= 0 && static_cast<size_t>(index) < std::size(container);
}

template <typename Container>
requires requires(const Container& c) {
    std::empty(c);
}
bool IsNullOrEmpty(const Container* container) {
    return container == nullptr || std::empty(*container);
}

template <typename Container>
requires requires(const Container& c) {
    std::empty(c);
}
bool IsNullOrEmpty(const Container& container) {
    return std::empty(container);
}

template <typename T, typename Selector>
int SumInt(const std::vector<T>& list, Selector selector) {
    int sum = 0;
    for (const T& element : list)
        sum += selector(element);
    return sum;
}

template <typename T, typename Selector>
float SumFloat(const std::vector<T>& list, Selector selector) {
    float sum = 0.0f;
    for (const T& element : list)
        sum += selector(element);
    return sum;
}

template <typename T>
T GetRandomItem(const std::vector<T>& list) {
    if (list.empty()) {
        Engine::Debug::LogError("[CoreExtensions] GetRandomItem was given an empty list.");
        return T{};
    }
    const int index = Engine::PlatformServices::Random().Range(0, static_cast<int>(list.size()));
    return list[static_cast<size_t>(index)];
}

// Both missing: equal; one missing: not equal; else the same length and equal elements in order.
template <typename T>
bool SequenceEquals(const std::vector<T>* a, const std::vector<T>* b) {
    if (a == nullptr || b == nullptr) return a == b;
    return *a == *b;
}

template <typename T>
T* GetOrAddScript(Engine::GameObject& object) {
    if (T* existing = object.GetComponent<T>()) return existing;
    return object.AddComponent<T>();
}

// The object's T component, or an error naming the object and the type and a null result.
template <typename T>
bool LookupScript(Engine::GameObject& object, T*& component) {
    component = object.GetComponent<T>();
    if (component == nullptr) {
        Engine::Debug::LogErrorf("{} doesn't have {} script added to it", object.name(), T::kClassName);
        return false;
    }
    return true;
}

}  // namespace Virelo::CoreExtensions
