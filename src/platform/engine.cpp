#include "platform/engine.hpp"

#include <stdexcept>

#include "platform/animation_player.hpp"
#include "platform/audio_source.hpp"
#include "platform/camera.hpp"
#include "platform/files.hpp"
#include "platform/log.hpp"
#include "platform/particle_effect.hpp"
#include "platform/physics_2d.hpp"
#include "platform/script.hpp"
#include "platform/sprite.hpp"
#include "platform/sprite_animator.hpp"
#include "platform/touch_answer.hpp"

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
    // A frame cut short (an exception) still gets its last step: no save is lost.
    for (std::size_t i = 0; i < frameEndTasks_.size(); ++i) std::move(frameEndTasks_[i])();
    while (!quietFrameEndTasks_.empty()) RunFirstQuietTask();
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
    ForEachActiveObject([&](GameObject& o) {
        if (found) return;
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
    // Starts may switch on more scripts; those start in the same pass. The two lists swap
    // places, so neither gives its room back.
    for (int round = 0; round < 100 && !pendingStarts_.empty(); ++round) {
        startBatch_.clear();
        startBatch_.swap(pendingStarts_);
        for (auto& ref : startBatch_) {
            Component* c = ref.get();
            if (!c || c->kind() != ComponentKind::Script) continue;
            auto* script = static_cast<Script*>(c);
            if (script->started_ || !script->isLive()) continue;
            script->started_ = true;
            script->Start();
        }
    }
    startBatch_.clear();
}

// The scripts of the active objects, in the scene's order. A switched-off object's scripts
// have nothing to do: they get no ticks, and their sequences and delayed calls ended when it
// was switched off.
void Engine::CollectScripts(std::vector<Script*>& out) const {
    out.clear();
    ForEachActiveObject([&](GameObject& o) {
        for (auto& c : o.components())
            if (c->kind() == ComponentKind::Script) out.push_back(static_cast<Script*>(c.get()));
    });
}

void Engine::RunUpdates(const std::vector<Script*>& scripts) {
    for (Script* s : scripts)
        if (s->isLive() && s->started_) s->Update();
}

void Engine::RunSequences(const std::vector<Script*>& scripts) {
    for (Script* s : scripts)
        if (s->hasTimedWork()) s->RunDue(time_.scaledTime, time_.frame);
}

void Engine::NoteSequences(Script& script) {
    if (script.listedForTidy_) return;
    script.listedForTidy_ = true;
    withSequences_.push_back(std::static_pointer_cast<Script>(script.shared_from_this()));
}

void Engine::ListPresentation(Component& part) {
    if (part.presentation_) return;
    part.presentation_ = true;
    presentation_.push_back(part.shared_from_this());
}

void Engine::RunLateUpdates(const std::vector<Script*>& scripts) {
    for (Script* s : scripts)
        if (s->isLive() && s->started_) s->LateUpdate();
}

namespace {
void AdvancePart(Component& c, AudioDevice& audio, float dt, float unscaledDt) {
    GameObject& o = c.gameObject();
    switch (c.kind()) {
        case ComponentKind::SpriteAnimator:
            if (o.activeInHierarchy())
                if (const std::string* frame = static_cast<SpriteAnimator&>(c).Advance(dt))
                    if (auto* sprite = o.Get<Sprite>()) sprite->picture = *frame;
            break;
        case ComponentKind::AnimationPlayer:
            static_cast<AnimationPlayer&>(c).Advance(dt);
            break;
        case ComponentKind::ParticleEffect:
            static_cast<ParticleEffect&>(c).Advance(dt);
            break;
        case ComponentKind::TouchAnswer:
            // A shake answers a touch at once, also on a paused game.
            static_cast<TouchAnswer&>(c).Advance(unscaledDt);
            break;
        case ComponentKind::AudioSource: {
            auto& source = static_cast<AudioSource&>(c);
            if (source.voice() == 0) source.SetVoice(o.id());
            if (source.TakeRestart())
                audio.Play(source.voice(), source.clip, source.loop, source.pitch, source.volume);
            else if (!source.playing() && audio.IsPlaying(source.voice()))
                audio.Stop(source.voice());
            break;
        }
        default:
            break;
    }
}
}  // namespace

// Sprite clips, key animations, particles and sounds: the parts that only show or sound, also
// on switched-off objects (a hidden key keeps its beat), from the engine's list of them. A part
// taken off its object, or on an object destroyed, is skipped; one that is gone leaves the list.
void Engine::AdvancePresentation(float dt) {
    AudioDevice& audio = services_.audio();
    std::erase_if(presentation_, [](const std::weak_ptr<Component>& p) { return p.expired(); });
    for (std::size_t i = 0; i < presentation_.size(); ++i) {
        std::shared_ptr<Component> part = presentation_[i].lock();
        if (!part || !part->attached_ || part->gameObject().destroyed()) continue;
        AdvancePart(*part, audio, dt, time_.unscaledDeltaTime);
    }
    audio.StartWaitingClips();
}

// The frame order, in one place:
// time → starts of new scripts → pointer events → physics step → trigger events → starts of
// scripts switched on by those events → frame ticks → timed sequences and delayed calls
// → tweens → late frame steps → pictures and sounds → deferred destroys → scene load
// → frame-end tasks (the save handed to its writer once) → a task that may wait for a frame
// that has not yet waited on the disk itself (the settings file).
// Starts come before pointer events so that a tap in the first frame of a scene meets the
// scene as its scripts set it up.
void Engine::Frame(float dt) {
    // Down again however the frame ends, also by an exception.
    struct UnderWay {
        bool& flag;
        explicit UnderWay(bool& f) : flag(f) { flag = true; }
        ~UnderWay() { flag = false; }
    } underWay(frameUnderWay_);
    ++time_.frame;
    syncsBeforeFrame_ = FileSyncCountOfThisThread();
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
    // Collected again for the late steps: the frame ticks may have switched objects on or off.
    CollectScripts(scripts_);
    RunUpdates(scripts_);
    RunSequences(scripts_);
    tweens_.Update(time_.deltaTime);
    CollectScripts(scripts_);
    RunLateUpdates(scripts_);
    scripts_.clear();
    AdvancePresentation(time_.deltaTime);
    FinishFrame();
    // Tasks may ask for more tasks; those run too, still in this frame.
    for (std::size_t i = 0; i < frameEndTasks_.size(); ++i) {
        std::function<void()> task = std::move(frameEndTasks_[i]);
        task();
    }
    frameEndTasks_.clear();
    // One waits at a time, until a frame end finds the disk not yet waited on in its frame.
    while (!quietFrameEndTasks_.empty() && FileSyncCountOfThisThread() == syncsBeforeFrame_)
        RunFirstQuietTask();
}

void Engine::AtFrameEnd(std::function<void()> task) {
    if (frameUnderWay_)
        frameEndTasks_.push_back(std::move(task));
    else
        task();
}

void Engine::AtQuietFrameEnd(std::function<void()> task) {
    if (frameUnderWay_)
        quietFrameEndTasks_.push_back(std::move(task));
    else
        task();
}

void Engine::RunFirstQuietTask() {
    std::function<void()> task = std::move(quietFrameEndTasks_.front());
    quietFrameEndTasks_.pop_front();
    task();
}

void Engine::FinishFrame() {
    for (Scene* s : {scene_.get(), kept_.get()}) {
        s->DestroyDue(time_.scaledTime);
        s->FlushDestroyed();
    }
    // Finished sequences are freed; a script leaves the list once none is left.
    std::erase_if(withSequences_, [](const std::weak_ptr<Script>& entry) {
        std::shared_ptr<Script> s = entry.lock();
        if (!s) return true;
        s->DropFinished();
        if (s->hasSequences()) return false;
        s->listedForTidy_ = false;
        return true;
    });
    if (!pendingLoad_.empty()) {
        std::string name;
        name.swap(pendingLoad_);
        SwitchScene(name);
    }
}

}  // namespace platform
