/*
 * Checks the JSON that DumpScene makes of a running scene: which objects it lists, in what order
 * and under which paths, and which keys their components add. Each test builds a scene called
 * "Shop" through the fixture and reads the dump, mostly one entry at a time by path. No frame is
 * run, so the dump has to show the state as it stands at the moment of the call.
 */
#include "platform/scene_dump.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/box_collider_2d.hpp"
#include "platform/canvas_button.hpp"
#include "platform/engine.hpp"
#include "platform/sprite.hpp"
#include "platform/sprite_button.hpp"
#include "platform/text_label.hpp"
#include "support/row_printer.hpp"

using namespace platform;
using nlohmann::json;

namespace {

class SceneDumpTest : public ::testing::Test {
protected:
    void Load(std::function<void(Scene&)> build) {
        // LoadSceneNow builds the scene before it returns, so the objects can be looked up right
        // after Load.
        engine.RegisterScene("Shop", std::move(build));
        engine.LoadSceneNow("Shop");
    }
    // The dump's entry with that path.
    json Entry(const std::string& path) {
        // Dumped anew on each call, so changes made since the load are seen. The dump is kept in a
        // local because the loop walks a reference into it.
        const json dump = DumpScene(engine);
        for (const json& o : dump["objects"])
            if (o["path"] == path) return o;
        // A fatal ASSERT can't be used in a function that returns a value, so the failure is noted
        // and an empty object is handed back.
        ADD_FAILURE() << "no object at " << path;
        return json::object();
    }

