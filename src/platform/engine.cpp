#include "platform/engine.hpp"

#include <stdexcept>

#include "platform/animation_player.hpp"
#include "platform/audio_source.hpp"
#include "platform/camera.hpp"
#include "platform/log.hpp"
#include "platform/particle_effect.hpp"
#include "platform/physics_2d.hpp"
#include "platform/script.hpp"
#include "platform/sprite.hpp"
#include "platform/sprite_animator.hpp"

namespace platform {
namespace {
// Every engine alive, oldest first; the newest is the current one. A list rather than one
// pointer, so that engines ended in any order never leave the current one dangling.
std::vector<Engine*>& LiveEngines() {
    static std::vector<Engine*> engines;
    return engines;
}
}  // namespace

Engine::Engine()
    : scene_(std::make_unique<Scene>("", this)),
      kept_(std::make_unique<Scene>("(kept across loads)", this)),
      physics_(std::make_unique<Physics2D>()) {
    LiveEngines().push_back(this);
    scene_->GoLive();
    kept_->GoLive();
}

Engine::~Engine() {
    scene_->TearDown();
    kept_->TearDown();
    std::erase(LiveEngines(), this);
}

Engine& Engine::Current() {
    if (LiveEngines().empty()) throw std::logic_error("no engine is running");
    return *LiveEngines().back();
}

bool Engine::HasCurrent() {
    return !LiveEngines().empty();
}

void Engine::RegisterScene(std::string name, SceneBuilder build) {
    builders_[std::move(name)] = std::move(build);
}

bool Engine::HasScene(const std::string& name) const {
    return builders_.count(name) > 0;
}

std::vector<std::string> Engine::SceneNames() const {
    std::vector<std::string> names;
    for (auto& [name, build] : builders_) names.push_back(name);
    return names;
}

void Engine::LoadScene(std::string name) {
    pendingLoad_ = std::move(name);
}

void Engine::LoadSceneNow(const std::string& name) {
    pendingLoad_.clear();
    SwitchScene(name);
}

void Engine::SwitchScene(const std::string& name) {
    auto it = builders_.find(name);
    if (it == builders_.end()) {
        Log("no scene named " + name);
        return;
    }
    scene_->TearDown();
    tweens_.Clear();
    physics_->Clear();
    pendingStarts_.clear();
    scene_ = std::make_unique<Scene>(name, this);
    it->second(*scene_);
    // Every active script is created and enabled before any of them starts.
    scene_->GoLive();
}

void Engine::KeepAcrossLoads(GameObject& object) {
    GameObject* root = &object;
    while (root->parent()) root = root->parent();
    if (root->scene() == kept_.get()) return;
    std::shared_ptr<GameObject> keep = root->shared_from_this();
    if (root->scene()) root->scene()->RemoveRoot(*root);
    kept_->AddRoot(keep);
    // The kept objects are always live, also when a scene builder keeps something it made.
    kept_->ObjectAdded(*keep);
}

GameObject* Engine::Find(std::string_view name) const {
    if (GameObject* o = scene_->Find(name)) return o;
    return kept_->Find(name);
}

void Engine::ForEachObject(const std::function<void(GameObject&)>& visit) const {
    scene_->ForEachObject(visit);
    kept_->ForEachObject(visit);
}

Camera* Engine::mainCamera() const {
    Camera* found = nullptr;
    ForEachObject([&](GameObject& o) {
        if (found || !o.activeInHierarchy()) return;
        if (auto* c = o.Get<Camera>(); c && c->enabled()) found = c;
    });
    return found;
}

void Engine::SetScreenSize(int width, int height) {
    screenWidth_ = width > 0 ? width : 1;
    screenHeight_ = height > 0 ? height : 1;
}

void Engine::QueueStart(Script& script) {
    pendingStarts_.push_back(Ref<Component>(script.shared_from_this()));
}

void Engine::RunStarts() {
    // Starts may switch on more scripts; those start in the same pass.
    for (int round = 0; round < 100 && !pendingStarts_.empty(); ++round) {
        std::vector<Ref<Component>> batch;
        batch.swap(pendingStarts_);
        for (auto& ref : batch) {
            auto* script = dynamic_cast<Script*>(ref.get());
            if (!script || script->started_ || !script->isLive()) continue;
            script->started_ = true;
            script->Start();
        }
    }
}

void Engine::CollectScripts(std::vector<Script*>& out) const {
    ForEachObject([&](GameObject& o) {
        for (auto& c : o.components())
            if (auto* s = dynamic_cast<Script*>(c.get())) out.push_back(s);
    });
}

void Engine::RunUpdates(const std::vector<Script*>& scripts) {
    for (Script* s : scripts)
        if (s->isLive() && s->started_) s->Update();
}

void Engine::RunSequences(const std::vector<Script*>& scripts) {
    for (Script* s : scripts) s->RunDue(time_.scaledTime, time_.frame);
}

void Engine::RunLateUpdates(const std::vector<Script*>& scripts) {
    for (Script* s : scripts)
        if (s->isLive() && s->started_) s->LateUpdate();
}

namespace {
// Sprite clips, key animations, particles and sounds: the parts that only show or sound.
void AdvancePresentation(Engine& engine, float dt) {
    AudioDevice& audio = engine.services().audio();
    engine.ForEachObject([&](GameObject& o) {
        for (auto& c : o.components()) {
            if (auto* anim = dynamic_cast<SpriteAnimator*>(c.get())) {
                if (o.activeInHierarchy())
                    if (const std::string* frame = anim->Advance(dt))
                        if (auto* sprite = o.Get<Sprite>()) sprite->picture = *frame;
            } else if (auto* player = dynamic_cast<AnimationPlayer*>(c.get())) {
                player->Advance(dt);
            } else if (auto* particles = dynamic_cast<ParticleEffect*>(c.get())) {
                particles->Advance(dt);
            } else if (auto* source = dynamic_cast<AudioSource*>(c.get())) {
                if (source->voice() == 0) source->SetVoice(o.id());
                if (source->TakeRestart())
                    audio.Play(source->voice(), source->clip, source->loop, source->pitch,
                               source->volume);
                else if (!source->playing() && audio.IsPlaying(source->voice()))
                    audio.Stop(source->voice());
            }
        }
    });
}
}  // namespace

// The frame order, in one place:
// time → starts of new scripts → pointer events → physics step → trigger events → starts of
// scripts switched on by those events → frame ticks → timed sequences and delayed calls
// → tweens → late frame steps → pictures and sounds → deferred destroys → scene load.
// Starts come before pointer events so that a tap in the first frame of a scene meets the
// scene as its scripts set it up.
void Engine::Frame(float dt) {
    ++time_.frame;
    time_.unscaledDeltaTime = dt;
    time_.deltaTime = dt * time_.timeScale;
    time_.unscaledTime += dt;
    time_.scaledTime += time_.deltaTime;
    tweens_.BeginFrame(time_.frame);

    RunStarts();
    pointer_.Dispatch(*this);

    for (const Physics2D::Contact& contact : physics_->Step(*this, time_.deltaTime)) {
        GameObject* a = contact.a.get();
        GameObject* b = contact.b.get();
        if (!a || !b) continue;
        for (Script* s : a->GetAll<Script>()) s->OnTriggerEnter2D(*b);
        if ((b = contact.b.get()) && (a = contact.a.get()))
            for (Script* s : b->GetAll<Script>()) s->OnTriggerEnter2D(*a);
    }

    RunStarts();
    std::vector<Script*> scripts;
    CollectScripts(scripts);
    RunUpdates(scripts);
    RunSequences(scripts);
    tweens_.Update(time_.deltaTime);
    scripts.clear();
    CollectScripts(scripts);
    RunLateUpdates(scripts);
    AdvancePresentation(*this, time_.deltaTime);
    FinishFrame();
}

void Engine::FinishFrame() {
    for (Scene* s : {scene_.get(), kept_.get()}) {
        s->DestroyDue(time_.scaledTime);
        s->FlushDestroyed();
    }
    std::vector<Script*> scripts;
    CollectScripts(scripts);
    for (Script* s : scripts) s->DropFinished();
    if (!pendingLoad_.empty()) {
        std::string name;
        name.swap(pendingLoad_);
        SwitchScene(name);
    }
}

}  // namespace platform
