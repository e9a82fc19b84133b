/*
 * Turns the settings and saves into one checksummed JSON text and reads such a text back. Writing
 * computes the checksum before that field is added, and reading removes the field before computing
 * it again, so both sides must hash the same fields. Reading checks size, JSON, format, version,
 * checksum, settings and saves in that order, and the first failure returns a refusal without
 * progress. The settings come before the saves because a save is accepted only for a folder that
 * the settings name.
 */
#include "parents/progress_file.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cstdio>

#include "core/game_load_data.hpp"
#include "core/save_file_format.hpp"
#include "parents/base64.hpp"

namespace parents {
namespace {

using nlohmann::json;

// CRC-32 (the one of zip and PNG): enough to tell a damaged file, which is all it is for.
std::uint32_t Crc32(const std::string& text) {
    // Built once, on the first call, and kept for later ones.
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            // One bit per round: shift right, and mix in the polynomial when the bit shifted out
            // was 1. For n = 128, seven rounds only shift it down to 1 and the eighth gives
            // 0xEDB88320, which becomes t[128].
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    // Starting from all ones makes leading zero bytes change the result. Empty text gives 0, as
    // the final inversion undoes the start value.
    std::uint32_t crc = 0xFFFFFFFFu;
    for (unsigned char byte : text) crc = table[(crc ^ byte) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

// The checksum covers the file's fields as one line of JSON (keys in order), so it does not
// depend on how the file is laid out.
std::string ChecksumOf(const json& body) {
    char hex[16];
    // Padded to eight digits, so 0x1a becomes "0000001a". The checksums are compared as text, so
    // this form is part of the file format.
    std::snprintf(hex, sizeof hex, "%08x", Crc32(body.dump()));
    return std::string("crc32:") + hex;
}

std::vector<std::uint8_t> Bytes(const std::string& text) {
    return {text.begin(), text.end()};
}

ProgressFileRead Refused(ProgressFileProblem problem, std::string detail) {
    return {std::nullopt, problem, std::move(detail)};
}

std::optional<std::string> StringField(const json& object, const char* key) {
    // A missing key and a value of another type give the same empty result, so get is reached only
    // for a string and cannot throw a type error.
    const auto it = object.find(key);
    if (it == object.end() || !it->is_string()) return std::nullopt;
    return it->get<std::string>();
}

bool HasProfileFolder(const Settings& settings, const std::string& folder) {
    return std::any_of(settings.profiles.begin(), settings.profiles.end(),
                       [&](const Profile& p) { return p.folder == folder; });
}

// The saves list: each entry names a profile of the settings, once, with a readable save.
ProgressFileRead ReadSaves(const json& list, CarriedProgress progress) {
    if (!list.is_array()) return Refused(ProgressFileProblem::Damaged, "saves: not a list");
    for (const json& entry : list) {
        if (!entry.is_object()) return Refused(ProgressFileProblem::Damaged, "saves: not objects");
        const std::optional<std::string> folder = StringField(entry, "folder");
        if (!folder || !HasProfileFolder(progress.settings, *folder))
            return Refused(ProgressFileProblem::Damaged, "a save of no child");
        // Compares with the entries accepted so far; a second save for a folder refuses the file
        // instead of silently replacing the first.
        const bool twice = std::any_of(progress.saves.begin(), progress.saves.end(),
                                       [&](const CarriedSave& s) { return s.folder == *folder; });
        if (twice) return Refused(ProgressFileProblem::Damaged, "two saves of one child");
        CarriedSave save{*folder, std::nullopt};
        const auto bytes = entry.find("save");
        // A missing "save" and a null one both mean a child who has not played: bytes stays empty
        // and the entry is still accepted.
        if (bytes != entry.end() && !bytes->is_null()) {
            if (!bytes->is_string())
                return Refused(ProgressFileProblem::Damaged, "a save that is not text");
            save.bytes = FromBase64(bytes->get<std::string>());
            // The same limit applies when a save is read from the disk for an export, so a save
            // accepted here is not too large to be exported again.
            if (!save.bytes || save.bytes->size() > GameLoadData::kMaxFileBytes)
                return Refused(ProgressFileProblem::Damaged, "a save's bytes are damaged");
            // Decoding is only a test: the record is dropped, and the original bytes are what gets
            // carried on.
            const save_file::DecodeResult decoded = save_file::Decode(*save.bytes);
            if (!decoded.record)
                return Refused(ProgressFileProblem::Damaged,
                               "a save the game cannot read: " + decoded.error);
        }
        progress.saves.push_back(std::move(save));
    }
    // A profile without an entry in the list is no reason to refuse; WriteSaves treats it like one
    // whose save is null.
    return {std::move(progress), ProgressFileProblem::None, {}};
}

}  // namespace

std::string WriteProgressFile(const std::string& settingsText,
                              const std::vector<CarriedSave>& saves, const std::string& made) {
    // Made an array from the start: without any saves a default json value would stay null, which
    // ReadSaves refuses as "not a list".
    json list = json::array();
    for (const CarriedSave& save : saves)
        list.push_back({{"folder", save.folder},
                        {"save", save.bytes ? json(ToBase64(*save.bytes)) : json(nullptr)}});
    json body = {{"format", kProgressFormat},
                 {"version", kProgressVersion},
                 {"made", made},
                 {"settings", ToBase64(Bytes(settingsText))},
                 {"saves", list}};
    // The right side of an assignment is evaluated first since C++17, so ChecksumOf sees the body
    // before the "checksum" key exists.
    body["checksum"] = ChecksumOf(body);
    return body.dump(2) + "\n";
}

ProgressFileRead ReadProgressFile(const std::string& text) {
    if (text.size() > kMaxProgressFileBytes)
        return Refused(ProgressFileProblem::NotOurs, "too large");
    json root = json::parse(text, nullptr, /*allow_exceptions=*/false);
    // Text that is not JSON but holds the format name counts as damaged. Keys are written in
    // sorted order, which puts "format" right after "checksum", so a file cut short further on
    // still contains the name.
    if (root.is_discarded() || !root.is_object())
        return Refused(text.find(kProgressFormat) != std::string::npos
                           ? ProgressFileProblem::Damaged
                           : ProgressFileProblem::NotOurs,
                       "not JSON");
    if (StringField(root, "format") != kProgressFormat)
        return Refused(ProgressFileProblem::NotOurs, "another format");
    const auto version = root.find("version");
    if (version == root.end() || !version->is_number_integer())
        return Refused(ProgressFileProblem::Damaged, "no version");
    // Compared as double because a huge number could wrap when narrowed to int: 4294967297 could
    // turn into 1 and pass. This comes before the checksum, so a file with a higher version is
    // reported as newer whatever its checksum says.
    if (version->get<double>() > kProgressVersion)
        return Refused(ProgressFileProblem::Newer, "version " + version->dump());
    if (version->get<double>() < 1) return Refused(ProgressFileProblem::Damaged, "bad version");

    const std::optional<std::string> checksum = StringField(root, "checksum");
    root.erase("checksum");
    if (!checksum || *checksum != ChecksumOf(root))
        return Refused(ProgressFileProblem::Damaged, "checksum does not match");

    CarriedProgress progress;
    const std::optional<std::string> settings64 = StringField(root, "settings");
    const auto settingsBytes = settings64 ? FromBase64(*settings64) : std::nullopt;
    if (!settingsBytes || settingsBytes->size() > kMaxSettingsBytes)
        return Refused(ProgressFileProblem::Damaged, "settings missing");
    progress.settingsText.assign(settingsBytes->begin(), settingsBytes->end());
    SettingsParseResult parsed = ParseSettings(progress.settingsText);
    // Stricter than "damaged" alone: a single reported problem refuses the file, and the first one
    // goes into the detail for the log.
    if (parsed.damaged || !parsed.problems.empty())
        return Refused(
            ProgressFileProblem::Damaged,
            "settings not valid" + (parsed.problems.empty() ? "" : ": " + parsed.problems.front()));
    progress.settings = std::move(parsed.settings);
    const auto saves = root.find("saves");
    if (saves == root.end()) return Refused(ProgressFileProblem::Damaged, "no saves");
    return ReadSaves(*saves, std::move(progress));
}

}  // namespace parents
