#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "app/backends/painted_area.hpp"
#include "platform/draw_list.hpp"

namespace backends {

// Draws frames with no window and no video driver, into a picture in memory that can be saved
// as PNG. Frames advance by a fixed step, never by the wall clock, so a run with the same seed
// and input gives the same frames.
class HeadlessBackend {
public:
    static constexpr float kFrameStep = 1 / 60.f;
    static constexpr int kDefaultWidth = 1280;
    static constexpr int kDefaultHeight = 720;

    // A frame of width x height pixels; assetFolder holds "art/". nullptr when SDL could not
    // make one (logged).
    static std::unique_ptr<HeadlessBackend> Create(int width, int height,
                                                   const std::string& assetFolder);
    ~HeadlessBackend();
    HeadlessBackend(const HeadlessBackend&) = delete;
    HeadlessBackend& operator=(const HeadlessBackend&) = delete;

    int width() const;
    int height() const;

    // Draws the list over the frame, letterboxed when the frame is not 16:9.
    void Render(const platform::DrawList& list);
    // Brings the frame up to date with the list as a window does: only the parts that differ
    // from the last RenderChanges are drawn (see SdlRenderer::DrawChanges). A Render between
    // two of them leaves its own picture, so the next one draws everything.
    PaintedArea RenderChanges(const platform::DrawList& list);
    // Makes new pictures in at most this much of a frame, as a window does (see SdlRenderer);
    // a headless run makes them all at once unless told so.
    void SpreadPictureMaking(double millisecondsPerFrame);
    // How many pictures it has rasterised so far (each once per size).
    long picturesMade() const;
    // The frame's pixels, RGBA, width() * 4 bytes a row.
    const std::uint8_t* pixels() const;
    // Writes the frame as PNG; false (logged) when it could not.
    bool SavePng(const std::string& path) const;

private:
    struct Impl;
    explicit HeadlessBackend(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace backends
