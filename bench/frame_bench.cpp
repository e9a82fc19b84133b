#include <benchmark/benchmark.h>

#include <string>

#include "platform/box_collider_2d.hpp"
#include "platform/camera.hpp"
#include "platform/draw_list.hpp"
#include "platform/engine.hpp"
#include "platform/sprite.hpp"
#include "platform/text_label.hpp"

using namespace platform;

namespace {

constexpr float kFrame = 1 / 60.f;

// A scene of count goods, each with a sprite, a trigger box and a tween that slides it to
// and fro for ever; every tenth carries a price label.
void FillScene(Scene& s, int count) {
    s.Create("Main Camera").Add<Camera>();
    for (int i = 0; i < count; ++i) {
        GameObject& o = s.Create("Goods " + std::to_string(i));
        o.SetLocalPosition({-8 + (i % 40) * 0.4f, -4 + (i / 40) * 0.3f, 0});
        o.Add<Sprite>("goods/apple", Vec2{0.5f, 0.5f}, i % 5);
        o.Add<BoxCollider2D>(Vec2{0.5f, 0.5f}, true);
        if (i % 10 == 0) o.Add<TextLabel>(std::to_string(i % 10), 0.3f, 6);
        s.engine()
            .tweens()
            .MoveTo(o, {o.localPosition().x + 1, o.localPosition().y}, 1 + i % 3)
            .SetLoop(LoopType::PingPong);
    }
}

void LoadBusyScene(Engine& engine, int count) {
    engine.RegisterScene("Busy", [count](Scene& s) { FillScene(s, count); });
    engine.LoadSceneNow("Busy");
    engine.Frame(kFrame);  // the scripts start and the physics layer sees the boxes
}

void BM_EngineFrame(benchmark::State& state) {
    Engine engine;
    LoadBusyScene(engine, static_cast<int>(state.range(0)));
    for (auto _ : state) engine.Frame(kFrame);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_EngineFrame)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_BuildDrawList(benchmark::State& state) {
    Engine engine;
    LoadBusyScene(engine, static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(BuildDrawList(engine));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_BuildDrawList)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
