/*
 * Draws the screen for one viewed child and turns named button messages into changes to that child
 * or to the shared settings. Messages binds each name to a handler, and the handlers that alter
 * what is shown end in Refresh, which rebuilds labels, tints and visibility from the stored data
 * instead of patching single widgets. The shared state is viewed_: the refresh methods index the
 * profiles with it unchecked, so it has to be valid before Refresh runs. ShowChild moves only
 * viewed_; PlayAsViewedChild is what hands that index to UseProfile.
 */
#include "parents/parents_corner.hpp"

#include <algorithm>
#include <cmath>

#include "core/game_data_helper.hpp"
#include "core/object_switches.hpp"
#include "language/current_language.hpp"
#include "language/language_choice.hpp"
#include "language/shipped_tables.hpp"
#include "parents/clear_progress_dialog.hpp"
#include "parents/game_settings.hpp"
#include "parents/name_keyboard.hpp"
#include "parents/play_report.hpp"
#include "parents/play_time.hpp"
#include "parents/profiles.hpp"
#include "parents/progress_clearing.hpp"
#include "parents/report_words.hpp"
#include "parents/sound_settings.hpp"
#include "parents/step_back.hpp"
#include "platform/engine.hpp"
#include "platform/text_fit.hpp"

namespace parents {
// Built on the first call and returned by reference, so NextLanguage can walk it with iterators.
// The loop skips the fallback language because it already stands second; otherwise stepping
// through the list would meet it twice.
const std::vector<std::string>& LanguageChoices() {
    // The system's, English, then every other language the game ships.
    static const std::vector<std::string> codes = [] {
        std::vector<std::string> all = {"", language::kFallbackLanguage};
        for (const std::string& code : language::ShippedLanguages())
            if (code != language::kFallbackLanguage) all.push_back(code);
        return all;
    }();
    return codes;
}
}  // namespace parents

namespace {

constexpr const char* kOnDisc = "counter/button_round";
constexpr const char* kOffDisc = "counter/button_round_red";
constexpr const char* kChoiceDisc = "counter/button_round_blue";
const platform::Color kStepOn{108, 194, 74, 255};
const platform::Color kStepOff{200, 190, 170, 255};
const platform::Color kOpenCell{255, 255, 255, 255};
const platform::Color kFewSlipsCell{150, 220, 120, 255};
const platform::Color kSomeSlipsCell{250, 210, 90, 255};
const platform::Color kManySlipsCell{240, 130, 110, 255};
const platform::Color kLockedCell{170, 168, 178, 160};
constexpr int kVolumeStep = 20;
constexpr int kLimits[] = {0, 15, 30, 45, 60};

// Whole minutes, rounded down: 119 seconds shows as 1, 59 seconds as 0.
std::string Minutes(std::int64_t seconds) {
    return language::Text("corner_minutes", static_cast<int>(seconds / 60));
}

// Category counts from zero here, and a value other than 0 or 1 gives the third list. The result
// refers into p, so the save data has to outlive it.
const std::vector<std::int32_t>& StarsOf(const GameSaveData& p, int category) {
    return category == 0   ? p.saveStarsValue1
           : category == 1 ? p.saveStarsValue2
                           : p.saveStarsValue3;
}

std::int32_t UnlockedOf(const GameSaveData& p, int category) {
    return category == 0 ? p.unlockLevel1 : category == 1 ? p.unlockLevel2 : p.unlockLevel3;
}

// Each language by its own name, so a parent finds theirs whatever the game shows now; the
// system's choice ("") says which language it comes to. A language asked for at the start (the
// command line's, the page's address) outranks the choice, and the row names the one in use.
std::string ChosenLanguageName(const std::string& code) {
    const std::string& inUse = language::CurrentCode();
    const std::string name = language::LanguageName(inUse);
    const bool systemsChoiceInUse = code.empty() && language::SystemLanguage() == inUse;
    return systemsChoiceInUse ? language::Text("corner_language_auto", {{"name", name}}) : name;
}

// Few, Some or Many slips win over the lock: a level with such a tally keeps its slip colour even
// when open is false. The open and locked tints serve the remaining case.
platform::Color CellTint(bool open, const parents::LevelTally& tally) {
    switch (parents::SlipLevelOf(tally)) {
        case parents::SlipLevel::Few:
            return kFewSlipsCell;
        case parents::SlipLevel::Some:
            return kSomeSlipsCell;
        case parents::SlipLevel::Many:
            return kManySlipsCell;
        default:
            return open ? kOpenCell : kLockedCell;
    }
}

}  // namespace

