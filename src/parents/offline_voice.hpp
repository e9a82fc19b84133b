#pragma once

#include <functional>
#include <optional>
#include <string>

// Whether a language's voice is on this device for playing with the network off. A browser keeps
// only the voices it fetched; the desktop has them all, and gives no answer.
namespace parents {

using VoiceKeptCheck = std::function<std::optional<bool>(const std::string& code)>;

// The host's way to tell (empty: no answer, as on the desktop).
void SetVoiceKeptCheck(VoiceKeptCheck check);
// True: every clip of that language is kept; false: some are not (yet); nothing: no answer.
std::optional<bool> VoiceKept(const std::string& code);

}  // namespace parents
