#pragma once

#include <filesystem>

namespace Backend {

// The stand-in's certificate and private key in its data folder. The certificate is self-signed for
// 127.0.0.1 and localhost and is at the same time the CA file the game trusts. Made at first start with
// the OpenSSL API and reused after; a file that does not read, or a key that does not belong to the
// certificate, is an error (BackendSetupError), never a reason to make new ones.
class TlsMaterial {
public:
    static TlsMaterial LoadOrCreate(const std::filesystem::path& dataFolder);

    const std::filesystem::path& CertificateFile() const { return certificateFile; }
    const std::filesystem::path& PrivateKeyFile() const { return privateKeyFile; }

private:
    TlsMaterial(std::filesystem::path certificate, std::filesystem::path key);
    static void Create(const std::filesystem::path& certificate, const std::filesystem::path& key);
    static void Check(const std::filesystem::path& certificate, const std::filesystem::path& key);

    std::filesystem::path certificateFile;
    std::filesystem::path privateKeyFile;
};

}  // namespace Backend
