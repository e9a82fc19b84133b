/*
 * Builds clip names from the language code and what is said, such as voices/en/number_7 for 7 with
 * the code en. Speaker starts nothing for an empty name, so callers can pass any number on
 * unchecked.
 */
#include "voice/voice_clips.hpp"

#include "language/current_language.hpp"
#include "language/shipped_tables.hpp"

namespace voice {
namespace {

std::string Folder(const std::string& code) {
    return "voices/" + code + "/";
}

}  // namespace

std::string NumberClip(int number) {
    if (number < 0 || number > language::kHighestNumber) return {};
    return Folder(language::CurrentCode()) + "number_" + std::to_string(number);
}

std::string BackClip(int change) {
    if (change < 0 || change > kHighestChange) return {};
    return Folder(language::CurrentCode()) + "back_" + std::to_string(change);
}

// The step is not looked up in the language table; only an empty one gives no name.
std::string PromptClip(const std::string& step) {
    if (step.empty()) return {};
    return Folder(language::CurrentCode()) + "prompt_" + step;
}

// Uses the given language instead of the current one, and returns an empty list if it has no
// table. The names must match those built above, or the clips fetched ahead are not the ones
// played.
std::vector<std::string> AllClips(const std::string& languageCode) {
    std::vector<std::string> clips;
    const language::LanguageTable* table = language::ShippedTable(languageCode);
    if (!table) return clips;
    const std::string folder = Folder(languageCode);
    for (int n = 0; n <= language::kHighestNumber; ++n)
        clips.push_back(folder + "number_" + std::to_string(n));
    for (int n = 0; n <= kHighestChange; ++n) clips.push_back(folder + "back_" + std::to_string(n));
    for (const auto& [step, words] : table->prompts) clips.push_back(folder + "prompt_" + step);
    return clips;
}

}  // namespace voice
