/*
 * Lays out one news item as a broadcast under the given root, taking the picture and the headline
 * by index and the wording by language, then animates it with a single clip. The tracks find their
 * elements by the names given during the build, so an element and its track must be renamed
 * together. The sliding bars end at x 621, the same x as in their layouts.
 */
#include "NewsScreen.h"

#include <string>

#include "../../../engine/Animator.h"
#include "../../../engine/Element.h"
#include "../../../engine/Image.h"
#include "../../../engine/Text.h"
#include "../../../game/Texts.h"
#include "../../kit/TemplateKit.h"

using namespace kt;

namespace {

// Clip length in seconds. The last key of the LIVE blink sits at this time, so it must stay above
// 3.0, the time of the key before it.
constexpr float kOnAir = 3.5f;

const Color32 kNewsRed(214, 32, 44);

}  // namespace

void BuildNewsScreen(Element* root, int index, Language language) {
    const bool longWord = language == Language::BM;  // the LIVE tag is wider for it
    const auto text = [language](TextId id, size_t entry = 0) { return TextOf(id, language, entry); };
    root->SetLayout(RectLayout::Fill());
    Bleeding(root->Add<Image>("", palette::night));  // takes the taps while the news is on

    Element* frame = AddDecor(root, "Frame", RectLayout::At(621, 880, 1120, 700), "", Color32(44, 48, 66), 28)->element;
    AddDecor(frame, "Picture", RectLayout::Fill(20), "news_" + std::to_string(index));
    // Both widths keep the tag's left edge at 40: 130 - 180 / 2 and 170 - 260 / 2.
    Element* live = AddDecor(frame, "Live", RectLayout::At(longWord ? 170 : 130, 70, longWord ? 260 : 180, 76), "",
                               kNewsRed, 12)->element;
    Text* liveLabel = AddLabel(live, "Label", RectLayout::Fill(), text(TextId::NewsLive), 42, palette::white, true);
    liveLabel->SetWrap(false);

    Element* bar = AddDecor(root, "BreakingBar", RectLayout::At(621, 1340, 1180, 130), "", kNewsRed, 10)->element;
    Text* breaking = AddLabel(bar, "Label", RectLayout::Fill(), text(TextId::NewsBreaking), 72,
                              palette::white, true);
    breaking->SetFont(1);

    Element* headline = AddDecor(root, "HeadlineBar", RectLayout::At(621, 1540, 1180, 240), "", palette::white, 16)->element;
    AddLabel(headline, "Headline", RectLayout::Fill(24), text(TextId::NewsHeadline, static_cast<size_t>(index)), 58, palette::ink,
             true);

    Element* ticker = AddDecor(root, "Ticker", RectLayout::At(621, 1720, 1180, 84), "", palette::gold, 10)->element;
    AddLabel(ticker, "Label", RectLayout::Fill(), text(TextId::NewsTicker),
             42, palette::ink, true);

    auto* anim = root->Add<Animator>();
    Clip& clip = anim->AddClip("Broadcast", kOnAir);
    clip.AddTrack("", Prop::Opacity, {{0, 0, Ease::OutQuad}, {0.3f, 1}});
    clip.AddTrack("Frame", Prop::Scale, {{0, 0.6f, Ease::OutBack}, {0.5f, 1}});
    // Waits off the left side until 0.3 s, its right edge at -700 + 590 = -110, then slides in.
    clip.AddTrack("BreakingBar", Prop::PosX, {{0, -700}, {0.3f, -700, Ease::OutQuad}, {0.8f, 621}});
    clip.AddTrack("HeadlineBar", Prop::Opacity, {{0, 0}, {0.8f, 0, Ease::OutQuad}, {1.2f, 1}});
    // Comes from the other side: its left edge waits at 1900 - 590 = 1310.
    clip.AddTrack("Ticker", Prop::PosX, {{0, 1900}, {0.6f, 1900, Ease::OutQuad}, {1.2f, 621}});
    // Step keys hold their value until the next key, so the tag blinks between full and quarter
    // opacity every 0.6 s instead of fading.
    clip.AddTrack("Frame/Live", Prop::Opacity,
                  {{0, 1, Ease::Step}, {0.6f, 0.25f, Ease::Step}, {1.2f, 1, Ease::Step}, {1.8f, 0.25f, Ease::Step},
                   {2.4f, 1, Ease::Step}, {3.0f, 0.25f, Ease::Step}, {kOnAir, 1}});
    anim->defaultClip = "Broadcast";
}