void ParentsCorner::Start() {
    // The playing child's progress as the file holds it now.
    GameDataHelper::LoadProgress();
    viewed_ = parents::CurrentProfileIndex();
    Refresh();
}

void ParentsCorner::ShowPlayingChild() {
    viewed_ = parents::CurrentProfileIndex();
    Refresh();
}

// RefreshProgress and RefreshReport share the cells in levels: the first sets the stars, the
// second the tint, so a change to the progress needs both.
void ParentsCorner::Refresh() {
    RefreshChildren();
    RefreshProgress();
    RefreshReport();
    RefreshTime();
    RefreshSettings();
}

void ParentsCorner::RefreshChildren() {
    const auto& profiles = parents::CurrentSettings().profiles;
    // The tabs set the loop's length; icons and discs are separate lists that may be shorter or
    // hold empty references, hence the checks on each.
    for (std::size_t i = 0; i < childTabs.size(); ++i) {
        const bool there = i < profiles.size();
        switches::SetShown(childTabs[i], there);
        if (!there || !childTabs[i]) continue;
        if (i < childTabIcons.size() && childTabIcons[i])
            childTabIcons[i]->picture = parents::ProfileArt(profiles[i]);
        if (i < childTabDiscs.size() && childTabDiscs[i])
            childTabDiscs[i]->picture = static_cast<int>(i) == viewed_ ? kOnDisc : kChoiceDisc;
    }
    switches::SetShown(addChild, profiles.size() < static_cast<std::size_t>(parents::kMaxProfiles));
    const std::string name = parents::ProfileName(profiles[viewed_]);
    switches::ShowText(childName, name);
    if (playAsLabel) {
        const char* key =
            viewed_ == parents::CurrentProfileIndex() ? "corner_plays_now" : "corner_play_as";
        // The sentence is passed as a function of the name, together with the box size, so the fit
        // concerns the whole translated sentence and not the name alone.
        playAsLabel->SetText(platform::NameInWordsToFit(
            [key](const std::string& n) {
                return language::Text(key, {{"name", n}});
            },
            name, playAsLabel->boxWidth, playAsLabel->fullHeight()));
    }
}

void ParentsCorner::RefreshProgress() {
    const GameSaveData progress = parents::ProgressOf(viewed_);
    for (int c = 0; c < kCategories; ++c) {
        const auto& stars = StarsOf(progress, c);
        for (int l = 0; l < kLevels; ++l) {
            // The cells lie in one flat list, ten to a category: category 1, level 4, both from
            // zero, is index 14.
            const std::size_t index = static_cast<std::size_t>(c * kLevels + l);
            if (index >= levels.size()) return;
            LevelCell& cell = levels[index];
            // A level without a saved entry has no stars, and a saved number outside 0 to 3 is
            // clamped to match the three star objects.
            const int earned = l < static_cast<int>(stars.size()) ? std::clamp(stars[l], 0, 3) : 0;
            switches::SetShown(cell.empty, earned == 0);
            for (int s = 0; s < 3; ++s) {
                switches::SetShown(cell.stars[s], s < earned);
                if (s < earned && cell.stars[s]) {
                    // Centres the earned stars around x = 0, 0.2 apart: one star sits at 0, two at
                    // -0.1 and 0.1, three at -0.2, 0 and 0.2.
                    const float x = (static_cast<float>(s) - (earned - 1) / 2.f) * 0.2f;
                    platform::Vec3 at = cell.stars[s]->localPosition();
                    cell.stars[s]->SetLocalPosition({x, at.y, at.z});
                }
            }
        }
    }
    switches::ShowText(coins, language::Text("corner_coins", progress.UserValue));
    const std::int64_t played = parents::CurrentSettings().profiles[viewed_].levelsPlayed;
    switches::ShowText(levelsPlayed,
                       language::Text("corner_levels_played", static_cast<int>(played)));
}

