/*
 * Builds clip names from a folder, a prefix for the kind and a value, for the language current at
 * the time of the call. A number out of range, or a good or line that is not listed, gives an
 * empty string, which Speaker::Say ignores. AllClips writes the same prefixes again and
 * CarriesNumber reads two of them back, so a prefix must change in all these places together.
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

std::string PromptClip(const std::string& step) {
    if (step.empty()) return {};
    return Folder(language::CurrentCode()) + "prompt_" + step;
}

std::string GoodsClip(const std::string& picture) {
    // Both spellings end as "milk_carton"; a bare "goods/" leaves an empty name, which is refused
    // below.
    const std::string name = picture.rfind("goods/", 0) == 0 ? picture.substr(6) : picture;
    const language::LanguageTable* table = language::ShippedTable(language::CurrentCode());
    if (name.empty() || !table || !table->goods.count(name)) return {};
    return Folder(language::CurrentCode()) + "goods_" + name;
}

std::string LineClip(const std::string& key) {
    for (const char* line : kSpokenLines)
        if (key == line) return Folder(language::CurrentCode()) + "line_" + key;
    return {};
}

bool CarriesNumber(const std::string& clip) {
    // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole string is taken as
    // the name.
    const std::string name = clip.substr(clip.rfind('/') + 1);
    return name.rfind("number_", 0) == 0 || name.rfind("back_", 0) == 0;
}

std::vector<std::string> AllClips(const std::string& languageCode) {
    std::vector<std::string> clips;
    const language::LanguageTable* table = language::ShippedTable(languageCode);
    if (!table) return clips;
    const std::string folder = Folder(languageCode);
    for (int n = 0; n <= language::kHighestNumber; ++n)
        clips.push_back(folder + "number_" + std::to_string(n));
    // Both ends are included: ten clips, back_0 to back_9.
    for (int n = 0; n <= kHighestChange; ++n) clips.push_back(folder + "back_" + std::to_string(n));
    for (const auto& [step, words] : table->prompts) clips.push_back(folder + "prompt_" + step);
    for (const auto& [name, words] : table->goods) clips.push_back(folder + "goods_" + name);
    for (const char* line : kSpokenLines) clips.push_back(folder + "line_" + line);
    return clips;
}

}  // namespace voice
