/*
 * Checks the life of objects in a scene: loading by name, copying templates, delayed destruction,
 * finding, keeping across loads and reparenting. The fixture registers two scenes, loads "First"
 * and runs one frame before each test. Loads and destructions asked for during play take effect in
 * a later call to Frame, so the tests look both before and after it, and hold an ObjectRef to
 * whatever may disappear.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/engine.hpp"
#include "platform/script.hpp"
#include "platform/sprite.hpp"
#include "platform/text_label.hpp"

using namespace platform;

namespace {

constexpr float kStep = 1 / 60.f;

// Asks for a scene load and then keeps working in the same handler.
class Leaver : public Cloneable<Leaver, Script> {
public:
    // Filled inside the handler, and to be read before the next frame, since the script goes away
    // with its scene.
    std::string sceneSeenAfterLoad;
    const char* TypeName() const override { return "Leaver"; }

protected:
    void Messages(MessageTable& t) override {
        t.On("Leave", [this] {
            // Only a request. If the scene were swapped here, this script and the label used below
            // would be gone while the handler is still running.
            engine().LoadScene("Next");
            sceneSeenAfterLoad = engine().sceneName();
            Find("label")->Get<TextLabel>()->SetText("still here");
        });
    }
};

class SceneTest : public ::testing::Test {
protected:
    SceneTest() {
        engine.RegisterScene("First", [](Scene& s) {
            s.Create("label").Add<TextLabel>("hello", 1);
            s.Create("leaver").Add<Leaver>();
            // A template is not part of the scene proper: engine.Find does not return it, as the
            // copy test shows by finding the copy under the same name.
            GameObject& tmpl = s.CreateTemplate("Customer");
            tmpl.Add<Sprite>("customers/customer_1_a", Vec2{1, 2});
            GameObject& hat = tmpl.AddChild("Hat");
            hat.SetLocalPosition({0, 1.2f, 0});
            hat.tag = "7";
        });
        engine.RegisterScene("Next", [](Scene& s) { s.Create("next-only"); });
        engine.LoadSceneNow("First");
        engine.Frame(kStep);
    }
    // Looks at top-level objects only and returns null if none has the name. The scene owns the
    // object, so the pointer must not be used after a load or a destruction.
    GameObject* Root(const std::string& name) {
        for (auto& r : engine.scene().roots())
            if (r->name == name) return r.get();
        return nullptr;
    }
    Engine engine;
};

TEST_F(SceneTest, ALoadByNameTakesEffectAfterTheHandlerHasFinished) {
    Leaver* leaver = Root("leaver")->Get<Leaver>();
    ObjectRef label = Root("label")->ref();
    EXPECT_TRUE(leaver->ReceiveMessage("Leave"));
    EXPECT_EQ(leaver->sceneSeenAfterLoad, "First");
    EXPECT_EQ(label->Get<TextLabel>()->text(), "still here");
    // The requested load happens in this frame; leaver must not be touched after it.
    engine.Frame(kStep);
    EXPECT_EQ(engine.sceneName(), "Next");
    EXPECT_FALSE(label);  // the old scene's objects are gone, and references to them read empty
    EXPECT_NE(engine.Find("next-only"), nullptr);
}

TEST_F(SceneTest, ACopiedTemplateBringsItsChildrenAndComponentsToTheTopLevel) {
    const GameObject& tmpl = *engine.scene().templates().front();
    GameObject& copy = engine.scene().Instantiate(tmpl, {-7.66f, -0.65f, 3}, 15);
    EXPECT_EQ(copy.parent(), nullptr);
    EXPECT_FLOAT_EQ(copy.position().z, 0);  // copies stand at z = 0
    EXPECT_FLOAT_EQ(copy.rotation(), 15);
    ASSERT_EQ(copy.children().size(), 1u);
    GameObject& hat = *copy.children()[0];
    EXPECT_EQ(hat.tag, "7");
    // The hat sits 1.2 above its parent and turns with it: 1.2 * cos(15 degrees) is about 1.159,
    // so its height is about 0.509.
    EXPECT_NEAR(hat.position().y, -0.65f + 1.2f * std::cos(15 * 3.14159265f / 180), 1e-4);
    ASSERT_NE(copy.Get<Sprite>(), nullptr);
    copy.Get<Sprite>()->picture = "changed";
    EXPECT_EQ(tmpl.Get<Sprite>()->picture, "customers/customer_1_a");  // a copy, not a share
    EXPECT_EQ(engine.Find("Customer"), &copy);
}

TEST_F(SceneTest, ADestroyAfterADelayHappensAtThatScaledTime) {
    GameObject& label = *Root("label");
    ObjectRef ref = label.ref();
    // The 60 frames that follow add up to 1.0 seconds, just short of 1.01. The next 60 run at time
    // scale 0 and must add nothing. Two more at normal scale bring the sum to about 1.03, past the
    // delay.
    engine.scene().Destroy(label, 1.01);
    for (int i = 0; i < 60; ++i) engine.Frame(kStep);
    EXPECT_TRUE(ref);
    engine.SetTimeScale(0);
    for (int i = 0; i < 60; ++i) engine.Frame(kStep);
    EXPECT_TRUE(ref);
    engine.SetTimeScale(1);
    engine.Frame(kStep);
    engine.Frame(kStep);
    EXPECT_FALSE(ref);
}

TEST_F(SceneTest, DestroyNowWaitsForTheEndOfTheFrame) {
    GameObject& label = *Root("label");
    ObjectRef ref = label.ref();
    engine.scene().Destroy(label);
    EXPECT_TRUE(ref);
    // Until the frame ends, the object's components can still be used.
    EXPECT_EQ(label.Get<TextLabel>()->text(), "hello");
    engine.Frame(kStep);
    EXPECT_FALSE(ref);
}

TEST_F(SceneTest, FindSkipsSwitchedOffObjectsAndTheirChildren) {
    GameObject& parent = engine.scene().Create("parent");
    parent.AddChild("child");
    EXPECT_NE(engine.Find("child"), nullptr);
    // The child's own switch is untouched; it is hidden through its parent.
    parent.SetActive(false);
    EXPECT_EQ(engine.Find("child"), nullptr);
    EXPECT_EQ(engine.Find("parent"), nullptr);
}

TEST_F(SceneTest, AKeptObjectSurvivesSceneLoads) {
    GameObject& music = engine.scene().Create("SoundBG");
    engine.KeepAcrossLoads(music);
    ObjectRef ref = music.ref();
    // Two loads in a row, the second back to the scene the object came from, must both leave it
    // alive.
    engine.LoadScene("Next");
    engine.Frame(kStep);
    engine.LoadScene("First");
    engine.Frame(kStep);
    EXPECT_TRUE(ref);
    EXPECT_EQ(engine.Find("SoundBG"), ref.get());
}

TEST_F(SceneTest, ReparentingKeepsTheWorldPlace) {
    GameObject& a = engine.scene().Create("a");
    a.SetPosition({1, 1, 0});
    a.SetLocalScale({2, 2, 1});
    GameObject& b = engine.scene().Create("b");
    b.SetPosition({3, -1, 0});
    // The local values are worked out anew from the parent: the distance (2, -2) halved by its
    // scale gives (1, -1), and the world scale stays 1.
    b.SetParent(&a);
    EXPECT_FLOAT_EQ(b.position().x, 3);
    EXPECT_FLOAT_EQ(b.position().y, -1);
    EXPECT_FLOAT_EQ(b.localPosition().x, 1);
    EXPECT_FLOAT_EQ(b.lossyScale().x, 1);
    // Moving the parent by 1 in x carries the child from 3 to 4, which shows that it is really
    // attached.
    a.SetPosition({2, 1, 0});
    EXPECT_FLOAT_EQ(b.position().x, 4);
}

}  // namespace
