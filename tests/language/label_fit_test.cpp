#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <fstream>
#include <string>

#include "app/backends/text_measure.hpp"
#include "core/game_data_helper.hpp"
#include "core/game_save_data.hpp"
#include "core/save_file_format.hpp"
#include "core/settings.hpp"
#include "language/current_language.hpp"
#include "language/shipped_tables.hpp"
#include "parents/play_time.hpp"
#include "platform/camera.hpp"
#include "platform/text_label.hpp"
#include "scenes/scene_pieces.hpp"
#include "support/game_driver.hpp"

// Every label of every scene, in every language, measured in the font the game draws with:
// words on a plate, key or tile stay within it, and no label runs off the screen.

namespace {

struct Overflow {
    std::string scene, object, text;
    float width, room;
};

std::ostream& operator<<(std::ostream& out, const Overflow& o) {
    return out << o.scene << " " << o.object << " \"" << o.text << "\": " << o.width
               << " wide, room for " << o.room;
}

// The label's drawn width in scene units.
float DrawnWidth(const platform::GameObject& object, const platform::TextLabel& label) {
    const auto perCap = backends::TextWidthPerCapHeight(label.text(), label.bold);
    if (!perCap) ADD_FAILURE() << "no font to measure with";
    return perCap.value_or(0) * label.height * std::abs(object.lossyScale().y);
}

// How far the label reaches left and right of its place.
std::pair<float, float> Reach(const platform::TextLabel& label, float width) {
    switch (label.align) {
        case platform::TextAlign::Left:
            return {0, width};
        case platform::TextAlign::Right:
            return {width, 0};
        default:
            return {width / 2, width / 2};
    }
}

std::vector<Overflow> Overflows(GameDriver& game, const std::string& scene) {
    std::vector<Overflow> found;
    const platform::Camera* camera = game.engine().mainCamera();
    const float middle = camera ? camera->gameObject().position().x : 0;
    const float halfView = pieces::kViewSize.x / 2;
    game.engine().ForEachObject([&](platform::GameObject& object) {
        const auto* label = object.Get<platform::TextLabel>();
        if (!label || label->text().empty()) return;
        const float width = DrawnWidth(object, *label);
        if (label->boxWidth > 0) {
            const float room = label->boxWidth * std::abs(object.lossyScale().x);
            if (width > room) found.push_back({scene, object.name, label->text(), width, room});
            return;
        }
        const auto [left, right] = Reach(*label, width);
        const float x = object.position().x - middle;
        if (x - left < -halfView || x + right > halfView)
            found.push_back({scene, object.name, label->text(), width, 2 * halfView});
    });
    return found;
}

class LabelsInEveryLanguage : public ::testing::TestWithParam<std::string> {
protected:
    LabelsInEveryLanguage() { language::SetCurrent(GetParam()); }
    ~LabelsInEveryLanguage() override { language::ResetCurrent(); }
};

TEST_P(LabelsInEveryLanguage, FitTheirBoxesAndTheScreenInEveryScene) {
    GameDriver game;
    for (const std::string& scene : game.engine().SceneNames()) {
        game.Load(scene);
        for (const Overflow& o : Overflows(game, scene)) ADD_FAILURE() << o;
    }
    // Every word the scenes asked for was in this language's table.
    EXPECT_TRUE(language::MissingKeys().empty())
        << ::testing::PrintToString(language::MissingKeys());
}

// The counter's labels once the customer pays: the amount on the bubble (90 is the most any
// level's customer pays) and the change word on the display.
TEST_P(LabelsInEveryLanguage, FitWhileACustomerIsServed) {
    GameDriver game;
    game.Load("CashierCounter");
    for (const char* name : {"BalanceWord", "CustomerGave"}) {
        platform::GameObject* object = nullptr;
        game.engine().ForEachObject([&](platform::GameObject& o) {
            if (o.name == name) object = &o;
        });
        ASSERT_NE(object, nullptr) << name;
        auto* label = object->Get<platform::TextLabel>();
        if (std::string(name) == "CustomerGave") label->SetText("90");
        EXPECT_LE(DrawnWidth(*object, *label), label->boxWidth) << name << ": " << label->text();
    }
}

// The longest texts the labels get while the game runs: four children with the longest names a
// settings file may hold, in the widest letter; every minute of every day played; the most coins
// a save can hold. The corner, its clear question, the picker and the counter show them, and
// every label stays within its box or on the screen; a cut name still starts as the name.
TEST_P(LabelsInEveryLanguage, FitWithTheLongestTextsTheyGetWhilePlaying) {
    GameDriver game;
    const std::string longestName(40, 'W');
    parents::Settings settings = parents::DefaultSettings();
    settings.profiles.resize(4, settings.profiles.front());
    const char* pictures[] = {"fox", "apple", "frog", "banana"};
    for (int i = 0; i < 4; ++i) {
        parents::Profile& child = settings.profiles[i];
        child.name = longestName;
        child.picture = pictures[i];
        child.folder = i == 0 ? "" : "child" + std::to_string(i + 1);
        child.levelsPlayed = 1'000'000'000;  // the most a settings file takes
        for (int back = 0; back < 7; ++back)
            child.secondsPerDay.push_back({parents::DaysBefore(parents::Today(), back), 86400});
    }
    ASSERT_TRUE(parents::SaveSettingsFile(game.dataFolder() + "/settings.json", settings));
    parents::ResetCurrentSettings();
    GameSaveData rich;
    rich.UserValue = INT32_MAX;
    const auto bytes = save_file::Encode(rich);
    std::ofstream(game.dataFolder() + "/GameDataFile.bin", std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<long>(bytes.size()));

    // Every kind of slip the report has words for, each counted a billion times; the advice
    // that takes the most room.
    std::string slips;
    for (const char* what : {"key8for3", "drop_notes", "drop_goods", "drop_bill", "drop_money",
                             "dot", "clear", "plus"})
        slips += std::string(slips.empty() ? "" : ",") + "{\"what\":\"" + what +
                 "\",\"count\":1000000000}";
    std::ofstream(game.dataFolder() + "/report.json")
        << "{\"levels\":[{\"category\":1,\"level\":1,\"tries\":1,\"slips\":1}],"
        << "\"slips\":[" << slips << "]}";

    game.Load("ParentsCorner");
    EXPECT_EQ(game.Label("Coins").rfind(std::to_string(INT32_MAX), 0), 0u)
        << "a number keeps every digit: " << game.Label("Coins");
    EXPECT_EQ(game.Label("ChildName").rfind("WWW", 0), 0u) << game.Label("ChildName");
    for (const Overflow& o : Overflows(game, "ParentsCorner")) ADD_FAILURE() << o;
    // Each sentence of the report, in turn on the lines, and every piece of advice.
    for (const char* what :
         {"drop_notes", "drop_goods", "drop_bill", "drop_money", "dot", "clear", "plus"}) {
        game.ShownObject("SlipSentence0")
            .Get<platform::TextLabel>()
            ->SetText(language::Text(std::string("report_slip_") + what));
        for (const Overflow& o : Overflows(game, "ParentsCorner, slips")) ADD_FAILURE() << o;
    }
    for (const char* advice :
         {"report_advice_count_on", "report_advice_find_key", "report_advice_keys",
          "report_advice_drag", "report_advice_well", "report_advice_nothing"}) {
        game.ShownObject("Advice").Get<platform::TextLabel>()->SetText(language::Text(advice, 9));
        for (const Overflow& o : Overflows(game, "ParentsCorner, advice")) ADD_FAILURE() << o;
    }
    // The name is cut, the words around it stay: "Als WWW… spielen", "… von WWW… löschen?".
    const auto wordsStayWhole = [&](const std::string& label, const std::string& key) {
        const std::string pattern = language::Text(key);
        const std::string after = pattern.substr(pattern.find("{name}") + 6);
        const std::string shown = game.Label(label);
        EXPECT_EQ(shown.rfind(pattern.substr(0, pattern.find("{name}")) + "W", 0), 0u) << shown;
        EXPECT_EQ(shown.substr(shown.size() - after.size()), after) << shown;
        EXPECT_NE(shown.find("…"), std::string::npos) << shown;
    };
    wordsStayWhole("PlayAsCaption", "corner_plays_now");
    ASSERT_TRUE(game.Tap("CornerPlates/ChildTab1"));
    wordsStayWhole("PlayAsCaption", "corner_play_as");
    for (const Overflow& o : Overflows(game, "ParentsCorner, second child")) ADD_FAILURE() << o;
    ASSERT_TRUE(game.Tap("CornerPlates/ClearChild"));
    wordsStayWhole("ClearQuestion", "clear_question");
    for (const Overflow& o : Overflows(game, "ParentsCorner, asking to clear")) ADD_FAILURE() << o;
    ASSERT_TRUE(game.Tap("CancelClear"));
    ASSERT_TRUE(game.Tap("CornerPlates/RemoveChild"));
    wordsStayWhole("RemoveQuestion", "remove_question");
    for (const Overflow& o : Overflows(game, "ParentsCorner, asking to remove")) ADD_FAILURE() << o;
    ASSERT_TRUE(game.Tap("CancelRemove"));
    ASSERT_TRUE(game.Tap("CornerPlates/RenameChild"));
    for (const Overflow& o : Overflows(game, "ParentsCorner, naming")) ADD_FAILURE() << o;

    game.Load("ProfilePicker");
    for (const Overflow& o : Overflows(game, "ProfilePicker")) ADD_FAILURE() << o;

    GameDataHelper::LoadProgress();
    game.Load("CashierCounter");
    EXPECT_EQ(game.Label("TotalCashText"), std::to_string(INT32_MAX));
    for (const Overflow& o : Overflows(game, "CashierCounter")) ADD_FAILURE() << o;
    EXPECT_TRUE(language::MissingKeys().empty())
        << ::testing::PrintToString(language::MissingKeys());
}

INSTANTIATE_TEST_SUITE_P(Shipped, LabelsInEveryLanguage,
                         ::testing::ValuesIn(language::ShippedLanguages()),
                         [](const auto& info) { return info.param; });

}  // namespace
