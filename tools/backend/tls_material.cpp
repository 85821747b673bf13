#include "backend/tls_material.h"

#include <openssl/bn.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <functional>
#include <memory>
#include <string>

#include "backend/backend_error.h"
#include "backend/private_files.h"

namespace Backend {
namespace {

struct OpenSslFree {
    void operator()(X509* value) const { X509_free(value); }
    void operator()(EVP_PKEY* value) const { EVP_PKEY_free(value); }
    void operator()(BIO* value) const { BIO_free(value); }
    void operator()(BIGNUM* value) const { BN_free(value); }
    void operator()(X509_EXTENSION* value) const { X509_EXTENSION_free(value); }
};
template <class T>
using OpenSslPointer = std::unique_ptr<T, OpenSslFree>;

constexpr long kTenYearsSeconds = 10L * 365 * 24 * 3600;

std::string LastOpenSslError() {
    const unsigned long code = ERR_get_error();
    if (code == 0) return "unknown OpenSSL error";
    char text[256];
    ERR_error_string_n(code, text, sizeof(text));
    ERR_clear_error();
    return text;
}

void Require(bool ok, const char* what) {
    if (!ok)
        throw BackendSetupError(std::string("cannot make the TLS certificate (") + what +
                                "): " + LastOpenSslError());
}

void AddExtension(X509* certificate, X509V3_CTX* context, int nid, const char* value) {
    OpenSslPointer<X509_EXTENSION> extension(X509V3_EXT_conf_nid(nullptr, context, nid, value));
    Require(extension != nullptr, value);
    Require(X509_add_ext(certificate, extension.get(), -1) == 1, value);
}

std::string ToPem(const std::function<int(BIO*)>& write) {
    OpenSslPointer<BIO> memory(BIO_new(BIO_s_mem()));
    Require(memory != nullptr && write(memory.get()) == 1, "PEM encoding");
    char* data = nullptr;
    const long length = BIO_get_mem_data(memory.get(), &data);
    return std::string(data, static_cast<size_t>(length));
}

OpenSslPointer<BIO> ReadIntoMemory(const std::filesystem::path& file) {
    const std::string content = PrivateFiles::Read(file);
    OpenSslPointer<BIO> memory(BIO_new(BIO_s_mem()));  // a memory BIO keeps its own copy
    if (!memory || BIO_write(memory.get(), content.data(), static_cast<int>(content.size())) < 0) {
        throw BackendSetupError("cannot read " + file.string());
    }
    return memory;
}

}  // namespace

TlsMaterial::TlsMaterial(std::filesystem::path certificate, std::filesystem::path key)
    : certificateFile(std::move(certificate)), privateKeyFile(std::move(key)) {}

TlsMaterial TlsMaterial::LoadOrCreate(const std::filesystem::path& dataFolder) {
    const auto certificate = dataFolder / "tls-cert.pem";
    const auto key = dataFolder / "tls-key.pem";
    const bool haveCertificate = std::filesystem::exists(certificate);
    const bool haveKey = std::filesystem::exists(key);
    if (haveCertificate != haveKey) {
        throw BackendSetupError("only one of " + certificate.string() + " and " + key.string() +
                                " exists; remove the other one to have both made again");
    }
    if (!haveCertificate) Create(certificate, key);
    Check(certificate, key);
    return TlsMaterial(certificate, key);
}

void TlsMaterial::Create(const std::filesystem::path& certificateFile, const std::filesystem::path& keyFile) {
    OpenSslPointer<EVP_PKEY> key(EVP_EC_gen("P-256"));
    Require(key != nullptr, "key");
    OpenSslPointer<X509> certificate(X509_new());
    Require(certificate != nullptr, "certificate");
    Require(X509_set_version(certificate.get(), X509_VERSION_3) == 1, "version");

    OpenSslPointer<BIGNUM> serial(BN_new());
    Require(serial != nullptr && BN_rand(serial.get(), 63, BN_RAND_TOP_ANY, BN_RAND_BOTTOM_ANY) == 1,
            "serial");
    Require(BN_to_ASN1_INTEGER(serial.get(), X509_get_serialNumber(certificate.get())) != nullptr, "serial");
    // An hour back, so a clock slightly behind on the same machine still accepts it.
    Require(X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600) != nullptr, "validity");
    Require(X509_gmtime_adj(X509_getm_notAfter(certificate.get()), kTenYearsSeconds) != nullptr, "validity");
    Require(X509_set_pubkey(certificate.get(), key.get()) == 1, "public key");

    X509_NAME* name = X509_get_subject_name(certificate.get());
    const auto* commonName = reinterpret_cast<const unsigned char*>("localhost");
    const auto* organisation = reinterpret_cast<const unsigned char*>("Kestrun stand-in backend");
    Require(X509_NAME_add_entry_by_txt(name, "O", MBSTRING_ASC, organisation, -1, -1, 0) == 1, "name");
    Require(X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, commonName, -1, -1, 0) == 1, "name");
    Require(X509_set_issuer_name(certificate.get(), name) == 1, "issuer");

    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, certificate.get(), certificate.get(), nullptr, nullptr, 0);
    AddExtension(certificate.get(), &context, NID_basic_constraints, "critical,CA:TRUE");
    AddExtension(certificate.get(), &context, NID_key_usage, "critical,digitalSignature,keyCertSign");
    AddExtension(certificate.get(), &context, NID_ext_key_usage, "serverAuth");
    AddExtension(certificate.get(), &context, NID_subject_key_identifier, "hash");
    AddExtension(certificate.get(), &context, NID_authority_key_identifier, "keyid:always");
    AddExtension(certificate.get(), &context, NID_subject_alt_name, "IP:127.0.0.1,DNS:localhost");
    Require(X509_sign(certificate.get(), key.get(), EVP_sha256()) > 0, "signature");

    const std::string keyPem = ToPem([&](BIO* out) {
        return PEM_write_bio_PrivateKey(out, key.get(), nullptr, nullptr, 0, nullptr, nullptr);
    });
    const std::string certificatePem =
        ToPem([&](BIO* out) { return PEM_write_bio_X509(out, certificate.get()); });
    // The key first: a kill between the two writes leaves a key without a certificate, which the next
    // start reports instead of pairing a new certificate with a key nobody trusts.
    PrivateFiles::Write(keyFile, keyPem);
    PrivateFiles::Write(certificateFile, certificatePem);
}

void TlsMaterial::Check(const std::filesystem::path& certificateFile, const std::filesystem::path& keyFile) {
    OpenSslPointer<BIO> certificateText = ReadIntoMemory(certificateFile);
    OpenSslPointer<X509> certificate(PEM_read_bio_X509(certificateText.get(), nullptr, nullptr, nullptr));
    if (!certificate) {
        ERR_clear_error();
        throw BackendSetupError(certificateFile.string() + " is damaged: it holds no PEM certificate");
    }
    OpenSslPointer<BIO> keyText = ReadIntoMemory(keyFile);
    OpenSslPointer<EVP_PKEY> key(PEM_read_bio_PrivateKey(keyText.get(), nullptr, nullptr, nullptr));
    if (!key) {
        ERR_clear_error();
        throw BackendSetupError(keyFile.string() + " is damaged: it holds no PEM private key");
    }
    if (X509_check_private_key(certificate.get(), key.get()) != 1) {
        ERR_clear_error();
        throw BackendSetupError(keyFile.string() + " does not belong to " + certificateFile.string());
    }
}

}  // namespace Backend
