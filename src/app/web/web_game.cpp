#include "app/web/web_game.hpp"

#include <emscripten.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <optional>

#include "app/bot/till_bot.hpp"
#include "app/web/page_progress_carrier.hpp"
#include "app/web/page_voices.hpp"
#include "app/web/shown_objects.hpp"
#include "app/web/web_audio.hpp"
#include "core/settings.hpp"
#include "language/current_language.hpp"
#include "language/language_choice.hpp"
#include "money/currency_choice.hpp"
#include "parents/game_settings.hpp"
#include "parents/offline_voice.hpp"
#include "parents/progress_carrier.hpp"
#include "parents/web_address.hpp"
#include "platform/draw_list.hpp"
#include "platform/pointer_input.hpp"
#include "scenes/scene_registry.hpp"
#include "voice/speaker.hpp"

// The page's side lives in page/tinytill_page.js. The bodies stay single calls into it, since
// clang-format does not know JavaScript.
EM_JS(void, page_fit_canvas, (), { TinyTillPage.fitCanvas(); });
EM_JS(int, page_canvas_width, (), { return TinyTillPage.canvasWidth(); });
EM_JS(int, page_canvas_height, (), { return TinyTillPage.canvasHeight(); });
EM_JS(char*, page_url_option, (const char* name), {
    const value = TinyTillPage.urlOption(UTF8ToString(name));
    return value ? allocateUTF8(value) : 0;
});
EM_JS(void, page_open_address, (const char* url), { TinyTillPage.openAddress(UTF8ToString(url)); });
EM_JS(void, page_say_goodbye, (), { TinyTillPage.sayGoodbye(); });
EM_JS(char*, page_languages, (), { return allocateUTF8(TinyTillPage.languages()); });
EM_JS(void, page_set_language, (const char* code),
      { document.documentElement.lang = UTF8ToString(code); });
EM_JS(void, page_frame_work, (double milliseconds), { TinyTillPage.frameWork(milliseconds); });

namespace web {
namespace {

std::optional<std::string> UrlOption(const char* name) {
    char* value = page_url_option(name);
    if (!value) return std::nullopt;
    std::string text(value);
    std::free(value);
    return text;
}

// Only plain web pages open from the game, checked as the desktop checks them; anything else
// in an address is refused.
bool OpenWebAddress(const std::string& url) {
    if (!parents::IsWebAddress(url)) return false;
    page_open_address(url.c_str());
    return true;
}

}  // namespace

WebGame::WebGame() {
    SetUpGame(engine_);
    platform::Services& services = engine_.services();
    services.SetAudio(std::make_unique<WebAudio>());
    services.SetUrlOpener(OpenWebAddress);
    parents::SetProgressCarrier(std::make_unique<PageProgressCarrier>());
    parents::SetVoiceKeptCheck(PageVoiceKept);
    SeedRandom();
}

namespace {
// The browser's languages, most wanted first ("de-DE,en").
std::vector<std::string> BrowserLanguages() {
    char* joined = page_languages();
    std::vector<std::string> wishes;
    std::string item;
    // Empty items are dropped: "de-DE,,en" gives "de-DE" and "en".
    for (const char* c = joined; *c; ++c) {
        if (*c != ',') {
            item += *c;
        } else if (!item.empty()) {
            wishes.push_back(item);
            item.clear();
        }
    }
    // The last item has no comma after it to store it.
    if (!item.empty()) wishes.push_back(item);
    std::free(joined);
    return wishes;
}
}  // namespace

// The saved files are there from here on: the settings file may switch the ads off and holds
// the grown-up's choice of language, money and voice.
void WebGame::Start() {
    GameSettings::SetAdsOn(UrlOption("ads") != "off" && !parents::CurrentSettings().adsOff);
    GameSettings::ApplyAdsSetting(engine_.services());
    const std::vector<std::string> browserLanguages = BrowserLanguages();
    startLanguage_ = language::StartLanguage(UrlOption("language").value_or(""), browserLanguages);
    // The region of the browser's languages ("en-GB") says which money a first start shows.
    money::StartCurrency(UrlOption("currency").value_or(""), parents::CurrentSettings().currency,
                         browserLanguages);
    voice::StartSpeaker(engine_.services().audio());
    const std::string scene = UrlOption("scene").value_or("Menu");
    StartFreshGame(engine_, engine_.HasScene(scene) ? scene : "Menu");
    if (UrlOption("autoplay") == "1") TillBot::Attach(engine_);
}

void WebGame::Frame() {
    const double now = emscripten_get_now();
    MeasureCanvas();
    engine_.Frame(clock_.Next(now / 1000));
    KeepPageLanguage();
    KeepChosenVoiceWhenSettled();
    platform::BuildDrawList(engine_, drawList_);
    painter_.Paint(drawList_, view_, canvasWidth_, canvasHeight_);
    storage_.KeepChanges();
    page_frame_work(emscripten_get_now() - now);
    if (engine_.services().quitRequested()) {
        emscripten_cancel_main_loop();
        page_say_goodbye();
    }
}

// The page says the language the game speaks (for the browser's reading aids and
// translation offers); a grown-up may change it in the parents' corner at any time, and the
// voice of the new one is then fetched whole, to speak offline too.
void WebGame::KeepPageLanguage() {
    const std::string& code = language::CurrentCode();
    if (code == pageLanguage_) return;
    pageLanguage_ = code;
    page_set_language(code.c_str());
    chosenVoice_ = code;
    chosenAt_ = emscripten_get_now();
}

// A language's voice is fetched once the grown-up has stayed on it a moment: the corner's button
// steps through the languages, and those passed on the way are not wanted.
void WebGame::KeepChosenVoiceWhenSettled() {
    constexpr double kSettledMs = 1500;
    if (chosenVoice_.empty() || emscripten_get_now() - chosenAt_ < kSettledMs) return;
    KeepChosenVoice(chosenVoice_, startLanguage_);
    chosenVoice_.clear();
}

// The page's kinds are numbered as the pointer's: press, move, release.
void WebGame::Pointer(int kind, float x, float y, int touch) {
    // Other numbers are dropped before the cast, as they name no kind.
    if (kind < 0 || kind > 2) return;
    engine_.pointer().Send({static_cast<platform::PointerInput::Kind>(kind),
                            backends::PixelToWorld(engine_, x, y, view_), touch});
}

std::string WebGame::ShownObjects() const {
    return ListShownObjects(engine_, view_);
}

void WebGame::SeedRandom() {
    if (const auto seed = UrlOption("seed")) {
        char* end = nullptr;
        const unsigned long long value = std::strtoull(seed->c_str(), &end, 10);
        // A seed counts only when the whole text was read; "12x" stops at the x and falls through
        // to the clock.
        if (end && *end == '\0' && !seed->empty()) {
            engine_.random().Seed(value);
            return;
        }
    }
    const auto now = std::chrono::system_clock::now().time_since_epoch().count();
    engine_.random().Seed(static_cast<std::uint64_t>(now));
}

void WebGame::MeasureCanvas() {
    page_fit_canvas();
    // At least 1 each way, so a canvas without any area does not pass a zero size on to Letterbox.
    canvasWidth_ = std::max(page_canvas_width(), 1);
    canvasHeight_ = std::max(page_canvas_height(), 1);
    view_ = backends::Letterbox(canvasWidth_, canvasHeight_);
    // The engine's screen is the letterboxed view, not the whole canvas, so its size leaves out
    // the bars around the picture.
    engine_.SetScreenSize(view_.width, view_.height);
}

}  // namespace web
