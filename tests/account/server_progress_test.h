// What the level-run and upgrade-purchase tests share: the login client's world with a tween runner, the
// field key, a logged-in player holding a session, a progress sync whose readiness the test sets and whose
// reloads it counts, and the opening of an enciphered field.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "account/network/login_test.h"
#include "account/progress_link/i_server_progress.h"
#include "account/progress_link/server_progress.h"
#include "account/session/aes_encryption.h"
#include "account/session/auth_session.h"
#include "engine/core/game_object.h"
#include "engine/crypto/aes_cbc_cipher.h"
#include "engine/crypto/base64.h"
#include "framework/tween/tween.h"

namespace AccountTest {

inline constexpr std::array<std::uint8_t, 32> kFieldKey = {
    0x21, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09, 0x0a, 0x0b, 0x0c, 0x0d, 0x0e, 0x0f,
    0x10, 0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x17, 0x18, 0x19, 0x1a, 0x1b, 0x1c, 0x1d, 0x1e, 0x1f};
inline constexpr const char* kPlayerId = "acc-1";

// The plain text of a "base64(IV):base64(ciphertext)" field under the test key; "<unreadable>" otherwise.
inline std::string OpenField(const std::string& sealed) {
    const size_t colon = sealed.find(':');
    if (colon == std::string::npos) return "<unreadable>";
    const auto iv = Engine::Base64::Decode(sealed.substr(0, colon));
    const auto ciphertext = Engine::Base64::Decode(sealed.substr(colon + 1));
    if (!iv || !ciphertext) return "<unreadable>";
    const auto plain = Engine::AesCbcCipher::Decrypt(ciphertext.value, kFieldKey, iv.value);
    if (!plain) return "<unreadable>";
    return std::string(plain.value.begin(), plain.value.end());
}

class FakeServerProgress final : public Virelo::IServerProgress {
public:
    bool IsReady() const override { return ready; }
    void Reload() override { ++reloads; }
    void LoadKeepingRun() override { ++loads; }
    void SaveProgress(bool force) override { force ? ++forcedSaves : ++saves; }
    bool ready = true;
    int reloads = 0;
    int loads = 0;
    int saves = 0;
    int forcedSaves = 0;
};

class ServerProgressTest : public LoginTest {
protected:
    void SetUp() override {
        LoginTest::SetUp();
        Virelo::AESEncryption::SetKey(kFieldKey);
        Engine::GameObject::Create("Runner")->AddComponent<Virelo::Tween>()->Init(300, 30, 0);
        Virelo::ServerProgress::Install(progress);
        manager->CompleteLogin(kPlayerId, "player", 0, false);
        Virelo::AuthSession::SetTokens(kAccessToken, kRefreshToken, 1800, kPlayerId);
    }

    std::shared_ptr<FakeServerProgress> progress = std::make_shared<FakeServerProgress>();
};

}  // namespace AccountTest
