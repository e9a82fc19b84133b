/*
 * Parses the embedded tables once, at the first look-up, and keeps them for the life of the
 * process. The public functions go through AllShipped, so the table pointers and problem lists
 * they hand out stay valid and no table is parsed twice.
 */
#include "language/shipped_tables.hpp"

#include <map>

#include "platform/log.hpp"

namespace language {
namespace {

struct Shipped {
    LanguageTable table;
    std::vector<std::string> problems;
};

// Read at the first look-up; the tables never change while the game runs.
const std::map<std::string, Shipped>& AllShipped() {
    static const std::map<std::string, Shipped> all = [] {
        std::map<std::string, Shipped> tables;
        for (const EmbeddedTable& embedded : EmbeddedTables()) {
            TableParseResult parsed = ParseLanguageTable(embedded.json);
            // Logged before the list is moved into the map below; a table with problems is shipped
            // all the same.
            for (const std::string& problem : parsed.problems)
                platform::Log(std::string("language ") + embedded.code + ": " + problem);
            // The key is the embedded code, not the one in the JSON, so a table whose own code is
            // unreadable is still found.
            tables[embedded.code] = {std::move(parsed.table), std::move(parsed.problems)};
        }
        return tables;
    }();
    return all;
}

}  // namespace

std::vector<std::string> ShippedLanguages() {
    std::vector<std::string> codes;
    for (const auto& [code, shipped] : AllShipped()) codes.push_back(code);
    return codes;
}

const LanguageTable* ShippedTable(const std::string& code) {
    const auto& all = AllShipped();
    const auto it = all.find(code);
    return it == all.end() ? nullptr : &it->second.table;
}

std::string LanguageName(const std::string& code) {
    const LanguageTable* table = ShippedTable(code);
    return table && !table->name.empty() ? table->name : code;
}

const std::vector<std::string>& ShippedTableProblems(const std::string& code) {
    // Static because a reference to it is returned for unknown codes.
    static const std::vector<std::string> none;
    const auto& all = AllShipped();
    const auto it = all.find(code);
    return it == all.end() ? none : it->second.problems;
}

}  // namespace language
