#include "engine/log/debug.h"

int main() {
    Engine::Debug::Log("[Kestrun] starting");
    return 0;
}
