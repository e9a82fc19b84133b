/*
 * Lays out the "ParentsCorner" scene: a camera, a background and two plates, the left one for the
 * viewed child's progress and the right one for settings and actions. BuildParentsCorner first
 * creates the object carrying the ParentsCorner script, then passes it through the Build
 * functions, which create pictures, labels and buttons and store refs to the parts the script
 * works with. Control comes back as message strings: a button is bound to a receiving object and a
 * message, mostly the corner, but the currency row and the name keyboard receive their own. Labels
 * whose text depends on the child or on a setting are created empty. Positions are scene
 * coordinates even for nested objects, so a child repeats its parent's position instead of giving
 * an offset.
 */
#include "scenes/parents_corner_scene.hpp"

#include <string>

#include "language/current_language.hpp"
#include "parents/currency_row.hpp"
#include "parents/name_keyboard.hpp"
#include "parents/parents_corner.hpp"
#include "platform/camera.hpp"
#include "platform/sprite.hpp"
#include "scenes/clear_progress_dialog_builder.hpp"
#include "scenes/progress_carry_row_builder.hpp"
#include "scenes/round_button.hpp"
#include "scenes/scene_pieces.hpp"
#include "scenes/voice_kept_note_builder.hpp"

using platform::GameObject;
using platform::Scene;
using platform::Vec2;

