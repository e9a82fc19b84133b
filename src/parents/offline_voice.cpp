/*
 * The host's check sits in a function-local static that starts empty, so VoiceKept answers nullopt
 * until SetVoiceKeptCheck stores one.
 */
#include "parents/offline_voice.hpp"

#include <utility>

namespace parents {
namespace {
VoiceKeptCheck& Check() {
    static VoiceKeptCheck check;
    return check;
}
}  // namespace

void SetVoiceKeptCheck(VoiceKeptCheck check) {
    Check() = std::move(check);
}

std::optional<bool> VoiceKept(const std::string& code) {
    return Check() ? Check()(code) : std::nullopt;
}

}  // namespace parents
