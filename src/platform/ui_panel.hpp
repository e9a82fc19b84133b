#pragma once

#include "platform/component.hpp"
#include "platform/game_object.hpp"

namespace platform {

// A panel of the screen's UI with an anchored x position in canvas pixels. The object's local x
// follows it: baseX + anchoredX / pixelsPerUnit.
class UiPanel : public Cloneable<UiPanel> {
public:
    float baseX = 0;
    float pixelsPerUnit = 100;

    float anchoredX() const { return anchoredX_; }
    void SetAnchoredX(float x) {
        anchoredX_ = x;
        Vec3 p = gameObject().localPosition();
        p.x = baseX + x / pixelsPerUnit;
        gameObject().SetLocalPosition(p);
    }
    const char* TypeName() const override { return "UiPanel"; }

private:
    float anchoredX_ = 0;
};

}  // namespace platform
