#pragma once

#include "platform/script.hpp"

// Makes its object pulse in size for as long as it exists: 0.1 larger and back, half a second
// each way. Once started the pulse belongs to the tweens; switching this off does not stop it.
class ScaleAnimation : public platform::Cloneable<ScaleAnimation, platform::Script> {
public:
    void Start() override;
    const char* TypeName() const override { return "ScaleAnimation"; }
};
