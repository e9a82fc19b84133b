/*
 * Turns the text of an input file into pointer steps in order of time and feeds them to the run's
 * pointer. Parsing goes line by line through a word splitter and strict field checks; the first
 * bad line ends it with an error and no steps. Reading from a path adds a size limit and puts the
 * path into the error. Playback keeps one position in the sorted steps that only moves forward, so
 * each step is sent at most once.
 */
#include "app/backends/input_script.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <optional>

#include "app/excerpt.hpp"
#include "app/options.hpp"
#include "platform/files.hpp"

namespace app {
namespace {

constexpr std::size_t kMaxFileBytes = 16 * 1024 * 1024;
// Frame times add up in floats; a step a hair later than its frame still belongs to it.
constexpr double kTimeSlack = 1e-6;
// Ten fingers each of several hands is plenty.
constexpr double kMaxTouch = 99;

// Splits at white space. The words are views into line, so they hold only as long as its text
// does.
std::vector<std::string_view> Words(std::string_view line) {
    std::vector<std::string_view> words;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i]))) ++i;
        const std::size_t start = i;
        while (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i]))) ++i;
        // Trailing white space leaves i at the end with nothing after it; this check keeps that
        // from becoming an empty word.
        if (i > start) words.push_back(line.substr(start, i - start));
    }
    return words;
}

// A number from low to high; "1e300", "inf" and "nan" are no numbers here.
std::optional<double> NumberOf(std::string_view word, double low, double high) {
    double value = 0;
    const char* end = word.data() + word.size();
    const auto [ptr, ec] = std::from_chars(word.data(), end, value);
    // The whole word must be used up, so "1.5x" fails on ptr. The range check alone would let
    // "nan" through, as comparisons with it are false.
    if (ec != std::errc() || ptr != end || !std::isfinite(value) || value < low || value > high)
        return std::nullopt;
    return value;
}

std::optional<platform::PointerInput::Kind> KindOf(std::string_view word) {
    using Kind = platform::PointerInput::Kind;
    if (word == "press") return Kind::Press;
    if (word == "move") return Kind::Move;
    if (word == "release") return Kind::Release;
    return std::nullopt;
}

// One line as a step, or the reason it is not one.
std::optional<PointerStep> StepOf(std::string_view line, std::string& why) {
    const auto words = Words(line);
    if (words.size() != 4 && words.size() != 5) {
        why = "expected 'SECONDS press|move|release X Y [TOUCH]', got " +
              std::to_string(words.size()) + " fields";
        return std::nullopt;
    }
    // The touch is read as a double so that "1.5" can be refused below instead of being cut to 1.
    // A line of four fields gets touch 0.
    const auto touch =
        words.size() == 5 ? NumberOf(words[4], 0, kMaxTouch) : std::optional<double>{0};
    const auto seconds = NumberOf(words[0], 0, kMaxSeconds);
    const auto kind = KindOf(words[1]);
    const auto x = NumberOf(words[2], -kMaxInputDistance, kMaxInputDistance);
    const auto y = NumberOf(words[3], -kMaxInputDistance, kMaxInputDistance);
    // Every field is read before this chain, which then names the first wrong one. Only a fifth
    // field can fail the touch check, so words[4] exists where the message quotes it.
    if (!seconds) {
        why = "the time " + Quoted(words[0]) + " is not a number of seconds from 0 to 10000000";
    } else if (!kind) {
        why = Quoted(words[1]) + " is not press, move or release";
    } else if (!x) {
        why = "the position's x " + Quoted(words[2]) + " is not a number from -1000000 to 1000000";
    } else if (!y) {
        why = "the position's y " + Quoted(words[3]) + " is not a number from -1000000 to 1000000";
    } else if (!touch || *touch != std::floor(*touch)) {
        why = "the touch " + Quoted(words[4]) + " is not a whole number from 0 to 99";
    } else {
        return PointerStep{*seconds,
                           *kind,
                           {static_cast<float>(*x), static_cast<float>(*y)},
                           static_cast<int>(*touch)};
    }
    return std::nullopt;
}

bool Skipped(std::string_view line) {
    // The "\r" makes an empty line with Windows line ends count as blank. A # may be indented.
    const auto first = line.find_first_not_of(" \t\r");
    return first == std::string_view::npos || line[first] == '#';
}

}  // namespace

InputScript ParseInputScript(std::string_view text) {
    InputScript script;
    int number = 0;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        // The last line may lack a newline. Without this case npos + 1 would wrap to 0, text would
        // stay whole and the loop would never end.
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        // Counted before skipping, so blank lines and comments keep the number in step with the
        // file.
        ++number;
        if (Skipped(line)) continue;
        std::string why;
        if (auto step = StepOf(line, why)) {
            script.steps.push_back(*step);
        } else {
            // Steps already read are dropped, so a script with an error never plays in part.
            script.steps.clear();
            script.error = "line " + std::to_string(number) + ": " + why;
            return script;
        }
    }
    // Lines may stand in any order in the file. The sort must be stable: a press and a release at
    // the same second have to arrive as written.
    std::stable_sort(
        script.steps.begin(), script.steps.end(),
        [](const PointerStep& a, const PointerStep& b) { return a.seconds < b.seconds; });
    return script;
}

InputScript ReadInputScript(const std::string& path) {
    const platform::FileReadResult file = platform::ReadWholeFile(path, kMaxFileBytes);
    if (file.status != platform::FileReadResult::Status::Ok) {
        InputScript script;
        script.error = "cannot read input file: " + file.error;
        return script;
    }
    // The text is only a view of file.bytes; the steps and the error hold their own values, so the
    // script outlives the bytes.
    InputScript script = ParseInputScript(
        std::string_view(reinterpret_cast<const char*>(file.bytes.data()), file.bytes.size()));
    // "line 3: ..." becomes "moves.txt:3: ...", as compilers name lines.
    if (!script.ok()) script.error = path + ":" + script.error.substr(5);
    return script;
}

void InputPlayback::SendDue(double frameTime, platform::PointerInput& pointer) {
    // One call can send several steps, or none. With frameTime 0.5, a step at 0.5000005 still goes
    // out now, while one at 0.51 waits.
    while (next_ < steps_.size() && steps_[next_].seconds <= frameTime + kTimeSlack) {
        const PointerStep& step = steps_[next_++];
        pointer.Send({step.kind, step.world, step.touch});
    }
}

}  // namespace app
