#include "menus/already_open.hpp"

#include "platform/data_folder.hpp"
#include "platform/data_folder_lock.hpp"
#include "platform/engine.hpp"
#include "platform/log.hpp"

std::function<void()> AlreadyOpen::GoOn;

// Called through a copy: going on starts the game afresh, which forgets GoOn itself.
void AlreadyOpen::GoOnNow() {
    if (!GoOn) return;
    const std::function<void()> goOn = GoOn;
    goOn();
}

void AlreadyOpen::Update() {
    sinceTry_ += engine().time().unscaledDeltaTime;
    if (sinceTry_ < kTryEverySeconds) return;
    sinceTry_ = 0;
    if (platform::TryAgainToHold(platform::PersistentDataPath()) != platform::FolderHold::Held)
        return;
    GoOnNow();
}

void AlreadyOpen::PlayAnyway() {
    // The folder stays refused to this window: what is played here must never reach it.
    platform::Log("Playing without saving: the other window keeps the progress");
    GoOnNow();
}

void AlreadyOpen::Messages(platform::MessageTable& t) {
    t.On("PlayAnyway", [this] { PlayAnyway(); });
}
