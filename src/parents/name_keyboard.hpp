#pragma once

#include <string>

#include "platform/ref.hpp"
#include "platform/script.hpp"
#include "platform/text_label.hpp"

// A letter keyboard on the screen, for a grown-up to give a child a name: the letters A to Z, a
// space, a key that takes the last letter back, the tick that keeps the name and the cross that
// keeps the old one. A name begins with a capital, and so does each word in it; it is no longer
// than a profile name may be. Its object is the dialog; it starts hidden.
class NameKeyboard : public platform::Cloneable<NameKeyboard, platform::Script> {
public:
    static constexpr int kLetters = 26;

    platform::Ref<platform::TextLabel> typed;
    // Told with message once the name was changed.
    platform::ObjectRef target;
    std::string message;

    // Opens the keyboard on the name of the child at index.
    void Open(int profileIndex);
    void TypeLetter(int letter);  // 0 is A
    void TypeSpace();
    void TakeBack();
    void KeepName();

    const std::string& name() const { return name_; }
    const char* TypeName() const override { return "NameKeyboard"; }

protected:
    void Messages(platform::MessageTable& t) override;

private:
    void Type(char c);
    void ShowName();

    std::string name_;
    int profileIndex_ = 0;
};
