#include "extras/my_scene.hpp"

#include "core/game_manager.hpp"
#include "extras/move_next_word_to_place.hpp"
#include "extras/rand_unique_number.hpp"
#include "platform/engine.hpp"
#include "voice/speaker.hpp"

namespace {
// The word at that position of the random order, or nullptr when the order or the words do
// not reach that far.
int WordIndexAt(const MyScene& scene, int orderPosition) {
    const RandUniqueNumber* order = scene.UniqueObj.get();
    if (!order || orderPosition < 0 || orderPosition >= static_cast<int>(order->randnumbers.size()))
        return -1;
    const int index = order->randnumbers[orderPosition];
    return index >= 0 && index < static_cast<int>(scene.Words.size()) ? index : -1;
}

platform::GameObject* WordAt(const MyScene& scene, int orderPosition) {
    const int index = WordIndexAt(scene, orderPosition);
    return index < 0 ? nullptr : scene.Words[index].get();
}

// Long enough for a good's name to be said; the next one waits for its end anyway.
constexpr double kBetweenFirstWords = 1.2;
}  // namespace

void MyScene::Start() {
    // The word at order position 3 never flies: the taps go on from position 4.
    count = 4;
    for (int k = 0; k < 3 && k < static_cast<int>(Places.size()); ++k) {
        platform::GameObject* word = WordAt(*this, k);
        platform::GameObject* place = Places[k].get();
        if (!word || !place) continue;
        const platform::Vec3 p = place->position();
        engine()
            .tweens()
            .MoveTo(*word, {p.x, p.y}, 0.5)
            .SetEase(platform::Ease::Spring)
            .SetLoop(platform::LoopType::None)
            .SetDelay(0.01);
    }
    StartSequence(SayFirstWords());
}

// The three words placed at the start are named one after another.
platform::Sequence MyScene::SayFirstWords() {
    for (int k = 0; k < 3; ++k) {
        if (k > 0) co_await platform::WaitSeconds{kBetweenFirstWords};
        SayWordAt(k);
    }
}

void MyScene::SayWordAt(int orderPosition) {
    const int index = WordIndexAt(*this, orderPosition);
    if (index >= 0 && index < static_cast<int>(WordNames.size())) voice::SayGoods(WordNames[index]);
}

void MyScene::ClickTextBtn() {
    if (platform::GameObject* button = GameManager::Instance().gm.get()) button->SetActive(false);
    if (count < static_cast<int>(Words.size())) {
        if (platform::GameObject* word = WordAt(*this, count)) {
            word->Add<MoveNextWordToPlace>();
            SayWordAt(count);
        }
        count = count + 1;
    }
}

void MyScene::Messages(platform::MessageTable& t) {
    t.On("ClickTextBtn", [this] { ClickTextBtn(); });
}
