#pragma once

#include <memory>
#include <optional>
#include <string>

// Where a progress file goes and where one comes from: on the desktop a file in the user's
// documents folder; in a browser the page's download and its file picker. The parents' corner
// asks; the host (the browser's page) may put in a carrier of its own.
namespace parents {

struct ArrivedFile {
    bool found = false;
    std::string name{};  // the file's name, for the corner to say which it loaded
    std::string text{};
    std::string where{};  // where it looked, when nothing was found
};

// Where a file that was handed over went.
struct GivenFile {
    bool given = false;
    bool toDownloads = false;  // the browser's downloads
    std::string folder{};      // else this folder, as a grown-up reads it ("~/Documents")
};

class ProgressCarrier {
public:
    virtual ~ProgressCarrier() = default;
    // Hands the file over, to be found under that name.
    virtual GivenFile Give(const std::string& name, const std::string& text) = 0;
    // Asks for a file to load. It comes back through TakeArrived: at once from a folder, after
    // the grown-up picked one in a browser (or never, when they cancel).
    virtual void Ask() = 0;
    virtual std::optional<ArrivedFile> TakeArrived() = 0;
    // Whether the device promised to keep the game's files until the grown-up removes them; no
    // answer where that is not in doubt (the desktop's folder).
    virtual std::optional<bool> StorageKept() const { return std::nullopt; }
};

// The carrier in use: the documents folder's, unless a host set another.
ProgressCarrier& TheProgressCarrier();
void SetProgressCarrier(std::unique_ptr<ProgressCarrier> carrier);

// The documents folder's carrier: writes ProgressFileName(today) there, and loads the newest
// file of that name pattern it finds.
class DocumentsCarrier : public ProgressCarrier {
public:
    GivenFile Give(const std::string& name, const std::string& text) override;
    void Ask() override;
    std::optional<ArrivedFile> TakeArrived() override;

private:
    std::optional<ArrivedFile> arrived_;
};

}  // namespace parents
