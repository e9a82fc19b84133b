/*
 * Turns a table's JSON text into a LanguageTable and gathers problems along the way instead of
 * throwing. Text that is not a JSON object ends the reading at once; after that, each part is read
 * on its own, so one bad entry does not cost the others.
 */
#include "language/language_table.hpp"

#include <nlohmann/json.hpp>

namespace language {
namespace {

using nlohmann::json;

void ReadWords(const json& root, const char* key, std::map<std::string, std::string>& out,
               std::vector<std::string>& problems) {
    const auto it = root.find(key);
    if (it == root.end() || !it->is_object()) {
        problems.push_back(std::string(key) + ": missing");
        return;
    }
    for (const auto& [name, value] : it->items()) {
        // An empty word is left out like a wrong type, so a lookup misses the key and goes on to
        // English rather than showing a blank.
        if (value.is_string() && !value.get<std::string>().empty())
            out[name] = value.get<std::string>();
        else
            problems.push_back(std::string(key) + "." + name + ": not a word");
    }
}

std::string ReadString(const json& root, const char* key, std::vector<std::string>& problems) {
    const auto it = root.find(key);
    if (it != root.end() && it->is_string() && !it->get<std::string>().empty())
        return it->get<std::string>();
    problems.push_back(std::string(key) + ": missing");
    return {};
}

void ReadNumbers(const json& root, LanguageTable& table, std::vector<std::string>& problems) {
    const auto it = root.find("numbers");
    // The position in the list is the number itself, so exactly 101 entries are required. With any
    // other length the numbers stay empty.
    if (it == root.end() || !it->is_array() || it->size() != kHighestNumber + 1) {
        problems.push_back("numbers: not a list of the words for 0 to " +
                           std::to_string(kHighestNumber));
        return;
    }
    for (std::size_t n = 0; n < it->size(); ++n) {
        const json& word = (*it)[n];
        if (!word.is_string() || word.get<std::string>().empty()) {
            problems.push_back("numbers." + std::to_string(n) + ": not a word");
            // The digits hold the place of a bad entry: without them every later word would move
            // down by one, and numbers[8] would end up at 7.
            table.numbers.push_back(std::to_string(n));
        } else {
            table.numbers.push_back(word.get<std::string>());
        }
    }
}

}  // namespace

TableParseResult ParseLanguageTable(const std::string& jsonText) {
    TableParseResult result;
    // With exceptions off, malformed text gives a discarded value, which the next check catches.
    // The nullptr means no parser callback.
    const json root = json::parse(jsonText, nullptr, /*allow_exceptions=*/false);
    if (root.is_discarded() || !root.is_object()) {
        result.problems.push_back("not a JSON object");
        return result;
    }
    LanguageTable& t = result.table;
    t.code = ReadString(root, "code", result.problems);
    t.name = ReadString(root, "name", result.problems);
    t.back = ReadString(root, "back", result.problems);
    // An empty pattern was already reported by ReadString, so only a present one is checked for
    // the mark. A pattern without it is reported but kept.
    if (!t.back.empty() && t.back.find("{n}") == std::string::npos)
        result.problems.push_back("back: has no {n}");
    ReadWords(root, "text", t.text, result.problems);
    ReadWords(root, "prompts", t.prompts, result.problems);
    ReadWords(root, "goods", t.goods, result.problems);
    ReadNumbers(root, t, result.problems);
    // This section is optional, and ReadWords would report its absence as a problem, so it is
    // called only when the key exists.
    if (root.contains("spoken")) ReadWords(root, "spoken", t.spoken, result.problems);
    return result;
}

std::string WithNumber(const std::string& pattern, const std::string& number) {
    std::string out = pattern;
    const std::string mark = "{n}";
    // Continues behind the inserted number, so the inserted text is not searched again.
    for (std::size_t at = out.find(mark); at != std::string::npos;
         at = out.find(mark, at + number.size()))
        out.replace(at, mark.size(), number);
    return out;
}

}  // namespace language
