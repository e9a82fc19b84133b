#pragma once

#include <string>

#include "platform/ref.hpp"
#include "platform/script.hpp"
#include "platform/sprite.hpp"
#include "platform/text_label.hpp"

// The second question before a child's progress is cleared (or a child is removed), asked after the
// grown-up gate: it names the child and shows their picture. The tick sends message to the target's
// scripts, which do the clearing; the cross only closes. Its object is the dialog; it starts
// hidden.
class ClearProgressDialog : public platform::Cloneable<ClearProgressDialog, platform::Script> {
public:
    platform::ObjectRef target;
    std::string message;
    std::string questionKey = "clear_question";  // the question, with {name}
    platform::Ref<platform::TextLabel> question;
    platform::Ref<platform::Sprite> picture;

    // Asks about the child at index.
    void Ask(int profileIndex);
    int profileIndex() const { return profileIndex_; }

    const char* TypeName() const override { return "ClearProgressDialog"; }

protected:
    void Messages(platform::MessageTable& t) override;

private:
    int profileIndex_ = 0;
};
