/*
 * Turns each change the renderer reports into one command appended to a growing word buffer. A
 * command opens with its opcode and id, and typed helpers then append the operands. No command
 * length is written, so the order of writes in each method is the format itself, and a change to
 * it has to be matched in the page's script. Words pile up until Clear empties the buffer.
 */
#include "CommandBufferSink.h"

#include <cstring>

namespace kt {

void CommandBufferSink::Begin(Op op, uint32_t id) {
    Word(op);
    Word(id);
}

void CommandBufferSink::Float(float f) {
    uint32_t w;
    // Copies the bits unchanged, so 1.0f becomes 0x3F800000.
    std::memcpy(&w, &f, sizeof w);
    Word(w);
}

void CommandBufferSink::Colour(Color32 c) {
    // Widened to unsigned first, since shifting a full alpha by 24 would overflow an int; opaque
    // red gives 0xFF0000FF.
    Word(uint32_t(c.r) | uint32_t(c.g) << 8 | uint32_t(c.b) << 16 | uint32_t(c.a) << 24);
}

void CommandBufferSink::String(const std::string& s) {
    Word(static_cast<uint32_t>(s.size()));
    size_t at = words.size();
    // Rounds up to whole words, padded with zeros: 5 bytes take (5 + 3) / 4 = 2 words after the
    // count. The position is an index because resize may move the buffer.
    words.resize(at + (s.size() + 3) / 4, 0);
    if (!s.empty()) std::memcpy(words.data() + at, s.data(), s.size());
}

void CommandBufferSink::Create(uint32_t id, uint32_t parentId, int index, const std::string& name,
                               const std::string& tag) {
    Begin(OpCreate, id);
    Word(parentId);
    Word(static_cast<uint32_t>(index));
    String(name);
    String(tag);
}

void CommandBufferSink::Destroy(uint32_t id) { Begin(OpDestroy, id); }

void CommandBufferSink::Move(uint32_t id, uint32_t parentId, int index) {
    Begin(OpMove, id);
    Word(parentId);
    Word(static_cast<uint32_t>(index));
}

void CommandBufferSink::SetName(uint32_t id, const std::string& name, const std::string& tag) {
    Begin(OpName, id);
    String(name);
    String(tag);
}

// The one command of every frame of a moving element: its ten floats in
// their order in NodeRect, copied at once.
void CommandBufferSink::SetRect(uint32_t id, const NodeRect& r) {
    // Stops the build if NodeRect changes size, since the copy would no longer fill exactly the
    // words after opcode and id.
    static_assert(sizeof(NodeRect) == 10 * sizeof(uint32_t), "a rectangle is ten float words");
    uint32_t command[12] = {OpRect, id};
    std::memcpy(command + 2, &r, sizeof r);
    words.insert(words.end(), command, command + 12);
}

void CommandBufferSink::SetVisible(uint32_t id, bool visible) {
    Begin(OpVisible, id);
    Word(visible);
}

void CommandBufferSink::SetClip(uint32_t id, bool clip) {
    Begin(OpClip, id);
    Word(clip);
}

void CommandBufferSink::SetText(uint32_t id, const std::vector<TextRun>& runs, const TextStyle& style) {
    Begin(OpText, id);
    Word(static_cast<uint32_t>(runs.size()));
    Float(style.fontSize);
    Colour(style.color);
    uint32_t flags = (style.bold ? 1u : 0u) | (style.italic ? 2u : 0u) | (style.wrap ? 4u : 0u) |
                     (style.shadow ? 8u : 0u);
    // Align is in the low bits, flags start at bit 8 and font at bit 16: align 1, bold and wrapped
    // (1 + 4 = 5), font 2 gives 0x020501.
    Word(uint32_t(style.align) | flags << 8 | uint32_t(style.font) << 16);
    Float(style.lineSpacing);
    Float(style.shadowX);
    Float(style.shadowY);
    Colour(style.shadowColor);
    for (const TextRun& run : runs) {
        Float(run.size);
        Colour(run.color);
        // These bits differ from the style's flags: bold is 2 here, not 1. The colour is written
        // even when hasColor is off, so the part before the text keeps its size.
        Word((run.hasColor ? 1u : 0u) | (run.bold ? 2u : 0u) | (run.italic ? 4u : 0u));
        String(run.text);
    }
}

void CommandBufferSink::SetImage(uint32_t id, const std::string& picture, const std::string& svg, Color32 color,
                                 float round, const PictureFit& fit) {
    Begin(OpImage, id);
    Colour(color);
    Float(round);
    Word((fit.cover ? 1u : 0u) | (fit.bleed ? 2u : 0u));
    for (float f : {fit.over.x, fit.over.y, fit.over.w, fit.over.h}) Float(f);
    String(picture);
    String(svg);
}

void CommandBufferSink::ClearImage(uint32_t id) { Begin(OpClearImage, id); }

void CommandBufferSink::SetBackdrop(const std::string& picture, Color32 color) {
    // No node is concerned, but an id word of 0 keeps the two-word opening.
    Begin(OpBackdrop, 0);
    Colour(color);
    String(picture);
}

void CommandBufferSink::SetAccess(uint32_t id, const std::string& role, const std::string& name) {
    Begin(OpAccess, id);
    String(role);
    String(name);
}

void CommandBufferSink::SetLanguage(const std::string& code) {
    Begin(OpLanguage, 0);
    String(code);
}

void CommandBufferSink::SetAmbient(uint32_t id, const std::string& motion) {
    Begin(OpAmbient, id);
    String(motion);
}

void CommandBufferSink::SetDisabled(uint32_t id, bool disabled) {
    Begin(OpDisabled, id);
    Word(disabled);
}

}  // namespace kt
