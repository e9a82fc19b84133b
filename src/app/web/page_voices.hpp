#pragma once

#include <optional>
#include <string>

// The voices the browser keeps for playing offline. The page's own language is kept as the page
// fetches it; a language a grown-up chooses while online is fetched whole at once, so it speaks
// with the network off too. The service worker keeps the page's language and the two languages
// chosen last, and drops the voice of an older choice.
namespace web {

// A grown-up chose code (the page started in pageCode): its clips are fetched and kept.
void KeepChosenVoice(const std::string& code, const std::string& pageCode);

// Whether every clip of code is kept; nothing while the page does not know yet, or where no
// service worker keeps anything (then nothing plays offline at all).
std::optional<bool> PageVoiceKept(const std::string& code);

}  // namespace web
