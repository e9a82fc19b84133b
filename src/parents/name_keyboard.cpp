#include "parents/name_keyboard.hpp"

#include <cctype>

#include "core/settings.hpp"
#include "parents/profiles.hpp"

void NameKeyboard::Open(int profileIndex) {
    const parents::Settings& settings = parents::CurrentSettings();
    if (profileIndex < 0 || profileIndex >= static_cast<int>(settings.profiles.size())) return;
    profileIndex_ = profileIndex;
    name_ = settings.profiles[profileIndex].name;
    ShowName();
    gameObject().SetActive(true);
}

void NameKeyboard::Type(char c) {
    if (name_.size() >= parents::kMaxProfileNameBytes) return;
    name_ += c;
    ShowName();
}

void NameKeyboard::TypeLetter(int letter) {
    if (letter < 0 || letter >= kLetters) return;
    const bool wordStarts = name_.empty() || name_.back() == ' ';
    Type(static_cast<char>((wordStarts ? 'A' : 'a') + letter));
}

void NameKeyboard::TypeSpace() {
    // No name begins with a space, and one space is enough between words.
    if (!name_.empty() && name_.back() != ' ') Type(' ');
}

void NameKeyboard::TakeBack() {
    if (name_.empty()) return;
    // A letter of more than one byte (a name from the settings file) goes as a whole.
    while (!name_.empty() && (static_cast<unsigned char>(name_.back()) & 0xC0) == 0x80)
        name_.pop_back();
    if (!name_.empty()) name_.pop_back();
    ShowName();
}

void NameKeyboard::KeepName() {
    while (!name_.empty() && name_.back() == ' ') name_.pop_back();
    parents::RenameProfile(profileIndex_, name_);
    gameObject().SetActive(false);
    platform::SendMessage(target.get(), message);
}

void NameKeyboard::ShowName() {
    // A text cursor shows where the next letter goes, also when there is none yet.
    if (typed) typed->SetText(name_ + "_");
}

void NameKeyboard::Messages(platform::MessageTable& t) {
    for (int letter = 0; letter < kLetters; ++letter)
        t.On("Letter" + std::string(1, static_cast<char>('A' + letter)),
             [this, letter] { TypeLetter(letter); });
    t.On("TypeSpace", [this] { TypeSpace(); });
    t.On("TakeBack", [this] { TakeBack(); });
    t.On("KeepName", [this] { KeepName(); });
    t.On("CancelName", [this] { gameObject().SetActive(false); });
}
