#pragma once

#include <vector>

#include "platform/ref.hpp"
#include "platform/script.hpp"

// Opens the first LockMainButtons category buttons and shows a lock over the others.
class MainLock : public platform::Cloneable<MainLock, platform::Script> {
public:
    // The category buttons, each with a canvas button.
    std::vector<platform::ObjectRef> buttons;
    // The lock overlay of the category button with the same index.
    std::vector<platform::ObjectRef> unbuttons;

    void Start() override;

    const char* TypeName() const override { return "MainLock"; }

private:
    void LockCategoryButtons();
};
