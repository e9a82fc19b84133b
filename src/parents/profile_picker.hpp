#pragma once

#include <vector>

#include "platform/ref.hpp"
#include "platform/script.hpp"
#include "platform/sprite.hpp"
#include "platform/text_label.hpp"

// "Who is playing?": one big picture per child; a tap plays as that child and opens the menu.
// It is the first screen when more than one child plays here, and a grown-up reaches it from
// the menu (through the gate) to switch.
class ProfilePicker : public platform::Cloneable<ProfilePicker, platform::Script> {
public:
    std::vector<platform::ObjectRef> buttons;  // four; shown for the children there are
    std::vector<platform::Ref<platform::Sprite>> pictures;
    std::vector<platform::Ref<platform::TextLabel>> names;
    platform::ObjectRef back;  // only when a child was already chosen in this run
    static constexpr float kSpacing = 4.0f;

    void Start() override;
    void Choose(int index);

    const char* TypeName() const override { return "ProfilePicker"; }

protected:
    void Messages(platform::MessageTable& t) override;
};
