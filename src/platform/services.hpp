#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace platform {

// Sound output. Voices are numbered by the audio source that plays them.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    // Starts (or restarts) a voice with a clip from the resources; pitch 1.5 plays it faster
    // and higher.
    virtual void Play(std::uint64_t voice, const std::string& clipPath, bool loop, float pitch,
                      float volume) = 0;
    virtual void Stop(std::uint64_t voice) = 0;
    virtual bool IsPlaying(std::uint64_t voice) const = 0;
    // Clips that will be played soon; a device that must fetch them may start now.
    virtual void Preload(const std::vector<std::string>& /*clipPaths*/) {}

    // A clip that waits until the voice has fallen silent and then starts, so that what the
    // voice says now is heard to its end. One clip waits per voice: a newer one takes its place.
    void PlayWhenSilent(std::uint64_t voice, const std::string& clipPath, float volume);
    void DropWaiting(std::uint64_t voice) { waiting_.erase(voice); }
    bool HasWaiting(std::uint64_t voice) const { return waiting_.count(voice) > 0; }
    // Starts the waiting clips whose voices are silent now; the engine calls it every frame.
    void StartWaitingClips();

private:
    struct Waiting {
        std::string clip;
        float volume = 1;
    };
    std::map<std::uint64_t, Waiting> waiting_;
};

// Plays nothing; remembers what plays, for tests and for machines without sound.
class SilentAudio : public AudioDevice {
public:
    void Play(std::uint64_t voice, const std::string& clipPath, bool loop, float pitch,
              float volume) override;
    void Stop(std::uint64_t voice) override;
    bool IsPlaying(std::uint64_t voice) const override;
    int playCount() const { return playCount_; }
    int playsOf(const std::string& clipPath) const;
    const std::string& lastClip() const { return lastClip_; }

private:
    std::string lastClip_;
    std::map<std::string, int> playsByClip_;
    std::uint64_t loopingVoice_[16] = {};
    int playCount_ = 0;
};

enum class BannerPosition { Top, Bottom };
enum class BannerSize { Smart, Standard };

// Advertisements.
class AdService {
public:
    virtual ~AdService() = default;
    virtual void Initialize() = 0;
    virtual void ShowInterstitial() = 0;
    virtual void HideBanner() = 0;
    virtual void ShowBanner(BannerPosition position, BannerSize size) = 0;
};

// The game's own ad service: it needs no network and shows nothing from outside. It only
// counts what was asked of it, and a switched-off service ignores every call.
class LocalAdService : public AdService {
public:
    bool switchedOn = true;
    bool initialized = false;
    bool bannerShown = false;
    int interstitials = 0;
    int bannerRequests = 0;

    void Initialize() override;
    void ShowInterstitial() override;
    void HideBanner() override;
    void ShowBanner(BannerPosition position, BannerSize size) override;
};

// What the host offers the game: sound, ads, quitting, opening a web address.
class Services {
public:
    Services();
    ~Services();

    AudioDevice& audio() { return *audio_; }
    void SetAudio(std::unique_ptr<AudioDevice> audio);
    // Plays a short sound once ("Sounds/pop"); a few can sound at the same time.
    void PlayEffect(const std::string& clipPath);
    // How loud effects play, 0 (silent) to 1.
    float effectsVolume = 1;
    // The click of every button that sends its message (empty: buttons are silent).
    std::string buttonSound;
    void PlayButtonSound() {
        if (!buttonSound.empty()) PlayEffect(buttonSound);
    }
    AdService& ads() { return *ads_; }
    void SetAds(std::unique_ptr<AdService> ads);

    // Asks the program to end after this frame.
    void Quit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    // Opens an address in the user's browser, never through a shell; false when it could not.
    bool OpenUrl(const std::string& url);
    void SetUrlOpener(std::function<bool(const std::string&)> opener) {
        urlOpener_ = std::move(opener);
    }
    const std::string& lastOpenedUrl() const { return lastOpenedUrl_; }

private:
    std::unique_ptr<AudioDevice> audio_;
    std::unique_ptr<AdService> ads_;
    std::function<bool(const std::string&)> urlOpener_;
    std::string lastOpenedUrl_;
    bool quitRequested_ = false;
    int effectsPlayed_ = 0;
};

}  // namespace platform
