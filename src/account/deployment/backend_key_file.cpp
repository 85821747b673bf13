/*
 * Turns a file of hexadecimal text into a 32-byte key. ReadKey opens, reads and decodes the file
 * into the KeyBuffers its caller owns; Check stops there, while Read goes on to lend the key to
 * the consumer. Each of the three returns the text of the problem, so an empty optional means
 * success.
 */
#include "account/deployment/backend_key_file.h"

#include <fcntl.h>
#include <openssl/crypto.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>

namespace Virelo {
namespace {

constexpr std::size_t kDigits = BackendKeyFile::kKeySize * 2;
using Key = std::array<std::uint8_t, BackendKeyFile::kKeySize>;

// Both buffers are wiped however the read ends.
struct KeyBuffers {
    // A valid file has at most 65 bytes: 64 digits and a newline. The 66th place is filled only by
    // a longer file, which then fails the length check.
    std::array<char, kDigits + 2> text{};
    Key key{};
    ~KeyBuffers() {
        // A plain memset of an object about to die may be optimised away; OPENSSL_cleanse is not.
        OPENSSL_cleanse(text.data(), text.size());
        OPENSSL_cleanse(key.data(), key.size());
    }
};

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::string Named(const std::filesystem::path& file) {
    return "'" + file.string() + "'";
}

// Reads at most one byte more than a valid file holds, so an overlong file is noticed without reading it.
std::optional<std::string> ReadKey(const std::filesystem::path& file, KeyBuffers& buffers) {
    // Non-blocking, so a FIFO without a writer is refused instead of hanging the start.
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) return "cannot read the key file " + Named(file) + ": " + std::strerror(errno);
    struct stat info {};
    // Asked of the open descriptor, not the path, so the file tested is the very file that is
    // read.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return "the key file " + Named(file) + " is not a regular file";
    }
    std::size_t length = 0;
    while (length < buffers.text.size()) {
        const ssize_t got = ::read(fd, buffers.text.data() + length, buffers.text.size() - length);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            // Kept before close, which may change errno.
            const std::string why = std::strerror(errno);
            ::close(fd);
            return "cannot read the key file " + Named(file) + ": " + why;
        }
        if (got == 0) break;
        length += static_cast<std::size_t>(got);
    }
    ::close(fd);

    // 65 bytes pass only when the last is '\n'. Digits followed by "\r\n" make 66 bytes and are
    // refused.
    const bool newline = length == kDigits + 1 && buffers.text[kDigits] == '\n';
    if (length != kDigits && !newline)
        return "the key file " + Named(file) + " must hold 64 hexadecimal digits and at most a newline";
    for (std::size_t i = 0; i < BackendKeyFile::kKeySize; ++i) {
        const int high = HexValue(buffers.text[2 * i]);
        const int low = HexValue(buffers.text[2 * i + 1]);
        if (high < 0 || low < 0)
            return "the key file " + Named(file) + " must hold 64 hexadecimal digits and at most a newline";
        // The first digit is the high half: "3f" gives 3 * 16 + 15 = 63.
        buffers.key[i] = static_cast<std::uint8_t>(high * 16 + low);
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> BackendKeyFile::Check(const std::filesystem::path& file) {
    KeyBuffers buffers;
    return ReadKey(file, buffers);
}

std::optional<std::string> BackendKeyFile::Read(const std::filesystem::path& file, const Consumer& consume) {
    KeyBuffers buffers;
    if (std::optional<std::string> problem = ReadKey(file, buffers)) return problem;
    // An empty consumer counts as acceptance. The span points into buffers, which are wiped on
    // return, so a consumer that needs the key longer must copy it.
    if (consume && !consume(buffers.key)) return "the key from " + Named(file) + " was refused";
    return std::nullopt;
}

}  // namespace Virelo
