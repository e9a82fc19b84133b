#pragma once

#include <vector>

#include "platform/ref.hpp"
#include "platform/script.hpp"

// Makes sure the saved progress has been read once in this process. The scene fills in the
// level buttons, locks and badges for reference; nothing here changes them.
class LockLevels : public platform::Cloneable<LockLevels, platform::Script> {
public:
    std::vector<platform::ObjectRef> butforleve1;
    std::vector<platform::ObjectRef> unbutforlevel1;
    std::vector<platform::ObjectRef> butforleve2;
    std::vector<platform::ObjectRef> unbutforlevel2;
    std::vector<platform::ObjectRef> butforleve3;
    std::vector<platform::ObjectRef> unbutforlevel3;
    std::vector<platform::ObjectRef> onestarlev1;
    std::vector<platform::ObjectRef> twostarlev1;
    std::vector<platform::ObjectRef> threestarlev1;

    void Start() override;

    const char* TypeName() const override { return "LockLevels"; }
};