    Engine engine;
};

TEST_F(SceneDumpTest, ListsEveryObjectParentsFirstWithPathsThatTellSameNamesApart) {
    Load([](Scene& s) {
        GameObject& shelf = s.Create("Shelf");
        shelf.AddChild("Item").AddChild("Tag");
        s.Create("Item");
        s.Create("Music");
    });
    // An object kept across loads must still be listed, and just once.
    engine.KeepAcrossLoads(*engine.Find("Music"));
    const json dump = DumpScene(engine);
    EXPECT_EQ(dump["scene"], "Shop");
    std::vector<std::string> paths, names;
    for (const json& o : dump["objects"]) {
        paths.push_back(o["path"]);
        names.push_back(o["name"]);
    }
    // Each object is followed by its whole subtree before the next top-level one. The two called
    // "Item" share a name and differ by path.
    EXPECT_EQ(paths,
              (std::vector<std::string>{"Shelf", "Shelf/Item", "Shelf/Item/Tag", "Item", "Music"}));
    EXPECT_EQ(names, (std::vector<std::string>{"Shelf", "Item", "Tag", "Item", "Music"}));
}

TEST_F(SceneDumpTest, GivesTagActivityInTheHierarchyAndWorldPosition) {
    Load([](Scene& s) {
        GameObject& box = s.Create("Box");
        box.tag = "Level2";
        box.SetLocalPosition({1, 2, 3});
        box.SetLocalScale({2, 2, 2});
        // The parent's scale and place both count: (1, -1, 0) doubled is (2, -2, 0), and adding
        // (1, 2, 3) gives the (3, 0, 3) expected below.
        box.AddChild("Inside").SetLocalPosition({1, -1, 0});
        box.SetActive(false);
    });
    const json box = Entry("Box");
    EXPECT_EQ(box["tag"], "Level2");
    EXPECT_EQ(box["active"], false);
    const json inside = Entry("Box/Inside");
    EXPECT_EQ(inside["active"], false);  // switched off through its parent
    EXPECT_EQ(inside["position"], json::array({3.0, 0.0, 3.0}));
}

struct PartsCase {
    const char* name;
    std::function<void(GameObject&)> add;
    json expected;  // the optional keys the entry must have, and only those
};

using support::PrintTo;

class SceneDumpPartsTest : public SceneDumpTest, public ::testing::WithParamInterface<PartsCase> {};

TEST_P(SceneDumpPartsTest, ShowTheStateOfTheObjectsComponents) {
    Load([](Scene& s) { GetParam().add(s.Create("o")); });
    json entry = Entry("o");
    // These five keys belong to every entry. What is left is compared as a whole, so a key that
    // should not be there fails the case just as a missing one does.
    for (const char* key : {"name", "path", "tag", "active", "position"}) entry.erase(key);
    EXPECT_EQ(entry, GetParam().expected);
}

// A component that is absent gives no key at all, while one that is there but switched off gives
// false. A disabled box still reports its size.
INSTANTIATE_TEST_SUITE_P(
    Cases, SceneDumpPartsTest,
    ::testing::Values(PartsCase{"Plain", [](GameObject&) {}, json::object()},
                      PartsCase{"SpriteOrderWinsOverLabelOrder",
                                [](GameObject& o) {
                                    // The label comes first and has the higher order, 9 against 3,
                                    // so neither the order of adding nor the larger number
                                    // explains the expected 3.
                                    o.Add<TextLabel>("7", 0.5f, 9);
                                    o.Add<Sprite>("p", Vec2{1, 1}, 3);
                                },
                                {{"sortingOrder", 3}, {"text", "7"}}},
                      PartsCase{"LabelOnly",
                                [](GameObject& o) { o.Add<TextLabel>("Hi", 0.5f, 9); },
                                {{"sortingOrder", 9}, {"text", "Hi"}}},
                      PartsCase{"DisabledSpriteButton",
                                [](GameObject& o) { o.Add<SpriteButton>().SetEnabled(false); },
                                {{"button", false}}},
                      PartsCase{"CanvasButtonNotInteractable",
                                [](GameObject& o) { o.Add<CanvasButton>().interactable = false; },
                                {{"button", false}}},
                      PartsCase{"CanvasButtonReady",
                                [](GameObject& o) { o.Add<CanvasButton>(); },
                                {{"button", true}}},
                      PartsCase{"DisabledBox2D",
                                [](GameObject& o) { o.Add<BoxCollider2D>().SetEnabled(false); },
                                {{"collider", false}, {"colliderSize", {1.0, 1.0}}}},
                      PartsCase{"OneOfTwoBoxesOn",
                                [](GameObject& o) {
                                    // One enabled box is enough for "collider" to be true. Both
                                    // are 1 x 1 around the same centre, so the size stays 1 x 1.
                                    o.Add<BoxCollider2D>().SetEnabled(false);
                                    o.Add<BoxCollider3D>();
                                },
                                {{"collider", true}, {"colliderSize", {1.0, 1.0}}}},
                      PartsCase{"SizeCoversEveryBox",
                                [](GameObject& o) {
                                    // This box covers x from 1.5 to 2.5 and the next one from -0.5
                                    // to 0.5, which makes 3 wide with the gap included. The height
                                    // of 3 comes from the second box alone.
                                    o.Add<BoxCollider2D>(Vec2{1, 1}).offset = {2, 0};
                                    o.Add<BoxCollider3D>(Vec3{1, 3, 1});
                                },
                                {{"collider", true}, {"colliderSize", {3.0, 3.0}}}}),
    [](const auto& info) { return std::string(info.param.name); });

// A finger measures what it sees: a box of 1 x 3, stretched to 2 x 3 by the scale and turned a
// quarter, stands 3 wide and 2 high on the screen.
TEST_F(SceneDumpTest, ColliderSizeIsTheBoxAsItStandsOnTheScreen) {
    Load([](Scene& s) {
        GameObject& key = s.Create("Key");
        key.SetLocalScale({2, 1, 1});
        key.SetLocalRotation(90);
        key.Add<BoxCollider3D>(Vec3{1, 3, 1});
    });
    const json size = Entry("Key")["colliderSize"];
    // The quarter turn leaves small rounding errors, hence the tolerance.
    EXPECT_NEAR(size[0].get<float>(), 3.0f, 1e-4f);
    EXPECT_NEAR(size[1].get<float>(), 2.0f, 1e-4f);
}

TEST_F(SceneDumpTest, FollowsTextChanges) {
    Load([](Scene& s) { s.Create("Total").Add<TextLabel>("0", 0.5f); });
    // The dump must read the label's present text, not the "0" it was built with.
    engine.Find("Total")->Get<TextLabel>()->SetText("15");
    EXPECT_EQ(Entry("Total")["text"], "15");
}

}  // namespace
