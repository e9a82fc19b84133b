#include "parents/progress_carrier.hpp"

#include <cstdlib>
#include <utility>

#include "parents/progress_file.hpp"
#include "parents/progress_transfer.hpp"
#include "platform/documents_folder.hpp"
#include "platform/files.hpp"
#include "platform/log.hpp"

namespace parents {
namespace {

std::unique_ptr<ProgressCarrier>& Carrier() {
    static std::unique_ptr<ProgressCarrier> carrier;
    return carrier;
}

// A path as a grown-up reads it best: the home folder as "~".
std::string Shown(const std::string& path) {
    const char* home = std::getenv("HOME");
    const std::string prefix = home ? std::string(home) + "/" : "";
    if (!prefix.empty() && prefix != "/" && path.starts_with(prefix))
        return "~/" + path.substr(prefix.size());
    return path;
}

}  // namespace

ProgressCarrier& TheProgressCarrier() {
    if (!Carrier()) Carrier() = std::make_unique<DocumentsCarrier>();
    return *Carrier();
}

void SetProgressCarrier(std::unique_ptr<ProgressCarrier> carrier) {
    Carrier() = std::move(carrier);
}

GivenFile DocumentsCarrier::Give(const std::string& name, const std::string& text) {
    const std::string folder = platform::DocumentsFolder();
    const std::string path = platform::JoinPath(folder, name);
    std::string error;
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    if (!platform::CreateFolders(folder, &error) ||
        !platform::WriteFileAtomically(path, {bytes, text.size()}, &error)) {
        platform::Log("Progress file not written to " + path + ": " + error);
        return {};
    }
    platform::Log("Progress written to " + path);
    return {true, false, Shown(folder)};
}

// The newest by the day in its name; one a day, since a second export that day replaces it.
void DocumentsCarrier::Ask() {
    const std::string folder = platform::DocumentsFolder();
    std::string newest;
    for (const std::string& name : platform::FileNamesIn(folder))
        if (IsProgressFileName(name) && name > newest) newest = name;
    ArrivedFile file;
    file.where = Shown(folder);
    if (!newest.empty()) {
        const platform::FileReadResult read =
            platform::ReadWholeFile(platform::JoinPath(folder, newest), kMaxProgressFileBytes + 1);
        file.found = true;
        file.name = newest;
        // A file too large or unreadable is handed on as it is and refused by the check.
        file.text.assign(read.bytes.begin(), read.bytes.end());
        if (read.status == platform::FileReadResult::Status::TooLarge)
            file.text.assign(kMaxProgressFileBytes + 1, ' ');
    }
    arrived_ = std::move(file);
}

std::optional<ArrivedFile> DocumentsCarrier::TakeArrived() {
    return std::exchange(arrived_, std::nullopt);
}

}  // namespace parents
