#pragma once
// A label. The text may carry rich-text markup (see RichText.h).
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

    // Style changes must be followed by Restyle() (or set through the helpers).
    TextStyle style;
    void SetColor(Color32 c);
    void SetColor(Color c) { SetColor(ToColor32(c)); }
    void SetShadow(float dx, float dy, Color32 c = Color32(0, 0, 0, 128));
    void SetSize(float size);
    void Restyle();

    void Awake() override;

private:
    std::string text;
    std::vector<TextRun> runs;
    bool parsed = false;
};

}  // namespace kt
