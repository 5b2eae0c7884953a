#pragma once
// The renderer's side of the browser build: every change of a frame is
// written as 32-bit words into one buffer, which the page's script reads
// straight out of the wasm memory after the frame and applies to the DOM in
// one batch.
//
// Each command is an opcode word and the node id, followed by its operands:
// floats as their bit patterns, colours as r | g << 8 | b << 16 | a << 24 and
// strings as a byte count followed by the UTF-8 bytes padded to a word.
#include <cstdint>
#include <string>
#include <vector>

#include "../RenderSink.h"

namespace kt {

class CommandBufferSink : public RenderSink {
public:
    enum Op : uint32_t {
        OpCreate = 1, OpDestroy, OpMove, OpName, OpRect, OpVisible, OpClip,
        OpText, OpImage, OpClearImage, OpAmbient, OpDisabled, OpBackdrop, OpAccess, OpLanguage,
    };

    std::vector<uint32_t> words;
    void Clear() { words.clear(); }

    void Create(uint32_t id, uint32_t parentId, int index, const std::string& name, const std::string& tag) override;
    void Destroy(uint32_t id) override;
    void Move(uint32_t id, uint32_t parentId, int index) override;
    void SetName(uint32_t id, const std::string& name, const std::string& tag) override;
    void SetRect(uint32_t id, const NodeRect& rect) override;
    void SetVisible(uint32_t id, bool visible) override;
    void SetClip(uint32_t id, bool clip) override;
    void SetText(uint32_t id, const std::vector<TextRun>& runs, const TextStyle& style) override;
    void SetImage(uint32_t id, const std::string& picture, const std::string& svg, Color32 color, float round,
                  const PictureFit& fit) override;
    void ClearImage(uint32_t id) override;
    void SetAmbient(uint32_t id, const std::string& motion) override;
    void SetDisabled(uint32_t id, bool disabled) override;
    void SetBackdrop(const std::string& picture, Color32 color) override;
    void SetAccess(uint32_t id, const std::string& role, const std::string& name) override;
    void SetLanguage(const std::string& code) override;

private:
    void Begin(Op op, uint32_t id);
    void Word(uint32_t w) { words.push_back(w); }
    void Float(float f);
    void Colour(Color32 c);
    void String(const std::string& s);
};

}  // namespace kt
