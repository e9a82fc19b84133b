#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/game_time.hpp"
#include "platform/pointer_input.hpp"
#include "platform/random.hpp"
#include "platform/scene.hpp"
#include "platform/services.hpp"
#include "platform/tween_system.hpp"

namespace platform {

class Camera;
class Physics2D;
class Script;

// The engine: the registered scenes, the scene that runs, time, input, physics, tweens and the
// services a backend provides. One engine is current at a time, the newest one alive; scripts
// reach it through Engine::Current() (or the shortcuts of Script).
class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static bool HasCurrent();

    // Scenes, registered by name with the code that fills them.
    using SceneBuilder = std::function<void(Scene&)>;
    void RegisterScene(std::string name, SceneBuilder build);
    bool HasScene(const std::string& name) const;
    std::vector<std::string> SceneNames() const;
    // Asks for a scene; it is loaded at the end of the current frame, after the handler that
    // asked has finished.
    void LoadScene(std::string name);
    // Loads a scene at once; for the start of the program and for tests, never from a script.
    void LoadSceneNow(const std::string& name);
    Scene& scene() { return *scene_; }
    const std::string& sceneName() const { return scene_->name(); }
    // Objects kept across scene loads.
    void KeepAcrossLoads(GameObject& object);
    // An active object by name, in the scene first, then among the kept objects.
    GameObject* Find(std::string_view name) const;
    // Visits every object of the scene and the kept ones.
    void ForEachObject(const std::function<void(GameObject&)>& visit) const;
    // Visits the active objects of the scene and then the kept ones, parents first, copying no
    // list; the visit must not add, remove or move objects.
    template <class Visit>
    void ForEachActiveObject(Visit&& visit) const {
        scene_->ForEachActiveObject(visit);
        kept_->ForEachActiveObject(visit);
    }

    // Runs one frame of dt seconds (unscaled); the one place where the frame order is written.
    void Frame(float dt);
    // Whether a frame is running now (a script or handler of it asks).
    bool frameUnderWay() const { return frameUnderWay_; }
    // Runs task as the last step of the frame under way, after the scene load: for work that
    // several parts of one frame may ask for but that is done once, as writing the save file.
    // Outside a frame it runs at once.
    void AtFrameEnd(std::function<void()> task);
    // Runs task after the frame-end tasks of the first frame, this one or a later one, that has
    // not yet waited on the disk (flushed a file on the frame's own thread), so that a frame
    // waits on the disk at most once: for writes that may come a frame later.
    // Outside a frame it runs at once; an engine that ends runs the tasks still waiting.
    void AtQuietFrameEnd(std::function<void()> task);

    GameTime& time() { return time_; }
    const GameTime& time() const { return time_; }
    void SetTimeScale(float scale) { time_.timeScale = scale < 0 ? 0 : scale; }
    float timeScale() const { return time_.timeScale; }

    Random& random() { return random_; }
    TweenSystem& tweens() { return tweens_; }
    Physics2D& physics() { return *physics_; }
    PointerInput& pointer() { return pointer_; }
    const PointerInput& pointer() const { return pointer_; }

    // The camera drawn and used for screen-to-world conversion: the first active one.
    Camera* mainCamera() const;
    // Size of the game view in pixels; backends set it.
    void SetScreenSize(int width, int height);
    int screenWidth() const { return screenWidth_; }
    int screenHeight() const { return screenHeight_; }

    Services& services() { return services_; }

private:
    friend class Scene;
    friend class Script;
    void QueueStart(Script& script);
    // A script with sequences is visited at the frame's end to free the finished ones.
    void NoteSequences(Script& script);
    // A part that shows or sounds, advanced every frame (see AdvancePresentation).
    void ListPresentation(Component& part);
    void AdvancePresentation(float dt);
    void RunStarts();
    void CollectScripts(std::vector<Script*>& out) const;
    void RunUpdates(const std::vector<Script*>& scripts);
    void RunSequences(const std::vector<Script*>& scripts);
    void RunLateUpdates(const std::vector<Script*>& scripts);
    void FinishFrame();
    void RunFirstQuietTask();
    void SwitchScene(const std::string& name);

    std::map<std::string, SceneBuilder> builders_;
    std::unique_ptr<Scene> scene_;
    std::unique_ptr<Scene> kept_;
    std::string pendingLoad_;
    std::vector<Ref<Component>> pendingStarts_;
    std::vector<Ref<Component>> startBatch_;
    std::vector<Script*> scripts_;  // this frame's, kept for its room
    std::vector<std::weak_ptr<Script>> withSequences_;
    std::vector<std::weak_ptr<Component>> presentation_;
    std::vector<std::function<void()>> frameEndTasks_;
    std::deque<std::function<void()>> quietFrameEndTasks_;
    std::uint64_t syncsBeforeFrame_ = 0;
    bool frameUnderWay_ = false;
    GameTime time_;
    Random random_;
    TweenSystem tweens_;
    std::unique_ptr<Physics2D> physics_;
    PointerInput pointer_;
    Services services_;
    int screenWidth_ = 1280;
    int screenHeight_ = 720;
};

}  // namespace platform
