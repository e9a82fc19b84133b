#pragma once

#include <cstdint>
#include <string>
#include <vector>

// What a grown-up sets for the game, kept in a small JSON file "settings.json" beside the save
// files: the sound, the language, the money, the daily play time, the ads switch, the rate link and
// the children's profiles. Values out of range come back as their defaults, so every reader can
// take what it finds at face value.
namespace parents {

// One kind of sound (music, effects, voice): switched on or off, and how loud (0 to 100).
struct SoundSetting {
    bool on = true;
    int volume = 100;
    bool operator==(const SoundSetting&) const = default;
};

// One child. The picture names one of the profile pictures (ProfilePictures()); the folder is
// where this child's "GameDataFile.bin" lives, relative to the data folder ("" for the data
// folder itself, which is where the save of a game without profiles already is).
struct Profile {
    std::string name;
    std::string picture;
    std::string folder;
    std::int64_t levelsPlayed = 0;
    // Seconds played per day, "YYYY-MM-DD" -> seconds; the last 14 days are kept.
    std::vector<std::pair<std::string, std::int64_t>> secondsPerDay;
    // The category (1 to 3) of the level this child tapped last, so that the selection opens
    // on its list after a restart too; 0 before the first level.
    int lastCategory = 0;
    // The levels played that the last clear set aside; an undo of that clear brings them back.
    std::int64_t levelsPlayedBeforeClear = 0;
    bool operator==(const Profile&) const = default;
};

struct Settings {
    SoundSetting music;
    SoundSetting effects;
    SoundSetting voice;
    std::string language;  // a language code such as "de"; empty: the system's language
    // The money at the till: "neutral", "euro", "dollar" or "pound"; empty: the one of the
    // system's region. A setting, not progress: the save files never hold it.
    std::string currency;
    int dailyMinutes = 0;  // 0 (no limit), 15, 30, 45 or 60
    bool adsOff = false;
    std::string rateAddress;  // the store page the rate link opens; empty: the build's, if any
    std::vector<Profile> profiles;  // one to four; a fresh file holds one
    int currentProfile = 0;         // index into profiles
    bool operator==(const Settings&) const = default;
};

inline constexpr int kMaxProfiles = 4;
inline constexpr std::size_t kMaxProfileNameBytes = 40;
inline constexpr int kDailyMinuteChoices[] = {0, 15, 30, 45, 60};
inline constexpr std::size_t kMaxSettingsBytes = 64 * 1024;
inline constexpr const char* kSettingsFileName = "settings.json";

// The pictures a profile can be chosen by, in the order new profiles take them.
const std::vector<std::string>& ProfilePictures();

// The settings of a first start: everything on at full volume, no limit, one profile.
Settings DefaultSettings();

// The settings as the file holds them (pretty-printed JSON).
std::string SettingsToJson(const Settings& settings);

struct SettingsParseResult {
    Settings settings;                  // defaults where the text had nothing usable
    bool damaged = false;               // the text is not a JSON object at all
    std::vector<std::string> problems;  // fields that were ignored, and why
};
// Reads settings from the file's text. Unknown fields are ignored; a field of the wrong type or
// out of range keeps its default and is listed in problems.
SettingsParseResult ParseSettings(const std::string& text);

// Reads the settings file at path. A missing file gives the defaults quietly; a damaged one, or
// one that cannot be read, gives the defaults and a log line, and is moved aside (path + ".bad")
// so nothing is lost. Defaults taken so still offer a profile for each child folder that holds
// a save ("child2", ...), so a lost file does not hide a child's game. When it cannot
// be moved either, it is never written over (SaveSettingsFile leaves it) until it can be.
Settings LoadSettingsFile(const std::string& path);

// Writes the settings file atomically (the old or the new content, never a part), creating the
// folder if needed. False when it could not be written: logged at the first failure of a streak,
// and once more when a write works again.
bool SaveSettingsFile(const std::string& path, const Settings& settings);
// Forgets the troubles told, as a new start does (ResetCurrentSettings).
void ForgetSettingsFileTroubles();

// The path of the settings file in the persistent data folder.
std::string SettingsFilePath();

// The settings of this process: loaded from SettingsFilePath() at the first call.
Settings& CurrentSettings();
// Writes CurrentSettings() to SettingsFilePath(): at once outside a frame; during one, once
// at a frame's end by the save writer, so that several changes of a frame are one write and
// the frame does not wait for the disk (true then: it is on its way).
bool SaveCurrentSettings();
// Forgets the loaded settings (and the troubles told), so the next CurrentSettings() reads the
// file again; a write still waiting is done first, as the game does when it ends.
void ResetCurrentSettings();
// Drops a write still waiting, for a new game in the same process (the reset point).
void ForgetWaitingSettings();

}  // namespace parents
