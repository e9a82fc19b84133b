#pragma once

#include <string>
#include <vector>

#include "platform/ref.hpp"
#include "platform/script.hpp"
#include "platform/sequence.hpp"

class RandUniqueNumber;

// The word placement scene: three words in a random order fly to three places when it starts;
// each tap on a word button hides the button and sends the next word of the order there.
class MyScene : public platform::Cloneable<MyScene, platform::Script> {
public:
    std::vector<platform::ObjectRef> Words;
    std::vector<platform::ObjectRef> Places;
    // The goods each word names (their pictures' names), beside Words: said as it is placed.
    std::vector<std::string> WordNames;
    platform::Ref<RandUniqueNumber> UniqueObj;
    int count = 0;

    void Start() override;
    void ClickTextBtn();

    const char* TypeName() const override { return "MyScene"; }

protected:
    void Messages(platform::MessageTable& t) override;

private:
    platform::Sequence SayFirstWords();
    void SayWordAt(int orderPosition);
};
