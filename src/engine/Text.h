#pragma once
// A label. The text may carry rich-text markup (see RichText.h).
//
//   auto* label = row->Add<Text>("SALARY", 60);
//   label->SetBold(true);
//   label->SetColor(Color32(35, 48, 74));
//   label->Set("SALARY\n<size=90>2000</size>");
//
// Every change goes through a setter, which tells the renderer; setting what
// is already there does nothing.
#include <string>
#include <vector>

#include "Component.h"
#include "RenderSink.h"
#include "RichText.h"

namespace kt {

class Text : public Component {
public:
    Text() = default;
    explicit Text(std::string initial, float fontSize = 40) : text(std::move(initial)) { style.fontSize = fontSize; }

    const std::string& Get() const { return text; }
    void Set(const std::string& markup);
    const std::vector<TextRun>& Runs() const { return runs; }
    std::string Plain() const { return PlainText(runs); }

    const TextStyle& Style() const { return style; }
    void SetStyle(const TextStyle& s);
    void SetColor(Color32 c);
    void SetColor(Color c) { SetColor(ToColor32(c)); }
    void SetShadow(float dx, float dy, Color32 c = Color32(0, 0, 0, 128));
    void SetSize(float size);
    void SetAlign(TextAlign align);
    void SetBold(bool bold);
    void SetItalic(bool italic);
    void SetWrap(bool wrap);
    void SetFont(uint8_t font);  // 0 body face, 1 display face
    void SetLineSpacing(float spacing);

    void Awake() override;

    // The engine's: the width of the box its text was last drawn for.
    float drawnWidth = -1;

private:
    template <class T>
    void Change(T& field, T value);
    std::string text;
    std::vector<TextRun> runs;
    bool parsed = false;
    TextStyle style;
};

}  // namespace kt
