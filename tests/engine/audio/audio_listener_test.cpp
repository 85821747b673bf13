/*
 * Checks which listener is in charge and what the audio backend learns from it. The tests create
 * listeners on game objects, advance the world with Step and read the pose and master volume back
 * from the null backend. The first enabled listener stays active while others wait, and a waiting
 * one takes over when it goes.
 */
#include "engine/audio/audio_listener.h"

#include <gtest/gtest.h>

#include "engine/audio/audio_test_support.h"
#include "engine/core/game_object.h"
#include "engine/math/expect_near.h"

namespace EngineTest {
namespace {

using Engine::AudioListener;
using Engine::GameObject;
using Engine::LogLevel;
using Engine::VecNear;

class AudioListenerTest : public AudioWorldTest {
protected:
    // The position is set before the component is added, so the listener starts with its final
    // pose. The first test relies on this when it reads the backend before any Step.
    AudioListener* MakeListener(const char* name, glm::vec3 position) {
        auto* object = GameObject::Create(name);
        object->transform()->SetPosition(position);
        return object->AddComponent<AudioListener>();
    }
};

TEST_F(AudioListenerTest, TheActiveListenersPoseReachesTheBackendEachFrame) {
    AudioListener* ears = MakeListener("Camera", {1.0f, 2.0f, 3.0f});
    EXPECT_EQ(AudioListener::Active(), ears);
    EXPECT_TRUE(VecNear(backend().listener().position, {1.0f, 2.0f, 3.0f}));

    ears->transform()->SetPosition({-4.0f, 0.0f, 9.0f});
    // A yaw of 90 degrees turns forward from +z to +x and leaves up unchanged.
    ears->transform()->SetEulerAngles({0.0f, 90.0f, 0.0f});
    Step();
    EXPECT_TRUE(VecNear(backend().listener().position, {-4.0f, 0.0f, 9.0f}));
    EXPECT_TRUE(VecNear(backend().listener().forward, {1.0f, 0.0f, 0.0f}));
    EXPECT_TRUE(VecNear(backend().listener().up, {0.0f, 1.0f, 0.0f}));
}

TEST_F(AudioListenerTest, ASecondListenerWarnsOnceAndTheFirstStaysInCharge) {
    AudioListener* first = MakeListener("Camera", {1.0f, 0.0f, 0.0f});
    AudioListener* second = MakeListener("Player", {2.0f, 0.0f, 0.0f});
    EXPECT_EQ(AudioListener::Active(), first);
    EXPECT_EQ(log().Count(LogLevel::Warning), 1u);
    EXPECT_TRUE(log().Contains(LogLevel::Warning, "'Camera'"));

    Step();
    // x is 1 for the first listener and 2 for the second, so the position tells whose pose was
    // sent.
    EXPECT_TRUE(VecNear(backend().listener().position, {1.0f, 0.0f, 0.0f}));
    // Switching the waiting listener off and on must not repeat the warning.
    second->SetEnabled(false);
    second->SetEnabled(true);
    EXPECT_EQ(log().Count(LogLevel::Warning), 1u);

    // When the first goes, the next one takes over at once.
    Engine::Object::Destroy(first->gameObject());
    Step();
    EXPECT_EQ(AudioListener::Active(), second);
    EXPECT_TRUE(VecNear(backend().listener().position, {2.0f, 0.0f, 0.0f}));
}

TEST_F(AudioListenerTest, NoListenerLeftAfterTheLastIsDisabled) {
    AudioListener* only = MakeListener("Camera", {});
    // Deactivating the object disables its listener too, and with no other one waiting, Active
    // becomes null.
    only->gameObject()->SetActive(false);
    EXPECT_EQ(AudioListener::Active(), nullptr);
}

TEST_F(AudioListenerTest, MasterVolumeIsClampedAndReachesTheBackend) {
    AudioListener::SetVolume(0.4f);
    EXPECT_FLOAT_EQ(backend().masterVolume(), 0.4f);
    AudioListener::SetVolume(7.0f);
    EXPECT_FLOAT_EQ(AudioListener::volume(), 1.0f);
    // NaN leaves the volume at the 1 that 7 was clamped to, and logs a warning.
    AudioListener::SetVolume(std::numeric_limits<float>::quiet_NaN());
    EXPECT_FLOAT_EQ(AudioListener::volume(), 1.0f);
    EXPECT_TRUE(log().Contains(LogLevel::Warning, "volume"));
}

}  // namespace
}  // namespace EngineTest
