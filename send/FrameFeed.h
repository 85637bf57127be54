#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

// Where the frames of a batched run come from. Frame i of the run is made in
// place: in a transmit ring's frame (Make), or in one of the feed's own slots
// that sendmmsg reads (Fill). A definition's frames all have one length and
// can be made again by index; a capture's vary in length and come once each,
// in order, until it ends.
class FrameFeed {
public:
    // Make's answer past the last frame.
    static constexpr size_t kEnd = SIZE_MAX;

    virtual ~FrameFeed() = default;

    // The longest frame it gives, or could give.
    virtual size_t GetLongestFrame() const = 0;
    // True when every frame is GetLongestFrame() bytes long.
    virtual bool HasFixedLength() const = 0;
    // How many frames one Fill can make.
    virtual size_t GetSlotCount() const = 0;
    // The length of the frame ahead frames after the next one to make (0:
    // the next), when the feed knows it before making the frames between;
    // 0 when it does not, or has no such frame.
    virtual size_t LengthAhead(size_t ahead) const = 0;

    // Makes frame index in room and returns its length. A frame longer than
    // room is not written; kEnd when there is no frame index.
    virtual size_t Make(std::span<uint8_t> room, int64_t index) = 0;
    // Makes slots 0 to count - 1 hold frames firstIndex, firstIndex + 1, ...
    // and returns how many it made: fewer when the frames end.
    virtual size_t Fill(int64_t firstIndex, size_t count) = 0;
    // The frame a slot holds.
    virtual std::span<const uint8_t> GetSlotFrame(size_t slot) const = 0;

    // Called before the frames of each batch are made, or each frame sent
    // alone: they leave together.
    virtual void BeginBatch() {}

    // The bytes of the run's first frames frames, for its rate; a feed of
    // varying lengths has made them by now.
    virtual int64_t BytesOf(int64_t frames) const {
        return frames * static_cast<int64_t>(GetLongestFrame());
    }
};
