#pragma once

#include <stdexcept>

namespace Backend {

// The stand-in cannot start: its data folder, TLS material, key file or database is unusable. The
// message names the file and what is wrong with it, so the operator can fix or remove it by hand;
// nothing is ever replaced silently.
class BackendSetupError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace Backend
