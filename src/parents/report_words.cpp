/*
 * Turns the slips and tallies of a play report into sentences, one piece of advice and a rating
 * per level. A slip's kind is a text code: wrong keys carry two numbers that ReadWrongKey
 * extracts, the others come from a fixed list and complete a language key. AdviceFor uses
 * SlipSentence to skip kinds without words and takes the slips in the order the report lists them.
 */
#include "parents/report_words.hpp"

#include <cstdio>
#include <cstdlib>

#include "language/current_language.hpp"

namespace parents {
namespace {

struct WrongKey {
    int pressed = -1;
    int due = -1;
};

WrongKey ReadWrongKey(const std::string& what) {
    WrongKey key;
    char tail = 0;
    // The extra %c catches trailing text: "key8for3" fills two fields and passes, "key8for3x"
    // fills three and is refused. A fresh value is returned because a partial match such as "key8"
    // has already set pressed.
    if (std::sscanf(what.c_str(), "key%dfor%d%c", &key.pressed, &key.due, &tail) != 2) return {};
    return key;
}

}  // namespace

std::string SlipSentence(const std::string& what) {
    if (const WrongKey key = ReadWrongKey(what); key.due >= 0)
        return language::Text("report_slip_key", {{"pressed", std::to_string(key.pressed)},
                                                  {"due", std::to_string(key.due)}});
    for (const char* kind :
         {"dot", "clear", "plus", "drop_notes", "drop_goods", "drop_bill", "drop_money"})
        if (what == kind) return language::Text(std::string("report_slip_") + kind);
    return {};
}

std::string AdviceFor(const PlayReport& report) {
    if (report.levels.empty()) return language::Text("report_advice_nothing");
    std::int64_t tries = 0, slips = 0;
    for (const LevelTally& t : report.levels) {
        tries += t.tries;
        slips += t.slips;
    }
    // With 10 tries, a slip seen 4 times among 9 slips in all ends the loop with praise; seen 5
    // times, or with 10 slips in all, it gets advice.
    for (const SlipTally& slip : report.slips) {
        if (SlipSentence(slip.what).empty()) continue;
        // A slip that came once a level or less is not worth a lesson.
        if (slip.count * 2 < tries && slips < tries) break;
        // Pressing 5 for 4 advises counting on from 3; pressing 8 for 3 is too far off and advises
        // finding key 3.
        if (const WrongKey key = ReadWrongKey(slip.what); key.due >= 0) {
            // A key next to the right one: the child counts; far off: the child looks for it.
            if (key.due >= 2 && std::abs(key.pressed - key.due) <= 2)
                return language::Text("report_advice_count_on", key.due - 1);
            return language::Text("report_advice_find_key", key.due);
        }
        if (slip.what.rfind("drop_", 0) == 0) return language::Text("report_advice_drag");
        return language::Text("report_advice_keys");
    }
    return language::Text("report_advice_well");
}

SlipLevel SlipLevelOf(const LevelTally& tally) {
    if (tally.tries <= 0) return SlipLevel::NotPlayed;
    // For 4 tries, up to 3 slips are few, 4 to 11 are some, and 12 or more are many.
    if (tally.slips < tally.tries) return SlipLevel::Few;
    if (tally.slips < 3 * tally.tries) return SlipLevel::Some;
    return SlipLevel::Many;
}

}  // namespace parents
