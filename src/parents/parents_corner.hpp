#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/settings.hpp"
#include "platform/ref.hpp"
#include "platform/script.hpp"
#include "platform/sprite.hpp"
#include "platform/text_label.hpp"

// The languages the corner offers, "" (the system's) first.
namespace parents {
const std::vector<std::string>& LanguageChoices();
}

// The parents' corner, reached through the grown-up gate: how each child is doing (stars of every
// level, each level tinted by its slips per try, the slips that came most and a piece of advice,
// coins, levels played, time played this week as bars) and the settings (sound, language,
// daily play time), a child's name and picture and removing a child, clearing a child's progress
// and taking a clear back, playing as another child. Every change is written to the settings file
// at once.
class ParentsCorner : public platform::Cloneable<ParentsCorner, platform::Script> {
public:
    static constexpr int kCategories = 3;
    static constexpr int kLevels = 10;
    static constexpr int kDays = 7;

    // One level's cell in the stars grid.
    struct LevelCell {
        platform::Ref<platform::Sprite> cell;
        platform::ObjectRef empty;                 // an empty star: no stars yet
        std::array<platform::ObjectRef, 3> stars;  // the stars earned
    };
    // One kind of sound: the on/off button's icon and five loudness steps.
    struct SoundRow {
        platform::Ref<platform::Sprite> disc;
        platform::Ref<platform::Sprite> icon;
        std::vector<platform::Ref<platform::Sprite>> steps;
    };

    std::vector<platform::ObjectRef> childTabs;  // four; the picture on the tab
    std::vector<platform::Ref<platform::Sprite>> childTabDiscs;
    std::vector<platform::Ref<platform::Sprite>> childTabIcons;
    platform::ObjectRef addChild;
    platform::Ref<platform::TextLabel> childName;
    std::vector<LevelCell> levels;  // category by category, level by level
    platform::Ref<platform::TextLabel> coins;
    platform::Ref<platform::TextLabel> levelsPlayed;
    platform::Ref<platform::TextLabel> timeCaption;
    std::vector<platform::ObjectRef> timeBars;                 // six days ago first, today last
    std::vector<platform::Ref<platform::TextLabel>> timeDays;  // the weekday under each bar
    SoundRow music, effects, voice;
    platform::Ref<platform::TextLabel> language;
    std::vector<platform::Ref<platform::Sprite>> limitDiscs;  // off, 15, 30, 45, 60
    // The viewed child's own buttons: a new picture, the name, removing the child.
    platform::ObjectRef nextPicture;
    platform::Ref<platform::Sprite> nextPictureIcon;
    platform::ObjectRef removeChild;
    platform::ObjectRef removeDialog;
    platform::ObjectRef renameChild;
    platform::ObjectRef nameKeyboard;
    // The report: the three slips that came most, with their counts, and the advice.
    struct SlipLine {
        platform::ObjectRef line;
        platform::Ref<platform::TextLabel> sentence;
        platform::Ref<platform::TextLabel> count;
    };
    std::vector<SlipLine> slipLines;
    platform::Ref<platform::TextLabel> advice;
    platform::ObjectRef undoClear;
    platform::ObjectRef stepBack;  // the row that goes back one step; shown when there is one
    platform::ObjectRef rate;
    platform::ObjectRef clearDialog;
    platform::Ref<platform::TextLabel> playAsLabel;

    void Start() override;
    // Shows the settings and the viewed child's progress as they are now.
    void Refresh();
    // After the progress was replaced (a progress file loaded): the playing child, shown afresh.
    void ShowPlayingChild();
    int viewedChild() const { return viewed_; }

    const char* TypeName() const override { return "ParentsCorner"; }

protected:
    void Messages(platform::MessageTable& t) override;

private:
    void ShowChild(int index);
    void AddChild();
    void ChangeSound(parents::SoundSetting parents::Settings::*which, int volumeStep, bool toggle);
    void SetLimit(int minutes);
    void NextLanguage();
    void NextPictureOfViewedChild();
    void AskToRemove();
    void AskForName();
    void RemoveViewedChild();
    void RefreshReport();
    void AskToClear();
    void ClearViewedChild();
    void UndoClearOfViewedChild();
    void StepBackViewedChild();
    void PlayAsViewedChild();
    void OpenStorePage();
    void Changed();
    void RefreshChildren();
    void RefreshProgress();
    void RefreshTime();
    void RefreshSettings();

    int viewed_ = 0;
};
