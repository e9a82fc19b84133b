#include "core/settings.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <optional>

#include "core/save_writer.hpp"
#include "platform/data_folder.hpp"
#include "platform/engine.hpp"
#include "platform/files.hpp"
#include "platform/log.hpp"

namespace parents {
namespace {

using nlohmann::json;

constexpr std::size_t kMaxDaysKept = 14;

json SoundToJson(const SoundSetting& sound) {
    return {{"on", sound.on}, {"volume", sound.volume}};
}

json ProfileToJson(const Profile& profile) {
    json days = json::object();
    for (const auto& [day, seconds] : profile.secondsPerDay) days[day] = seconds;
    return {{"name", profile.name},
            {"picture", profile.picture},
            {"folder", profile.folder},
            {"levelsPlayed", profile.levelsPlayed},
            {"levelsPlayedBeforeClear", profile.levelsPlayedBeforeClear},
            {"secondsPerDay", days},
            {"lastCategory", profile.lastCategory}};
}

// Reads the fields of one JSON object; a field that is there but unusable keeps the value the
// caller gave and is noted as a problem.
class FieldReader {
public:
    FieldReader(const json& object, std::string where, std::vector<std::string>& problems)
        : object_(object), where_(std::move(where)), problems_(problems) {}

    const json* Find(const char* key, json::value_t type) {
        const auto it = object_.find(key);
        if (it == object_.end()) return nullptr;
        const bool typeOk =
            type == json::value_t::number_integer ? it->is_number_integer() : it->type() == type;
        if (!typeOk) {
            Problem(key, std::string("not a ") + json(type).type_name());
            return nullptr;
        }
        return &*it;
    }
    void Bool(const char* key, bool& out) {
        if (const json* v = Find(key, json::value_t::boolean)) out = v->get<bool>();
    }
    void Int64(const char* key, std::int64_t low, std::int64_t high, std::int64_t& out) {
        const json* v = Find(key, json::value_t::number_integer);
        if (!v) return;
        // Compared as a double first, so that a huge unsigned number cannot wrap into range.
        const double value = v->get<double>();
        if (value < static_cast<double>(low) || value > static_cast<double>(high))
            return Problem(key, "out of range");
        out = v->get<std::int64_t>();
    }
    void Int(const char* key, int low, int high, int& out) {
        std::int64_t wide = out;
        Int64(key, low, high, wide);
        out = static_cast<int>(wide);
    }
    template <typename Accept>
    void String(const char* key, Accept accept, std::string& out) {
        const json* v = Find(key, json::value_t::string);
        if (!v) return;
        std::string value = v->get<std::string>();
        if (!accept(value)) return Problem(key, "not accepted");
        out = std::move(value);
    }
    void Problem(const std::string& key, const std::string& why) {
        problems_.push_back(where_ + key + ": " + why);
    }

private:
    const json& object_;
    std::string where_;
    std::vector<std::string>& problems_;
};

// "", "euro": a short name in small letters. Which names the till knows is the money's
// business; one it does not know stands for the system's.
bool IsCurrencyName(const std::string& code) {
    return code.size() <= 16 &&
           std::all_of(code.begin(), code.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

bool IsLanguageCode(const std::string& code) {
    // "", "de", "pt-BR", "zh_Hant": letters, with '-' or '_' between parts.
    if (code.size() > 16) return false;
    if (code.empty()) return true;
    if (!std::isalpha(static_cast<unsigned char>(code.front()))) return false;
    return std::all_of(code.begin(), code.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_';
    });
}

bool HasNoControlCharacters(const std::string& text) {
    return std::none_of(text.begin(), text.end(),
                        [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; });
}

bool IsProfileName(const std::string& name) {
    return name.size() <= kMaxProfileNameBytes && HasNoControlCharacters(name);
}

bool IsProfilePicture(const std::string& picture) {
    const auto& all = ProfilePictures();
    return std::find(all.begin(), all.end(), picture) != all.end();
}

// A folder below the data folder: one plain name, so a file cannot send saves elsewhere.
bool IsProfileFolder(const std::string& folder) {
    if (folder.empty()) return true;
    if (folder.size() > 32 || folder == "." || folder == "..") return false;
    return std::all_of(folder.begin(), folder.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_';
    });
}

bool IsDayKey(const std::string& day) {
    // YYYY-MM-DD
    if (day.size() != 10 || day[4] != '-' || day[7] != '-') return false;
    for (std::size_t i : {0, 1, 2, 3, 5, 6, 8, 9})
        if (!std::isdigit(static_cast<unsigned char>(day[i]))) return false;
    return true;
}

void ReadSound(const json& root, const char* key, SoundSetting& out,
               std::vector<std::string>& problems) {
    FieldReader fields(root, "", problems);
    const json* sound = fields.Find(key, json::value_t::object);
    if (!sound) return;
    FieldReader inner(*sound, std::string(key) + ".", problems);
    inner.Bool("on", out.on);
    inner.Int("volume", 0, 100, out.volume);
}

void ReadDays(const json& days, Profile& profile, std::vector<std::string>& problems) {
    for (const auto& [day, seconds] : days.items()) {
        if (!IsDayKey(day) || !seconds.is_number_integer() || seconds.get<double>() < 0 ||
            seconds.get<double>() > 24 * 3600) {
            problems.push_back("secondsPerDay." + day + ": not accepted");
            continue;
        }
        profile.secondsPerDay.emplace_back(day, seconds.get<std::int64_t>());
    }
    // Newest last; only the last two weeks matter.
    std::sort(profile.secondsPerDay.begin(), profile.secondsPerDay.end());
    if (profile.secondsPerDay.size() > kMaxDaysKept)
        profile.secondsPerDay.erase(profile.secondsPerDay.begin(),
                                    profile.secondsPerDay.end() - kMaxDaysKept);
}

std::optional<Profile> ReadProfile(const json& item, std::size_t index,
                                   std::vector<std::string>& problems) {
    const std::string where = "profiles." + std::to_string(index) + ".";
    if (!item.is_object()) {
        problems.push_back(where + ": not an object");
        return std::nullopt;
    }
    Profile profile;
    FieldReader fields(item, where, problems);
    fields.String("name", IsProfileName, profile.name);
    fields.String("picture", IsProfilePicture, profile.picture);
    // A profile without a usable folder cannot find its save, so it is left out altogether
    // rather than pointed at another child's file.
    const auto folder = item.find("folder");
    if (folder == item.end() || !folder->is_string() ||
        !IsProfileFolder(folder->get<std::string>())) {
        problems.push_back(where + "folder: missing or not accepted");
        return std::nullopt;
    }
    profile.folder = folder->get<std::string>();
    fields.Int64("levelsPlayed", 0, 1'000'000'000, profile.levelsPlayed);
    fields.Int64("levelsPlayedBeforeClear", 0, 1'000'000'000, profile.levelsPlayedBeforeClear);
    fields.Int("lastCategory", 0, 3, profile.lastCategory);
    if (const json* days = fields.Find("secondsPerDay", json::value_t::object))
        ReadDays(*days, profile, problems);
    return profile;
}

// A profile read without a usable picture gets the first one no other child has (as a new
// profile does), so that the file written back reads back the same, without a word.
void GivePicturesToThoseWithout(std::vector<Profile>& profiles) {
    for (Profile& profile : profiles) {
        if (!profile.picture.empty()) continue;
        const auto& pictures = ProfilePictures();
        const auto free = std::find_if(pictures.begin(), pictures.end(), [&](const auto& p) {
            return std::none_of(profiles.begin(), profiles.end(),
                                [&](const Profile& other) { return other.picture == p; });
        });
        profile.picture = free != pictures.end() ? *free : pictures.front();
    }
}

void ReadProfiles(const json& root, Settings& settings, std::vector<std::string>& problems) {
    FieldReader fields(root, "", problems);
    const json* list = fields.Find("profiles", json::value_t::array);
    if (!list) return;
    std::vector<Profile> profiles;
    for (std::size_t i = 0; i < list->size() && profiles.size() < kMaxProfiles; ++i) {
        std::optional<Profile> profile = ReadProfile((*list)[i], i, problems);
        if (!profile) continue;
        const bool folderTaken = std::any_of(profiles.begin(), profiles.end(),
                                             [&](auto& p) { return p.folder == profile->folder; });
        if (folderTaken) {
            problems.push_back("profiles." + std::to_string(i) + ".folder: already used");
            continue;
        }
        profiles.push_back(std::move(*profile));
    }
    if (list->size() > kMaxProfiles) problems.push_back("profiles: more than four");
    GivePicturesToThoseWithout(profiles);
    if (!profiles.empty()) settings.profiles = std::move(profiles);
}

void LogProblems(const std::string& path, const std::vector<std::string>& problems) {
    for (const std::string& problem : problems)
        platform::Log("Settings file " + path + ": ignored " + problem);
}

// What went wrong with the settings file, so that each trouble is told once.
struct Troubles {
    std::string unreadable;     // a file that could neither be read nor moved aside
    bool writeFailing = false;  // the last write failed
};
Troubles& SettingsFileTroubles() {
    static Troubles troubles;
    return troubles;
}

// The unreadable file is left alone until it can be moved aside (or is gone).
bool UnreadableFileGone(const std::string& path) {
    if (platform::FileExists(path) && platform::MoveFileAside(path, ".bad").empty()) return false;
    SettingsFileTroubles().unreadable.clear();
    return true;
}

// Settings started afresh still know the children whose games are in the data folder, so a
// lost settings file does not hide a child's progress.
void AddProfilesOfChildFolders(const std::string& dataFolder, Settings& settings) {
    const auto& pictures = ProfilePictures();
    for (int n = 2; n <= kMaxProfiles; ++n) {
        const std::string folder = "child" + std::to_string(n);
        if (!platform::FileExists(
                platform::JoinPath(platform::JoinPath(dataFolder, folder), "GameDataFile.bin")))
            continue;
        Profile profile;
        profile.picture = pictures[settings.profiles.size() % pictures.size()];
        profile.folder = folder;
        settings.profiles.push_back(profile);
    }
}

}  // namespace

const std::vector<std::string>& ProfilePictures() {
    static const std::vector<std::string> pictures = {"fox",    "apple",  "frog",
                                                      "banana", "cherry", "carrot"};
    return pictures;
}

Settings DefaultSettings() {
    Settings settings;
    settings.profiles.push_back(Profile{"", ProfilePictures().front(), "", 0, {}, 0, 0});
    return settings;
}

std::string SettingsToJson(const Settings& settings) {
    json profiles = json::array();
    for (const Profile& profile : settings.profiles) profiles.push_back(ProfileToJson(profile));
    const json root = {
        {"music", SoundToJson(settings.music)},      {"effects", SoundToJson(settings.effects)},
        {"voice", SoundToJson(settings.voice)},      {"language", settings.language},
        {"dailyMinutes", settings.dailyMinutes},     {"adsOff", settings.adsOff},
        {"rateAddress", settings.rateAddress},       {"profiles", profiles},
        {"currentProfile", settings.currentProfile}, {"currency", settings.currency}};
    return root.dump(2) + "\n";
}

SettingsParseResult ParseSettings(const std::string& text) {
    SettingsParseResult result{DefaultSettings(), false, {}};
    const json root = json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (root.is_discarded() || !root.is_object()) {
        result.damaged = true;
        return result;
    }
    Settings& s = result.settings;
    std::vector<std::string>& problems = result.problems;
    ReadSound(root, "music", s.music, problems);
    ReadSound(root, "effects", s.effects, problems);
    ReadSound(root, "voice", s.voice, problems);

    FieldReader fields(root, "", problems);
    fields.String("language", IsLanguageCode, s.language);
    fields.String("currency", IsCurrencyName, s.currency);
    int minutes = s.dailyMinutes;
    fields.Int("dailyMinutes", 0, 60, minutes);
    if (std::find(std::begin(kDailyMinuteChoices), std::end(kDailyMinuteChoices), minutes) ==
        std::end(kDailyMinuteChoices))
        fields.Problem("dailyMinutes", "not one of 0, 15, 30, 45, 60");
    else
        s.dailyMinutes = minutes;
    fields.Bool("adsOff", s.adsOff);
    // Stored as given; the rate link checks it before it opens anything.
    fields.String("rateAddress", HasNoControlCharacters, s.rateAddress);
    ReadProfiles(root, s, problems);
    fields.Int("currentProfile", 0, static_cast<int>(s.profiles.size()) - 1, s.currentProfile);
    return result;
}

Settings LoadSettingsFile(const std::string& path) {
    // The file as the writes handed over leave it.
    if (SaveWriter::Files().Writing(path)) SaveWriter::Files().Flush();
    if (!platform::FileExists(path)) {
        // A first start, or a file lost (moved aside at an earlier read, deleted).
        Settings settings = DefaultSettings();
        AddProfilesOfChildFolders(platform::ParentFolder(path), settings);
        return settings;
    }
    const platform::FileReadResult file = platform::ReadWholeFile(path, kMaxSettingsBytes);
    SettingsParseResult parsed;
    if (file.status == platform::FileReadResult::Status::Ok)
        parsed = ParseSettings(std::string(file.bytes.begin(), file.bytes.end()));
    if (file.status == platform::FileReadResult::Status::Ok && !parsed.damaged) {
        SettingsFileTroubles().unreadable.clear();
        LogProblems(path, parsed.problems);
        return parsed.settings;
    }
    // A file that could not be read (no permission, a pipe) or makes no sense is never written
    // over: it goes aside whole, or, when it cannot be moved, the game keeps its settings in
    // memory and leaves the file alone.
    const std::string problem = file.status == platform::FileReadResult::Status::Failed
                                    ? "not read (" + file.error + ")"
                                    : std::string("damaged");
    std::string error;
    const std::string aside = platform::MoveFileAside(path, ".bad", &error);
    if (aside.empty()) {
        SettingsFileTroubles().unreadable = path;
        platform::Log("Settings file " + problem + " and could not be moved aside (" + error +
                      "): the game will not write over it, settings are kept in memory");
    } else {
        platform::Log("Settings file " + problem +
                      ", using the defaults; the old file is kept as " + aside);
    }
    Settings settings = DefaultSettings();
    AddProfilesOfChildFolders(platform::ParentFolder(path), settings);
    return settings;
}

bool SaveSettingsFile(const std::string& path, const Settings& settings) {
    Troubles& troubles = SettingsFileTroubles();
    if (troubles.unreadable == path && !UnreadableFileGone(path)) return false;
    const std::string text = SettingsToJson(settings);
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    std::string error;
    if (platform::CreateFolders(platform::ParentFolder(path), &error) &&
        platform::WriteFileAtomically(path, {bytes, text.size()}, &error)) {
        if (troubles.writeFailing) platform::Log("Settings file written again");
        troubles.writeFailing = false;
        return true;
    }
    // A full or read-only disk fails every write until it is mended: told once.
    if (!troubles.writeFailing)
        platform::Log("Settings file not written, kept in memory: " + error);
    troubles.writeFailing = true;
    return false;
}

void ForgetSettingsFileTroubles() {
    SettingsFileTroubles() = {};
}

std::string SettingsFilePath() {
    return platform::JoinPath(platform::PersistentDataPath(), kSettingsFileName);
}

namespace {
std::optional<Settings>& LoadedSettings() {
    static std::optional<Settings> settings;
    return settings;
}

// A write asked for during a frame, done once after it (see SaveCurrentSettings).
struct WaitingWrite {
    bool waits = false;
    std::string path;
};
WaitingWrite& Waiting() {
    static WaitingWrite waiting;
    return waiting;
}

// A copy of the settings as they are now, written by the save writer, after the saves before.
void WriteWaitingSettings() {
    WaitingWrite& waiting = Waiting();
    if (!waiting.waits) return;
    waiting.waits = false;
    SaveWriter::Files().Submit(waiting.path, [path = waiting.path, settings = CurrentSettings()] {
        SaveSettingsFile(path, settings);
    });
}
}  // namespace

Settings& CurrentSettings() {
    std::optional<Settings>& loaded = LoadedSettings();
    if (!loaded) loaded = LoadSettingsFile(SettingsFilePath());
    return *loaded;
}

// During a frame the file is written once, after the frame's save, by the save writer: the
// settings as they are at the frame's end, so later changes of the same frame go in too.
bool SaveCurrentSettings() {
    platform::Engine* engine =
        platform::Engine::HasCurrent() ? &platform::Engine::Current() : nullptr;
    if (!engine || !engine->frameUnderWay()) {
        Waiting().waits = false;
        SaveWriter::Files().Flush();  // an older write of the file must not land after this one
        return SaveSettingsFile(SettingsFilePath(), CurrentSettings());
    }
    WaitingWrite& waiting = Waiting();
    waiting.path = SettingsFilePath();
    if (waiting.waits) return true;
    waiting.waits = true;
    engine->AtQuietFrameEnd(WriteWaitingSettings);
    return true;
}

void ResetCurrentSettings() {
    WriteWaitingSettings();  // a new start meets the file as the last game left it
    LoadedSettings().reset();
    ForgetSettingsFileTroubles();
}

void ForgetWaitingSettings() {
    Waiting().waits = false;
}

}  // namespace parents
