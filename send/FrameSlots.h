#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "FrameFeed.h"
#include "FrameStamper.h"
#include "FrameStepper.h"
#include "FrameVariator.h"
#include "VariedField.h"

class FrameDefinition;
class MessageSink;

// The frames of one batch, made ready before each send. A definition that
// does not step has one frame that every slot shows; a stepped one has a copy
// per slot that the stepper moves on in place; one with varied fields has a
// copy per slot whose fields, stepped ones among them, are written in place;
// one the stepper does not follow has each frame built whole, its varied
// fields written after. A stamped run's frames are stamped last, as varied
// fields are: each slot holds a copy.
class FrameSlots final : public FrameFeed {
public:
    enum class Way { Constant, Stepped, Varied, Built };

    // Up to maxSlots slots, fewer for long frames. Builds frames of def, so
    // its messages may be shown on sink; def and sink must outlive the slots.
    // variations: the fields of the frame that vary beyond the records'
    // own steps, resolved from def; stamper: the run's stamp, placed in def.
    FrameSlots(FrameDefinition& def, size_t maxSlots, MessageSink& sink,
               std::vector<VariedField> variations = {},
               std::optional<FrameStamper> stamper = std::nullopt);

    Way GetWay() const { return m_way; }
    size_t GetSlotCount() const override { return m_slots.size(); }
    size_t GetFrameLength() const { return m_frameLength; }
    const uint8_t* GetSlot(size_t slot) const { return m_slots[slot]; }

    size_t GetLongestFrame() const override { return m_frameLength; }
    bool HasFixedLength() const override { return true; }
    size_t LengthAhead(size_t) const override { return m_frameLength; }
    std::span<const uint8_t> GetSlotFrame(size_t slot) const override {
        return {m_slots[slot], m_frameLength};
    }

    // Makes slots 0 to count - 1 hold frames firstIndex, firstIndex + 1, ...
    // (frame indexes wrap at 2^32 as BuildFrame's do); the definition never
    // ends, so all of them.
    size_t Fill(int64_t firstIndex, size_t count) override;

    // Makes frame, which holds any frame of the definition, frame index: in
    // place, as the slots are.
    size_t Make(std::span<uint8_t> frame, int64_t index) override;

    // A stamped run's frames made from now on carry this moment's time.
    void BeginBatch() override;

private:
    FrameDefinition& m_def;
    MessageSink& m_sink;
    size_t m_frameLength;
    Way m_way = Way::Constant;
    std::optional<FrameStepper> m_stepper;
    std::optional<FrameVariator> m_variator;
    std::optional<FrameStamper> m_stamper;
    std::vector<uint8_t> m_storage;
    std::vector<uint8_t*> m_slots;
};