void ParentsCorner::RefreshTime() {
    const parents::Profile& profile = parents::CurrentSettings().profiles[viewed_];
    // Read once, so the bars, the weekday names and today's minutes agree even if midnight passes
    // during the refresh.
    const std::string today = parents::Today();
    // Bars are a share of this value: with a longest day of 3600 seconds, 1800 seconds gives
    // height 0.5, while in a week with no day over half an hour 900 seconds does. The starting
    // value also keeps the divisor above zero.
    std::int64_t most = 30 * 60;  // the bars' top: half an hour, or the longest day
    for (int back = 0; back < kDays; ++back)
        most = std::max(most, parents::SecondsOn(profile, parents::DaysBefore(today, back)));
    for (int i = 0; i < static_cast<int>(timeBars.size()) && i < kDays; ++i) {
        // Bar 0 looks 6 days back and bar 6 looks 0 days back; the weekday label below uses the
        // same sum and has to stay in step with it.
        const std::int64_t seconds =
            parents::SecondsOn(profile, parents::DaysBefore(today, kDays - 1 - i));
        // A sliver even for a day without play, so every day has its place.
        const float height =
            std::max(0.04f, static_cast<float>(seconds) / static_cast<float>(most));
        if (timeBars[i]) timeBars[i]->SetLocalScale({1, height, 1});
        if (i < static_cast<int>(timeDays.size()))
            switches::ShowText(timeDays[i],
                               parents::WeekdayName(parents::DaysBefore(today, kDays - 1 - i)));
    }
    switches::ShowText(
        timeCaption,
        language::Text("corner_time", {{"today", Minutes(parents::SecondsOn(profile, today))},
                                       {"week", Minutes(parents::SecondsThisWeek(profile))}}));
}

void ParentsCorner::RefreshSettings() {
    const parents::Settings& s = parents::CurrentSettings();
    const auto showSound = [](SoundRow& row, const parents::SoundSetting& sound) {
        if (row.disc) row.disc->picture = sound.on ? kOnDisc : kOffDisc;
        if (row.icon)
            row.icon->picture = sound.on ? "counter/icon_sound_on" : "counter/icon_sound_off";
        // Step i lights from a volume of (i + 1) * 20: at 50 the first two are lit (20 and 40) and
        // the third (60) is not. With the sound off none is lit, though the volume itself is kept.
        for (std::size_t i = 0; i < row.steps.size(); ++i)
            if (row.steps[i])
                row.steps[i]->tint =
                    sound.on && sound.volume >= static_cast<int>(i + 1) * kVolumeStep ? kStepOn
                                                                                      : kStepOff;
    };
    showSound(music, s.music);
    showSound(effects, s.effects);
    showSound(voice, s.voice);
    switches::ShowText(language, ChosenLanguageName(s.language));
    // Discs and kLimits are paired by position. A stored number of minutes that is not in the
    // table leaves every disc in the choice colour.
    for (std::size_t i = 0; i < limitDiscs.size() && i < std::size(kLimits); ++i)
        if (limitDiscs[i])
            limitDiscs[i]->picture = s.dailyMinutes == kLimits[i] ? kOnDisc : kChoiceDisc;
    switches::SetShown(undoClear, parents::CanUndoClear(viewed_));
    switches::SetShown(stepBack, parents::CanStepBack(viewed_));
    switches::SetShown(rate, !GameSettings::StoreAddress().empty());
}

// Handlers that edit CurrentSettings themselves come through here to have it saved; those that
// leave the change to a profile or progress function go straight to Refresh.
void ParentsCorner::Changed() {
    parents::SaveCurrentSettings();
    Refresh();
}

void ParentsCorner::ShowChild(int index) {
    // Messages registers a ShowChild name for every possible slot, so an index may have no profile
    // behind it; it is dropped and the view stays.
    if (index < 0 || index >= static_cast<int>(parents::CurrentSettings().profiles.size())) return;
    viewed_ = index;
    Refresh();
}

