// The dump walks the tree itself only to print floats with std::to_chars (shortest round trip for the
// double, which is the float's shortest text, see Float); every other leaf and every key is printed by
// nlohmann, which does the escaping.
#include "framework/save/compact_json.h"

#include <charconv>
#include <cmath>

namespace Virelo::CompactJson {
namespace {

void AppendLeaf(const nlohmann::ordered_json& leaf, std::string& out) {
    out += leaf.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

void AppendNumber(double value, std::string& out) {
    if (!std::isfinite(value)) {
        out += "null";
        return;
    }
    char text[32];
    const auto written = std::to_chars(text, text + sizeof text, value);
    out.append(text, written.ptr);
}

void Append(const nlohmann::ordered_json& node, std::string& out) {
    switch (node.type()) {
        case nlohmann::ordered_json::value_t::object: {
            out += '{';
            bool first = true;
            for (const auto& [key, value] : node.items()) {
                if (!first) out += ',';
                first = false;
                AppendLeaf(nlohmann::ordered_json(key), out);
                out += ':';
                Append(value, out);
            }
            out += '}';
            return;
        }
        case nlohmann::ordered_json::value_t::array: {
            out += '[';
            bool first = true;
            for (const auto& value : node) {
                if (!first) out += ',';
                first = false;
                Append(value, out);
            }
            out += ']';
            return;
        }
        case nlohmann::ordered_json::value_t::number_float:
            AppendNumber(node.get<double>(), out);
            return;
        default:
            AppendLeaf(node, out);
            return;
    }
}

}  // namespace

nlohmann::ordered_json Float(float value) {
    if (!std::isfinite(value)) return nullptr;
    char text[32];
    const auto written = std::to_chars(text, text + sizeof text, value);
    double nearest = 0.0;
    std::from_chars(text, written.ptr, nearest);
    return nearest;
}

std::string Dump(const nlohmann::ordered_json& tree) {
    std::string out;
    Append(tree, out);
    return out;
}

}  // namespace Virelo::CompactJson
