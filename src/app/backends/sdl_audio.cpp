#include "app/backends/sdl_audio.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <condition_variable>
#include <cstring>
#include <filesystem>
#include <map>
#include <mutex>
#include <utility>
#include <vector>

#include "platform/files.hpp"
#include "platform/log.hpp"

namespace backends {
namespace {

// A clip played faster or slower: its own samples, which the mixer chunk only points at.
struct PitchedClip {
    Mix_Chunk* chunk = nullptr;
    std::vector<Uint8> samples;
};

// Pitches are kept in hundredths, so nearby pitches share one resampled clip.
int PitchKey(float pitch) {
    return static_cast<int>(std::lround(pitch * 100));
}

}  // namespace

struct SdlAudio::Impl {
    std::string assetFolder;
    int rate = 0;
    Uint16 format = 0;
    int channelCount = 0;
    std::map<std::string, Mix_Chunk*> clips;  // nullptr: no such clip
    // The sounds of <assets>/Sounds, decoded one after the other by a helper of low priority,
    // the longest first (the menu's tune); each is taken in at its first use.
    struct Preload {
        enum class State { Queued, Decoding, Decoded, Taken };
        std::string clip, path;
        State state = State::Queued;
        Mix_Chunk* chunk = nullptr;  // nullptr: not decodable
    };
    std::vector<Preload> preloads;
    std::mutex preloadMutex;
    std::condition_variable preloadDone;
    bool stopPreloading = false;
    SDL_Thread* preloader = nullptr;
    static int RunPreloader(void* impl);
    std::map<std::pair<std::string, int>, PitchedClip> pitched;
    std::map<std::uint64_t, int> channelOf;          // voice -> mixer channel
    std::array<std::uint64_t, kChannels> voiceOn{};  // mixer channel -> voice
    bool warnedFull = false;

    ~Impl() {
        StopPreloading();
        Mix_HaltChannel(-1);
        for (auto& [key, clip] : pitched) Mix_FreeChunk(clip.chunk);
        for (auto& [path, chunk] : clips)
            if (chunk) Mix_FreeChunk(chunk);
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    Mix_Chunk* Load(const std::string& clipPath);
    void StartPreloading();
    void TakePreloaded(const std::string& clipPath);
    void StopPreloading();
    Mix_Chunk* Resampled(const std::string& clipPath, Mix_Chunk* original, float pitch);
    int ChannelOf(std::uint64_t voice) const {
        auto it = channelOf.find(voice);
        if (it == channelOf.end() || voiceOn[it->second] != voice) return -1;
        return it->second;
    }
};

// Queues every .ogg and .wav of <assets>/Sounds, named as the game asks for them
// ("Sounds/win"), for the helper. Only mixer loads happen there; nothing plays there.
void SdlAudio::Impl::StartPreloading() {
    namespace fs = std::filesystem;
    std::map<std::string, fs::path> files;  // clip name, file (an .ogg wins, as in Load)
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(fs::path(assetFolder) / "Sounds", ec)) {
        const std::string ending = entry.path().extension().string();
        if (ending != ".ogg" && ending != ".wav") continue;
        fs::path& file = files["Sounds/" + entry.path().stem().string()];
        if (file.empty() || ending == ".ogg") file = entry.path();
    }
    for (auto& [clip, path] : files) preloads.push_back({clip, path.string()});
    auto size = [](const Preload& p) {
        std::error_code e;
        return fs::file_size(p.path, e);
    };
    std::sort(preloads.begin(), preloads.end(),
              [&](const Preload& a, const Preload& b) { return size(a) > size(b); });
    // An SDL thread, so that SDL frees what it keeps for the thread (its error text).
    if (!preloads.empty()) preloader = SDL_CreateThread(RunPreloader, "sounds", this);
}

int SdlAudio::Impl::RunPreloader(void* impl) {
    auto& self = *static_cast<Impl*>(impl);
    // Behind the window and the first frame, which matter more.
    SDL_SetThreadPriority(SDL_THREAD_PRIORITY_LOW);
    std::unique_lock lock(self.preloadMutex);
    for (Preload& job : self.preloads) {
        if (self.stopPreloading) break;
        if (job.state != Preload::State::Queued) continue;
        job.state = Preload::State::Decoding;
        lock.unlock();
        Mix_Chunk* chunk = Mix_LoadWAV(job.path.c_str());
        lock.lock();
        job.chunk = chunk;
        job.state = Preload::State::Decoded;
        self.preloadDone.notify_all();
    }
    return 0;
}

// The clip, when it is one of the preloads: waited for if the helper is decoding it, decoded
// here if it has not come to it yet, and kept as a loaded clip.
void SdlAudio::Impl::TakePreloaded(const std::string& clipPath) {
    std::unique_lock lock(preloadMutex);
    auto job = std::find_if(preloads.begin(), preloads.end(),
                            [&](const Preload& p) { return p.clip == clipPath; });
    if (job == preloads.end() || job->state == Preload::State::Taken) return;
    if (job->state == Preload::State::Queued) {
        job->state = Preload::State::Taken;
        lock.unlock();
        if (Mix_Chunk* chunk = Mix_LoadWAV(job->path.c_str())) clips.emplace(clipPath, chunk);
        return;
    }
    preloadDone.wait(lock, [&] { return job->state == Preload::State::Decoded; });
    job->state = Preload::State::Taken;
    if (job->chunk && !clips.emplace(clipPath, job->chunk).second) Mix_FreeChunk(job->chunk);
}

void SdlAudio::Impl::StopPreloading() {
    {
        std::lock_guard lock(preloadMutex);
        stopPreloading = true;
    }
    if (preloader) SDL_WaitThread(preloader, nullptr);
    preloader = nullptr;
    for (Preload& job : preloads)
        if (job.state == Preload::State::Decoded && job.chunk &&
            !clips.emplace(job.clip, job.chunk).second)
            Mix_FreeChunk(job.chunk);
    preloads.clear();
}

Mix_Chunk* SdlAudio::Impl::Load(const std::string& clipPath) {
    TakePreloaded(clipPath);
    auto it = clips.find(clipPath);
    if (it != clips.end()) return it->second;
    Mix_Chunk* chunk = nullptr;
    for (const char* ending : {".ogg", ".wav"}) {
        const std::string path = platform::JoinPath(assetFolder, clipPath + ending);
        if (platform::FileExists(path) && (chunk = Mix_LoadWAV(path.c_str()))) break;
    }
    if (!chunk) platform::Log("missing sound: " + clipPath);
    clips.emplace(clipPath, chunk);
    return chunk;
}

// Telling the converter that the clip was recorded at pitch x the real rate makes it play
// that much faster and higher.
Mix_Chunk* SdlAudio::Impl::Resampled(const std::string& clipPath, Mix_Chunk* original,
                                     float pitch) {
    const auto key = std::make_pair(clipPath, PitchKey(pitch));
    auto it = pitched.find(key);
    if (it != pitched.end()) return it->second.chunk;
    SDL_AudioCVT cvt;
    const int sourceRate = static_cast<int>(std::lround(rate * (PitchKey(pitch) / 100.0)));
    if (SDL_BuildAudioCVT(&cvt, format, channelCount, sourceRate, format, channelCount, rate) < 0)
        return original;
    PitchedClip& clip = pitched[key];
    clip.samples.resize(static_cast<std::size_t>(original->alen) * std::max(cvt.len_mult, 1));
    std::memcpy(clip.samples.data(), original->abuf, original->alen);
    cvt.buf = clip.samples.data();
    cvt.len = static_cast<int>(original->alen);
    if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) {
        pitched.erase(key);
        return original;
    }
    clip.samples.resize(static_cast<std::size_t>(cvt.needed ? cvt.len_cvt : cvt.len));
    clip.chunk = Mix_QuickLoad_RAW(clip.samples.data(), static_cast<Uint32>(clip.samples.size()));
    if (!clip.chunk) {
        pitched.erase(key);
        return original;
    }
    return clip.chunk;
}