namespace {

// The plates are 8.5 by 8.9 and centred at plus and minus kPlateX, so they cover x from -8.7 to
// -0.2 and from 0.2 to 8.7, and y from -4.95 to 3.95. The fixed coordinates below are chosen to
// fall inside these spans; moving a plate does not move its contents.
constexpr float kPlateX = 4.45f;
constexpr float kPlateY = -0.5f;
const platform::Color kBrown{92, 52, 24, 255};
const platform::Color kTodayBar{245, 154, 35, 255};
const platform::Color kDayBar{92, 160, 220, 255};

// Creates brown text at sorting order 12, above the plates at 10. The object is returned rather
// than the label, so that callers can pass it on to FitIn and take the label's ref from the
// result. With Left or Right alignment, at is the edge the text starts from or ends at, and the
// widths given to FitIn are counted from there.
GameObject& Caption(Scene& s, GameObject& parent, std::string name, std::string text, Vec2 at,
                    float height, platform::TextAlign align) {
    GameObject& object =
        pieces::Text(s, &parent, std::move(name), std::move(text), at, height, 12, kBrown);
    object.Get<platform::TextLabel>()->align = align;
    return object;
}

// A round button sending message to the corner's script.
GameObject& Button(Scene& s, GameObject& parent, GameObject& corner, std::string name,
                   std::string message, Vec2 at, RoundButtonLook look) {
    // The receiver need not be the ParentsCorner object: BuildCurrencyRow passes its own row as
    // corner, and the message then goes to that row.
    GameObject& button = pieces::Place(s, &parent, std::move(name), at);
    return MakeCanvasRoundButton(button, corner, std::move(message), look);
}

// The children's tabs sit in a row right of the home button, 2 mm apart; the name of the child
// shown is the left plate's heading above them.
constexpr float kFirstTabX = -6.6f;
// Distance between disc centres. The discs are 1.15 across, which leaves 0.2 between neighbours; a
// larger tab size needs a larger step.
constexpr float kTabStep = 1.35f;
constexpr float kTabY = 3.15f;

// Builds a tab for each possible profile slot, not for each existing child, so the script has to
// decide which ones show. Slot i ties everything together: the object "ChildTab2" sends
// "ShowChild2" and stands at x = -6.6 + 2 * 1.35 = -3.9.
void BuildChildTabs(Scene& s, GameObject& plate, GameObject& corner, ParentsCorner& script) {
    for (int i = 0; i < parents::kMaxProfiles; ++i) {
        GameObject& tab =
            Button(s, plate, corner, "ChildTab" + std::to_string(i),
                   "ShowChild" + std::to_string(i), {kFirstTabX + i * kTabStep, kTabY},
                   {.disc = "counter/button_round_blue",
                    .icon = "profiles/fox",
                    .size = 1.15f,
                    .sortingOrder = 12});
        // The three lists are filled in step, so index i means the same child slot in childTabs,
        // childTabDiscs and childTabIcons. Keep the pushes together.
        script.childTabs.push_back(tab.ref());
        script.childTabDiscs.push_back(tab.GetRef<platform::Sprite>());
        // Relies on the icon being the button's first child, which holds for a look with an icon
        // and no symbol. The fox is the picture the tab is built with; the ref lets the script put
        // another in its place.
        script.childTabIcons.push_back(tab.children().front()->GetRef<platform::Sprite>());
        // The picture fills most of the disc: it is the child's sign.
        tab.children().front()->SetLocalScale({1.4f, 1.4f, 1});
    }
    // Stands one step past the last slot, where a tab with index kMaxProfiles would be, so it
    // moves along by itself if the number of slots changes.
    GameObject& add =
        Button(s, plate, corner, "AddChild", "AddChild",
               {kFirstTabX + parents::kMaxProfiles * kTabStep, kTabY},
               {.disc = "counter/button_round", .symbol = "+", .size = 1.0f, .sortingOrder = 12});
    script.addChild = add.ref();
    // Between the home button and the title.
    script.childName = pieces::FitIn(Caption(s, plate, "ChildName", "", {-4.9f, 4.3f}, 0.45f,
                                             platform::TextAlign::Center),
                                     4.2f)
                           .GetRef<platform::TextLabel>();
}

// Three rows of ten cells, one per level, each with the stars it earned.
void BuildStarsGrid(Scene& s, GameObject& plate, ParentsCorner& script) {
    for (int c = 0; c < ParentsCorner::kCategories; ++c) {
        // Rows run downwards from 1.75 in steps of 0.85, so the third is at 0.05. Object and
        // picture names count categories and levels from 1, while the loops count from 0.
        const float y = 1.75f - c * 0.85f;
        pieces::Picture(s, &plate, "CategoryIcon" + std::to_string(c),
                        "menu/category_" + std::to_string(c + 1), {-8.0f, y}, {0.75f, 0.75f}, 12);
        for (int l = 0; l < ParentsCorner::kLevels; ++l) {
            // Cells are 0.64 wide at a step of 0.7. The tenth is centred at -7.25 + 9 * 0.7 =
            // -0.95 and ends at -0.63, still inside the left plate.
            const Vec2 at{-7.25f + l * 0.7f, y};
            GameObject& cell = pieces::Picture(
                s, &plate, "Level" + std::to_string(c + 1) + "_" + std::to_string(l + 1),
                "counter/key", at, {0.64f, 0.64f}, 12);
            ParentsCorner::LevelCell entry;
            entry.cell = cell.GetRef<platform::Sprite>();
            // The empty star and the full ones are children of the cell, so they follow it when it
            // is hidden or scaled.
            entry.empty =
                pieces::Picture(s, &cell, "none", "counter/star_empty", at, {0.34f, 0.34f}, 13)
                    .ref();
            // All three full stars are created on the cell's centre, at order 14 in front of the
            // empty star's 13. Nothing here spreads them out or picks how many show; the refs in
            // entry.stars are there for that.
            for (int star = 0; star < 3; ++star)
                entry.stars[star] = pieces::Picture(s, &cell, "star" + std::to_string(star),
                                                    "counter/star_full", at, {0.26f, 0.26f}, 14)
                                        .ref();
            // The list is flat, one category after another: level l of category c is at c *
            // kLevels + l, so with ten levels the fifth level of the second category is at 1 * 10
            // + 4 = 14. Swapping the loops would change that order.
            script.levels.push_back(entry);
        }
    }
}

void BuildCounts(Scene& s, GameObject& plate, ParentsCorner& script) {
    pieces::Picture(s, &plate, "CoinsIcon", "counter/icon_coin", {-7.9f, -0.9f}, {0.7f, 0.7f}, 12);
    // The number starts at -7.4 and may be 2.35 wide, so it ends at -5.05 at the latest, just
    // short of the levels' icon, whose left edge is at -5.0.
    script.coins = pieces::FitIn(Caption(s, plate, "Coins", "", {-7.4f, -0.9f}, 0.42f,
                                         platform::TextAlign::Left),
                                 2.35f)  // up to the levels' sign
                       .GetRef<platform::TextLabel>();
    pieces::Picture(s, &plate, "LevelsPlayedIcon", "menu/level_button", {-4.65f, -0.9f},
                    {0.7f, 0.7f}, 12);
    Caption(s, plate, "LevelsPlayedMark", "✓", {-4.65f, -0.87f}, 0.34f,
            platform::TextAlign::Center);
    // Starting at -4.15 with at most 3.55, this ends at -0.6, inside the plate's right edge at
    // -0.2.
    script.levelsPlayed = pieces::FitIn(Caption(s, plate, "LevelsPlayed", "", {-4.15f, -0.9f},
                                                0.42f, platform::TextAlign::Left),
                                        3.55f)
                              .GetRef<platform::TextLabel>();
}

// The slips that came most, each with a small sign and how often, and one piece of advice.
void BuildReport(Scene& s, GameObject& plate, ParentsCorner& script) {
    for (int i = 0; i < 3; ++i) {
        const float y = -1.4f - i * 0.4f;
        // The line object has no picture of its own; it groups sign, sentence and count so that a
        // single ref can hide the row when there are fewer than three slips to show.
        GameObject& line = pieces::Place(s, &plate, "SlipLine" + std::to_string(i), {-7.9f, y});
        pieces::Picture(s, &line, "sign", "extra/dim", {-7.9f, y}, {0.22f, 0.22f}, 12)
            .Get<platform::Sprite>()
            ->tint = {240, 130, 110, 255};
        ParentsCorner::SlipLine entry;
        entry.line = line.ref();
        // The sentence grows right from -7.65 to at most -2.55, and the count grows left from
        // -0.75 to at most -2.35, so 0.2 stays free between them even when both are at full width.
        entry.sentence = pieces::FitIn(Caption(s, line, "SlipSentence" + std::to_string(i), "",
                                               {-7.65f, y}, 0.26f, platform::TextAlign::Left),
                                       5.1f)
                             .GetRef<platform::TextLabel>();
        entry.count = pieces::FitIn(Caption(s, line, "SlipCount" + std::to_string(i), "",
                                            {-0.75f, y}, 0.26f, platform::TextAlign::Right),
                                    1.6f)
                          .GetRef<platform::TextLabel>();
        script.slipLines.push_back(entry);
    }
    // Centred on the left plate (x = -4.45) rather than aligned with the slip lines, and limited
    // to 7.6 so that it stays within the plate's sides.
    script.advice = pieces::FitIn(Caption(s, plate, "Advice", "", {-4.45f, -2.7f}, 0.28f,
                                          platform::TextAlign::Center),
                                  7.6f)
                        .GetRef<platform::TextLabel>();
    script.advice->bold = true;
}

// Seven bars, one per day, today's on the right and in orange; they grow from their foot.
void BuildTimeChart(Scene& s, GameObject& plate, ParentsCorner& script) {
    script.timeCaption = pieces::FitIn(Caption(s, plate, "TimeCaption", "", {-4.45f, -3.15f}, 0.26f,
                                               platform::TextAlign::Center),
                                       7.4f)
                             .GetRef<platform::TextLabel>();
    // The foot is the line the bars stand on and kTop is the height of a bar at scale 1. The
    // highest point of a full bar is therefore -4.05 + 0.6 = -3.45, below the caption at -3.15.
    constexpr float kFoot = -4.05f;
    constexpr float kTop = 0.6f;  // below the report and the step back row
    for (int d = 0; d < ParentsCorner::kDays; ++d) {
        const float x = -7.45f + d * 1.0f;
        // The bar itself is an empty object on the foot line, and the visible body hangs half its
        // height above it. Scaling the bar vertically therefore keeps the lower edge in place: at
        // 0.5 the body reaches from the foot to 0.3 above it. Scaling the body instead would
        // shrink it towards its middle, which is why timeBars stores the bar.
        GameObject& bar = pieces::Place(s, &plate, "TimeBar" + std::to_string(d), {x, kFoot});
        GameObject& body =
            pieces::Picture(s, &bar, "body", "extra/dim", {x, kFoot + kTop / 2}, {0.62f, kTop}, 12);
        // The last index is today, so timeBars and timeDays run from the oldest day to the newest,
        // and the script must fill them in that order.
        body.Get<platform::Sprite>()->tint = d == ParentsCorner::kDays - 1 ? kTodayBar : kDayBar;
        script.timeBars.push_back(bar.ref());
        GameObject& day =
            pieces::FitIn(Caption(s, plate, "TimeDay" + std::to_string(d), "", {x, kFoot - 0.3f},
                                  0.22f, platform::TextAlign::Center),
                          0.95f);  // under its bar
        script.timeDays.push_back(day.GetRef<platform::TextLabel>());
    }
    // The line is 0.06 thick and centred 0.03 below the foot, so its upper edge touches the bars'
    // lower edge.
    pieces::Picture(s, &plate, "TimeBase", "extra/dim", {-4.45f, kFoot - 0.03f}, {7.4f, 0.06f}, 13)
        .Get<platform::Sprite>()
        ->tint = kBrown;
}

// Builds one sound setting: title, on/off button, softer, five level steps, louder. kind is the
// prefix of both object names and messages, so "Music" yields "MusicOnOff", "MusicSofter" and
// "MusicLouder"; changing it changes the messages the corner receives. The parts that show the
// current state go into row, which the caller picks from the script.
void BuildSoundRow(Scene& s, GameObject& plate, GameObject& corner, const std::string& kind,
                   const std::string& title, float y, ParentsCorner::SoundRow& row) {
    pieces::FitIn(
        Caption(s, plate, kind + "Title", title, {0.85f, y}, 0.36f, platform::TextAlign::Left),
        2.5f);
    GameObject& toggle = Button(s, plate, corner, kind + "OnOff", kind + "OnOff", {3.9f, y},
                                {.disc = "counter/button_round",
                                 .icon = "counter/icon_sound_on",
                                 .size = 0.95f,
                                 .sortingOrder = 12});
    row.disc = toggle.GetRef<platform::Sprite>();
    row.icon = toggle.children().front()->GetRef<platform::Sprite>();
    Button(s, plate, corner, kind + "Softer", kind + "Softer", {5.05f, y},
           {.disc = "counter/button_round_blue", .symbol = "−", .size = 0.9f, .sortingOrder = 12});
    // The steps rise like a staircase, with heights from 0.2 to 0.68. Adding half the height to y
    // - 0.35 gives them a common lower edge, and row.steps holds them from lowest to highest.
    for (int i = 0; i < 5; ++i) {
        const float height = 0.2f + i * 0.12f;
        GameObject& step =
            pieces::Picture(s, &plate, kind + "Step" + std::to_string(i), "extra/dim",
                            {5.85f + i * 0.3f, y - 0.35f + height / 2}, {0.2f, height}, 12);
        row.steps.push_back(step.GetRef<platform::Sprite>());
    }
    Button(s, plate, corner, kind + "Louder", kind + "Louder", {7.85f, y},
           {.disc = "counter/button_round_blue", .symbol = "+", .size = 0.9f, .sortingOrder = 12});
}

// The viewed child's own buttons, left of the money in the row under the play time: the child's
// picture (a tap gives the next free one), the name ("Aa", the letter keyboard), and removing the
// child from the game (asked first, naming the child).
void BuildChildRow(Scene& s, GameObject& plate, GameObject& corner, ParentsCorner& script) {
    // Same height as the row in BuildCurrencyRow, which continues to the right from 5.15; change
    // both together. The three buttons here are centred at 1.35, 2.5 and 3.65, leaving 0.2 between
    // discs of 0.95.
    constexpr float y = -2.58f;
    GameObject& picture = Button(s, plate, corner, "NextPicture", "NextPicture", {1.35f, y},
                                 {.disc = "counter/button_round_blue",
                                  .icon = "profiles/fox",
                                  .size = 0.95f,
                                  .sortingOrder = 12});
    picture.children().front()->SetLocalScale({1.4f, 1.4f, 1});
    script.nextPicture = picture.ref();
    script.nextPictureIcon = picture.children().front()->GetRef<platform::Sprite>();
    // This message opens the question and removes nothing itself. The "RemoveViewedChild" message
    // is given to the dialog created at the end of BuildParentsCorner.
    script.removeChild =
        Button(
            s, plate, corner, "RemoveChild", "AskToRemoveChild", {3.65f, y},
            {.disc = "counter/button_round_red", .symbol = "✕", .size = 0.95f, .sortingOrder = 12})
            .ref();
    script.renameChild = Button(s, plate, corner, "RenameChild", "AskForName", {2.5f, y},
                                {.disc = "counter/button_round_blue",
                                 .symbol = "Aa",
                                 .size = 0.95f,
                                 .sortingOrder = 12})
                             .ref();
}

// The letter keyboard a grown-up names a child with: three rows of letters, then the space and
// the key that takes a letter back, the tick and the cross. Keys are 12 mm, 2.3 mm apart.
void BuildNameKeyboard(Scene& s, GameObject& corner, ParentsCorner& script) {
    // Base sorting order of the dialog: tap blocker at 70, plate at 71, typed text at 72, keys at
    // 73. The scene's pieces placed in this file go up to 20, so the keyboard covers them.
    constexpr int kOrder = 70;
    constexpr float kKey = 1.0f;
    constexpr float kStep = 1.2f;
    GameObject& dialog = s.Create("NameKeyboard");
    // Keys send their messages to the dialog, where this component sits, not to the corner. The
    // corner is known to the keyboard only as target, together with the "NameChanged" message
    // meant for it.
    auto& keyboard = dialog.Add<NameKeyboard>();
    keyboard.target = corner.ref();
    keyboard.message = "NameChanged";
    pieces::TapBlocker(s, dialog, kOrder);
    GameObject& plate = pieces::Picture(s, &dialog, "NamePlate", "menu/exit_dialog", {0, 0},
                                        {13.6f, 8.6f}, kOrder + 1);
    keyboard.typed = pieces::FitIn(pieces::Text(s, &plate, "TypedName", "", {0, 2.75f}, 0.5f,
                                                kOrder + 2, {255, 255, 255, 255}),
                                   11.0f)
                         .GetRef<platform::TextLabel>();
    // Shared look of the plain keys. It has neither symbol nor icon; each key copies it and sets
    // one of the two.
    const RoundButtonLook key{
        .disc = "counter/button_round_blue", .size = kKey, .sortingOrder = kOrder + 3};
    const auto place = [&](const std::string& name, const std::string& message, Vec2 at,
                           RoundButtonLook look) {
        GameObject& button = pieces::Place(s, &plate, name, at);
        MakeCanvasRoundButton(button, dialog, message, look);
    };
    // The counts must add up to 26, because letter runs on across the rows: 10 gives A to J, 9
    // gives K to S and 7 gives T to Z. A larger sum would run past Z.
    const int perRow[] = {10, 9, 7};
    int letter = 0;
    for (int row = 0; row < 3; ++row)
        for (int i = 0; i < perRow[row]; ++i, ++letter) {
            // Counts on from 'A', which works because the capital letters are consecutive in
            // ASCII. The same letter forms the symbol, the object name and the message, as in
            // "LetterB".
            const std::string l(1, static_cast<char>('A' + letter));
            // Centres each row on x = 0 whatever its length: ten keys run from -4.5 * 1.2 = -5.4
            // to 5.4, seven from -3.6 to 3.6.
            const float x = (static_cast<float>(i) - (perRow[row] - 1) / 2.f) * kStep;
            RoundButtonLook look = key;
            look.symbol = l;
            place("Letter" + l, "Letter" + l, {x, 1.05f - row * kStep}, look);
        }
    // One row below the letters, at -2.65. The extra 0.1 makes up for the tick and cross being 1.2
    // across instead of 1.0, so the gap to the last letter row stays 0.2.
    const float y = 1.05f - 3 * kStep - 0.1f;
    RoundButtonLook space = key;
    space.symbol = "␣";
    place("TypeSpace", "TypeSpace", {-2.4f, y}, space);
    RoundButtonLook back = key;
    back.icon = "counter/icon_back";
    place("TakeBack", "TakeBack", {-1.15f, y}, back);
    place(
        "KeepName", "KeepName", {1.6f, y},
        {.disc = "counter/button_round", .symbol = "✓", .size = 1.2f, .sortingOrder = kOrder + 3});
    place("CancelName", "CancelName", {3.1f, y},
          {.disc = "counter/button_round_red",
           .symbol = "✕",
           .size = 1.2f,
           .sortingOrder = kOrder + 3});
    // The keyboard starts hidden, so its tap blocker does not cover the corner on entry; the ref
    // below is how the script can bring it up.
    dialog.SetActive(false);
    script.nameKeyboard = dialog.ref();
}

// Fills the right plate from the top: three sound rows, the language, the play time limit and the
// child's row. Fixed titles are looked up by language::Text while building, so they have the
// language in force at that moment; the language name is left empty for the script.
void BuildSettings(Scene& s, GameObject& plate, GameObject& corner, ParentsCorner& script) {
    // Rows of buttons 1.13 apart leave 2 mm between the buttons of neighbouring rows.
    BuildSoundRow(s, plate, corner, "Music", language::Text("corner_music"), 3.3f, script.music);
    BuildSoundRow(s, plate, corner, "Effects", language::Text("corner_sounds"), 2.17f,
                  script.effects);
    BuildSoundRow(s, plate, corner, "Voice", language::Text("corner_voice"), 1.04f, script.voice);

    pieces::FitIn(Caption(s, plate, "LanguageTitle", language::Text("corner_language"),
                          {0.85f, -0.09f}, 0.36f, platform::TextAlign::Left),
                  2.5f);  // up to its button
    // The button goes on to the next language; beside it the chosen one's name.
    Button(s, plate, corner, "NextLanguage", "NextLanguage", {3.9f, -0.09f},
           {.disc = "counter/button_round_blue",
            .icon = "counter/icon_next",
            .size = 0.95f,
            .sortingOrder = 12});
    script.language = pieces::FitIn(Caption(s, plate, "LanguageName", "", {4.55f, -0.09f}, 0.36f,
                                            platform::TextAlign::Left),
                                    3.7f)
                          .GetRef<platform::TextLabel>();

    Caption(s, plate, "LimitTitle", language::Text("corner_play_time"), {0.85f, -0.8f}, 0.3f,
            platform::TextAlign::Left);
    // Parallel to minutes, so both must keep the same length and order: limits is what the button
    // shows, minutes what its name and message are made from. The entry for 0 shows a word instead
    // of a number but still sends "Limit0".
    const std::string limits[] = {language::Text("corner_off"), "15", "30", "45", "60"};
    const int minutes[] = {0, 15, 30, 45, 60};
    for (int i = 0; i < 5; ++i) {
        GameObject& limit =
            Button(s, plate, corner, std::string("Limit") + std::to_string(minutes[i]),
                   "Limit" + std::to_string(minutes[i]), {1.4f + i * 1.15f, -1.45f},
                   {.disc = "counter/button_round_blue",
                    .symbol = limits[i],
                    .size = 0.95f,
                    .sortingOrder = 12});
        // With a symbol and no icon, the button's first child is a text label. The text is made
        // smaller and fitted to 0.8 because the word for off comes from the language table and can
        // be longer than the two digits beside it.
        limit.children().front()->Get<platform::TextLabel>()->height = 0.3f;
        pieces::FitIn(*limit.children().front(), 0.8f);  // within the disc
        // Pushed in the order of minutes, so index 2 is the disc for 30 minutes.
        script.limitDiscs.push_back(limit.GetRef<platform::Sprite>());
    }

    BuildChildRow(s, plate, corner, script);
}

// The money at the till, right of the ads switch: the button goes on to the next currency;
// beside it the chosen one's sign and name under a small caption.
void BuildCurrencyRow(Scene& s, GameObject& plate) {
    constexpr float y = -2.58f;
    // The row carries its own CurrencyRow script and is also the receiver of its button, so
    // "NextCurrency" does not pass through ParentsCorner. That is why this function takes neither
    // the corner nor its script.
    GameObject& row = pieces::Place(s, &plate, "CurrencyRow", {5.15f, y});
    auto& script = row.Add<CurrencyRow>();
    Button(s, row, row, "NextCurrency", "NextCurrency", {5.15f, y},
           {.icon = "counter/icon_next", .size = 0.95f, .sortingOrder = 12});
    // The caption sits 0.42 above the button's centre line and the name 0.08 below it, both
    // starting at 5.8, to the right of the disc's edge at 5.625.
    pieces::FitIn(Caption(s, row, "CurrencyTitle", language::Text("corner_money"),
                          {5.8f, y + 0.42f}, 0.24f, platform::TextAlign::Left),
                  2.75f);
    script.name = pieces::FitIn(Caption(s, row, "CurrencyName", "", {5.8f, y - 0.08f}, 0.36f,
                                        platform::TextAlign::Left),
                                2.75f)  // to the plate's inner edge
                      .GetRef<platform::TextLabel>();
}

// Above the right plate, left of the progress file's button: a button that goes back one step,
// its words right-aligned before it. It shows only when there is a step back.
void BuildStepBackRow(Scene& s, GameObject& plate, GameObject& corner, ParentsCorner& script) {
    constexpr float y = 4.05f;
    constexpr float x = 5.35f;
    // Button and words share this parent, so the single ref stored in stepBack shows or hides
    // both.
    GameObject& row = pieces::Place(s, &plate, "StepBackRow", {x, y});
    Button(s, row, corner, "StepBack", "StepBack", {x, y},
           {.disc = "counter/button_round_blue",
            .icon = "counter/icon_back",
            .size = 0.9f,
            .sortingOrder = 12});
    // Between the corner's title and the button.
    pieces::FitIn(Caption(s, row, "StepBackTitle", language::Text("corner_step_back"),
                          {x - 0.55f, y}, 0.22f, platform::TextAlign::Right),
                  2.3f);
    script.stepBack = row.ref();
}

// One of the actions along the foot of the right plate: a round button with its caption under
// it, fitted into its width; the caption hides with its button.
struct ActionDef {
    // BuildActions fills these fields with designated initializers, which C++ accepts only in
    // declaration order, so reordering them breaks those calls. A field left out keeps its
    // default: "PlayAsViewedChild" gives no caption and so starts with an empty label.
    std::string name{};
    std::string message{};
    float x = 0;
    RoundButtonLook look{};
    std::string captionName{};
    std::string caption{};
    // Fits the spacing of the first two actions, which are 1.9 apart: 1.8 leaves 0.1 between their
    // captions. Actions with other neighbours set their own width.
    float captionWidth = 1.8f;
};

// Both objects an action consists of, so that the caller can keep whichever its script needs.
// These are plain references meant for immediate use; what is stored in the script is a ref taken
// from them.
struct Action {
    GameObject& button;
    GameObject& caption;
};

// Takes def by value because it overwrites the look's size and sorting order; values given for
// those two in BuildActions would have no effect. The caption is created as a child of the button,
// which is what makes it disappear with it.
Action ActionButton(Scene& s, GameObject& plate, GameObject& corner, ActionDef def) {
    constexpr float y = -3.8f;
    constexpr float kCaptionBelow = 0.68f;
    def.look.size = 1.1f;
    def.look.sortingOrder = 12;
    GameObject& button = Button(s, plate, corner, def.name, def.message, {def.x, y}, def.look);
    GameObject& caption =
        pieces::FitIn(Caption(s, button, def.captionName, def.caption, {def.x, y - kCaptionBelow},
                              0.22f, platform::TextAlign::Center),
                      def.captionWidth);
    return {button, caption};
}

// The clear button's result is dropped, since the script gets no handle to it. For undo and rate
// the button is kept, so they can be hidden with their captions.
void BuildActions(Scene& s, GameObject& plate, GameObject& corner, ParentsCorner& script) {
    ActionButton(s, plate, corner,
                 {.name = "ClearChild",
                  .message = "AskToClearChild",
                  .x = 1.45f,
                  .look = {.disc = "counter/button_round_red", .icon = "counter/icon_replay"},
                  .captionName = "ClearCaption",
                  .caption = language::Text("corner_clear")});
    script.undoClear =
        ActionButton(s, plate, corner,
                     {.name = "UndoClear",
                      .message = "UndoClear",
                      .x = 3.35f,
                      .look = {.disc = "counter/button_round_blue", .icon = "counter/icon_back"},
                      .captionName = "UndoCaption",
                      .caption = language::Text("corner_undo_clear")})
            .button.ref();
    script.rate =
        ActionButton(s, plate, corner,
                     {.name = "RateUsBtn",
                      .message = "OpenStorePage",
                      .x = 5.1f,
                      .look = {.disc = "counter/button_round", .icon = "counter/star_full"},
                      .captionName = "RateCaption",
                      .caption = language::Text("corner_rate"),
                      .captionWidth = 1.6f})
            .button.ref();
    // Here the caption's label is kept instead of the button, because its text is filled in later.
    // Its width of 2.3 reaches from 5.9, where the rate caption ends at most, to 8.2.
    script.playAsLabel =
        ActionButton(s, plate, corner,
                     {.name = "PlayAsViewedChild",
                      .message = "PlayAsViewedChild",
                      .x = 7.05f,
                      .look = {.disc = "counter/button_round", .icon = "counter/icon_play"},
                      .captionName = "PlayAsCaption",
                      .captionWidth = 2.3f})  // between the rate caption and the plate's frame
            .caption.GetRef<platform::TextLabel>();
}

// Creates the whole scene. An orthographic size of 5 is half the view's height, so y runs from -5
// to 5, the range the plates are fitted to.
void BuildParentsCorner(Scene& s) {
    s.Create("Main Camera").Add<platform::Camera>().orthographicSize = 5;
    pieces::Picture(s, nullptr, "background", "menu/selection_background", {0, 0},
                    pieces::kViewSize, 0);
    // Has to exist before the builders run, as they bind buttons to corner and fill script. Both,
    // like root, are plain references held while many more objects are created, so this depends on
    // the scene keeping objects and components at their addresses as it grows.
    GameObject& corner = s.Create("ParentsCorner");
    auto& script = corner.Add<ParentsCorner>();

    // Parent of the plates and their contents. It is separate from the corner object, so the
    // object with the script is not part of the visible tree.
    GameObject& root = s.Create("CornerPlates");
    pieces::Picture(s, &root, "ProgressPlate", "counter/panel", {-kPlateX, kPlateY}, {8.5f, 8.9f},
                    10);
    pieces::Picture(s, &root, "SettingsPlate", "counter/panel", {kPlateX, kPlateY}, {8.5f, 8.9f},
                    10);
    pieces::Text(s, &root, "CornerTitle", language::Text("corner_title"), {0, 4.45f}, 0.42f, 12,
                 kBrown);
    // 5 mm in from the picture's top and left edges.
    Button(s, root, corner, "BackToMenu", "BackToMenu", {-7.9f, 4.05f},
           {.disc = "counter/button_round_blue",
            .icon = "counter/icon_home",
            .size = 0.95f,
            .sortingOrder = 20});

    BuildChildTabs(s, root, corner, script);
    BuildStarsGrid(s, root, script);
    BuildCounts(s, root, script);
    BuildReport(s, root, script);
    BuildTimeChart(s, root, script);
    BuildSettings(s, root, corner, script);
    BuildCurrencyRow(s, root);
    BuildStepBackRow(s, root, corner, script);
    BuildActions(s, root, corner, script);
    BuildProgressCarryRow(s, root, corner);
    BuildVoiceKeptNote(s, root);
    // The two question dialogs and the keyboard are scene pieces beside the plates, not children
    // of root. The string is the message for the confirmed action, distinct from
    // "AskToClearChild", which the button on the plate sends.
    script.clearDialog = BuildClearProgressDialog(s, corner, "ClearViewedChild").ref();
    BuildNameKeyboard(s, corner, script);
    script.removeDialog = BuildChildQuestionDialog(s, corner, "RemoveViewedChild",
                                                   {.dialog = "RemoveChildDialog",
                                                    .question = "RemoveQuestion",
                                                    .confirm = "ConfirmRemove",
                                                    .cancel = "CancelRemove",
                                                    .questionKey = "remove_question"})
                              .ref();
}

}  // namespace

// Hands the engine the builder function under the scene's name. The name must match the one used
// to open the scene; the object called "ParentsCorner" inside it is a separate use of the same
// word.
void RegisterParentsCornerScene(platform::Engine& engine) {
    engine.RegisterScene("ParentsCorner", BuildParentsCorner);
}
