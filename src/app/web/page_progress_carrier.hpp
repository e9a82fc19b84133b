#pragma once

#include <optional>
#include <string>

#include "parents/progress_carrier.hpp"

namespace web {

// The progress file in a browser: handed over as a download, taken from the page's file picker,
// and the browser's answer to whether it keeps the site's storage for good.
class PageProgressCarrier : public parents::ProgressCarrier {
public:
    parents::GivenFile Give(const std::string& name, const std::string& text) override;
    void Ask() override;
    std::optional<parents::ArrivedFile> TakeArrived() override;
    std::optional<bool> StorageKept() const override;
};

}  // namespace web
