#pragma once

#include "platform/script.hpp"

// The ways into the grown-ups' screens, each reached through the grown-up gate: the parents'
// corner, and the picker that switches to another child.
class ParentsDoor : public platform::Cloneable<ParentsDoor, platform::Script> {
public:
    void Start() override;
    void OpenParentsCorner();
    void SwitchChild();

    const char* TypeName() const override { return "ParentsDoor"; }

protected:
    void Messages(platform::MessageTable& t) override;
};