void ParentsCorner::AddChild() {
    // An empty result means no child was added, and the view stays where it was.
    if (std::optional<int> added = parents::AddProfile()) viewed_ = *added;
    Refresh();
}

// The pointer to member lets one routine serve music, effects and voice. A button passes either
// toggle or a volume step; a step of 0 leaves the volume alone.
void ParentsCorner::ChangeSound(parents::SoundSetting parents::Settings::*which, int volumeStep,
                                bool toggle) {
    parents::SoundSetting& sound = parents::CurrentSettings().*which;
    if (toggle) sound.on = !sound.on;
    if (volumeStep != 0) {
        // A step also decides on or off: softer from 20 gives 0 and turns the sound off, louder on
        // a silenced sound at 40 gives 60 and turns it on. The clamp makes 90 + 20 come to 100.
        sound.volume = std::clamp(sound.volume + volumeStep, 0, 100);
        sound.on = sound.volume > 0;
    }
    parents::ApplySoundSettings(engine(), which == &parents::Settings::music);
    Changed();
}

void ParentsCorner::SetLimit(int minutes) {
    parents::CurrentSettings().dailyMinutes = minutes;
    Changed();
}

// Steps through LanguageChoices and wraps round: the last code, or a stored code that is not in
// the list, leads back to the first entry. The local reference writes straight into the settings,
// which Changed then saves.
void ParentsCorner::NextLanguage() {
    const auto& codes = parents::LanguageChoices();
    std::string& language = parents::CurrentSettings().language;
    auto it = std::find(codes.begin(), codes.end(), language);
    language = (it == codes.end() || it + 1 == codes.end()) ? codes.front() : *(it + 1);
    // Has to come before Changed, whose redraw takes its texts and the language's name from the
    // language in use.
    language::ChangeChoice(language);
    Changed();
}

void ParentsCorner::NextPictureOfViewedChild() {
    parents::NextFreePicture(viewed_);
    Refresh();
}

// Removing and clearing use the same dialog type on two objects. Asking changes nothing here; the
// removal itself waits for the RemoveViewedChild message.
void ParentsCorner::AskToRemove() {
    if (!removeDialog) return;
    if (auto* dialog = removeDialog->Get<ClearProgressDialog>()) dialog->Ask(viewed_);
}

// The keyboard renames the profile itself when the name is kept, so the NameChanged message has
// only to redraw.
void ParentsCorner::AskForName() {
    if (!nameKeyboard) return;
    if (auto* keyboard = nameKeyboard->Get<NameKeyboard>()) keyboard->Open(viewed_);
}

void ParentsCorner::RemoveViewedChild() {
    // Moving back one keeps the index inside the shortened list when the last child goes: removing
    // child 2 shows child 1, while removing child 0 stays at 0. If nothing was removed, the view
    // does not move.
    if (parents::RemoveProfile(viewed_)) viewed_ = std::max(0, viewed_ - 1);
    Refresh();
}

void ParentsCorner::RefreshReport() {
    const parents::Profile& profile = parents::CurrentSettings().profiles[viewed_];
    const parents::PlayReport report = parents::LoadReport(profile);
    const GameSaveData progress = parents::ProgressOf(viewed_);
    for (int c = 0; c < kCategories; ++c)
        for (int l = 0; l < kLevels; ++l) {
            const std::size_t index = static_cast<std::size_t>(c * kLevels + l);
            if (index >= levels.size() || !levels[index].cell) continue;
            // A category is open once the one before it was finished; within it, the levels so
            // far. A level played shows its slips per try.
            const bool open = c < progress.LockMainButtons && l < UnlockedOf(progress, c);
            // The grid counts from zero and the report from one, so the first cell looks up
            // category 1, level 1.
            levels[index].cell->tint = CellTint(open, parents::TallyOf(report, c + 1, l + 1));
        }
    // Counts filled lines, not slips read: a slip without a sentence is passed over and the next
    // one takes its line. LoadReport delivers the slips most frequent first, so the lines need no
    // sorting here.
    std::size_t shown = 0;
    for (const parents::SlipTally& slip : report.slips) {
        if (shown >= slipLines.size()) break;
        const std::string sentence = parents::SlipSentence(slip.what);
        if (sentence.empty()) continue;
        SlipLine& line = slipLines[shown++];
        switches::SetShown(line.line, true);
        switches::ShowText(line.sentence, sentence);
        switches::ShowText(line.count,
                           language::Text("report_times", static_cast<int>(slip.count)));
    }
    // Hides lines still showing from a longer report: with two sentences and three lines, the
    // third goes.
    for (; shown < slipLines.size(); ++shown) switches::SetShown(slipLines[shown].line, false);
    switches::ShowText(advice, parents::AdviceFor(report));
    // The last remaining child gets no remove button, as this screen needs a profile to view.
    const bool several = parents::CurrentSettings().profiles.size() > 1;
    switches::SetShown(removeChild, several);
    switches::SetShown(nextPicture, parents::AnotherPictureIsFree());
    if (nextPictureIcon) nextPictureIcon->picture = parents::ProfileArt(profile);
}