std::unique_ptr<platform::AudioDevice> SdlAudio::Open(const std::string& assetFolder) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        platform::Log(std::string("no sound device, playing silence: ") + SDL_GetError());
        return std::make_unique<platform::SilentAudio>();
    }
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        platform::Log(std::string("no sound device, playing silence: ") + Mix_GetError());
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return std::make_unique<platform::SilentAudio>();
    }
    auto impl = std::make_unique<Impl>();
    impl->assetFolder = assetFolder;
    Mix_QuerySpec(&impl->rate, &impl->format, &impl->channelCount);
    Mix_AllocateChannels(kChannels);
    impl->StartPreloading();
    return std::unique_ptr<platform::AudioDevice>(new SdlAudio(std::move(impl)));
}

SdlAudio::SdlAudio(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
SdlAudio::~SdlAudio() = default;

void SdlAudio::Play(std::uint64_t voice, const std::string& clipPath, bool loop, float pitch,
                    float volume) {
    Stop(voice);
    Mix_Chunk* chunk = impl_->Load(clipPath);
    if (!chunk) return;
    pitch = std::clamp(pitch, 0.05f, 20.f);
    if (PitchKey(pitch) != 100) chunk = impl_->Resampled(clipPath, chunk, pitch);
    const int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0) {
        if (!std::exchange(impl_->warnedFull, true))
            platform::Log("every sound channel is busy; some sounds are skipped");
        return;
    }
    Mix_Volume(channel,
               static_cast<int>(std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME)));
    impl_->voiceOn[channel] = voice;
    impl_->channelOf[voice] = channel;
}

void SdlAudio::Stop(std::uint64_t voice) {
    const int channel = impl_->ChannelOf(voice);
    impl_->channelOf.erase(voice);
    if (channel < 0) return;
    impl_->voiceOn[channel] = 0;
    Mix_HaltChannel(channel);
}

bool SdlAudio::IsPlaying(std::uint64_t voice) const {
    const int channel = impl_->ChannelOf(voice);
    return channel >= 0 && Mix_Playing(channel) != 0;
}

}  // namespace backends