void ParentsCorner::AskToClear() {
    if (!clearDialog) return;
    if (auto* dialog = clearDialog->Get<ClearProgressDialog>()) dialog->Ask(viewed_);
}

// The redraw asks CanUndoClear again, so the undo button follows the new state without separate
// handling.
void ParentsCorner::ClearViewedChild() {
    parents::ClearProgress(viewed_);
    Refresh();
}

void ParentsCorner::UndoClearOfViewedChild() {
    parents::UndoClear(viewed_);
    Refresh();
}

void ParentsCorner::StepBackViewedChild() {
    parents::StepBack(viewed_);
    Refresh();
}

void ParentsCorner::PlayAsViewedChild() {
    // The profile is switched before the scene is loaded, so the menu starts with this child.
    parents::UseProfile(viewed_);
    engine().LoadScene("Menu");
}

void ParentsCorner::OpenStorePage() {
    const std::string address = GameSettings::StoreAddress();
    if (!address.empty()) engine().services().OpenUrl(address);
}

void ParentsCorner::Messages(platform::MessageTable& t) {
    using parents::Settings;
    for (int i = 0; i < parents::kMaxProfiles; ++i)
        t.On("ShowChild" + std::to_string(i), [this, i] { ShowChild(i); });
    t.On("AddChild", [this] { AddChild(); });
    const std::pair<const char*, parents::SoundSetting Settings::*> sounds[] = {
        {"Music", &Settings::music}, {"Effects", &Settings::effects}, {"Voice", &Settings::voice}};
    for (const auto& [name, which] : sounds) {
        // Lambdas cannot capture a structured binding before C++20, so the member pointer is
        // copied to a plain variable. It is captured by value because the handlers outlive this
        // loop.
        auto member = which;
        t.On(std::string(name) + "OnOff", [this, member] { ChangeSound(member, 0, true); });
        t.On(std::string(name) + "Louder",
             [this, member] { ChangeSound(member, kVolumeStep, false); });
        t.On(std::string(name) + "Softer",
             [this, member] { ChangeSound(member, -kVolumeStep, false); });
    }
    // The same table decides the lit disc in RefreshSettings, so a value added there needs a disc
    // at the same position.
    for (int minutes : kLimits)
        t.On("Limit" + std::to_string(minutes), [this, minutes] { SetLimit(minutes); });
    t.On("NextLanguage", [this] { NextLanguage(); });
    t.On("NextPicture", [this] { NextPictureOfViewedChild(); });
    t.On("AskToRemoveChild", [this] { AskToRemove(); });
    t.On("RemoveViewedChild", [this] { RemoveViewedChild(); });
    t.On("AskForName", [this] { AskForName(); });
    t.On("NameChanged", [this] { Refresh(); });
    t.On("AskToClearChild", [this] { AskToClear(); });
    t.On("ClearViewedChild", [this] { ClearViewedChild(); });
    t.On("UndoClear", [this] { UndoClearOfViewedChild(); });
    t.On("StepBack", [this] { StepBackViewedChild(); });
    t.On("PlayAsViewedChild", [this] { PlayAsViewedChild(); });
    t.On("OpenStorePage", [this] { OpenStorePage(); });
    t.On("BackToMenu", [this] { engine().LoadScene("Menu"); });
}
