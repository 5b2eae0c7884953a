/*
 * Builds a full-screen news broadcast under a given root: picture, live sign, breaking-news bar,
 * headline and ticker. The index picks both the picture and the headline, and the language flag
 * picks the wording. The parts are laid out in their final places first, and a single clip on the
 * root then brings them in one after another. That clip finds the parts by element name, so names
 * and tracks have to change together.
 */
#include "NewsScreen.h"

#include <string>

#include "../../engine/Animator.h"
#include "../../engine/Element.h"
#include "../../engine/Image.h"
#include "../../engine/Text.h"
#include "../../shell/TemplateKit.h"

using namespace kt;

namespace {

// Seconds the clip lasts. The live sign's last key uses it too, so a value of 3 or less would put
// that key out of order.
constexpr float kOnAir = 3.5f;

// Both headline tables and the "news_" pictures share one order, so a story must be added at the
// same place in each. The order is not that of the economic conditions: the crime story is 7 here,
// while the crime condition is 4.
const char* const kHeadlineEng[kNewsCount] = {
    "PROPERTY MARKET HOLDS STEADY",
    "NEW HIGHWAY PROPOSED TO SERVE THE AREA",
    "UNIVERSITY AND SCHOOL BUILT NEARBY",
    "NEW SHOPPING MALL TO BE BUILT NEARBY",
    "NEW RAIL LINE TO STOP IN TOWN",
    "TECH PARK BRINGS THOUSANDS OF JOBS",
    "TOURISTS FLOCK IN AS NEW HOTELS RISE",
    "CRIME RATE INCREASED IN THE AREA",
    "NEIGHBOURING LAND GAZETTED AS CEMETERY",
    "TOWN PLANNING IMPLEMENTATION FAILED",
    "FLASH FLOODS HIT LOW-LYING HOMES",
    "MAJOR FACTORY CLOSES ITS DOORS",
    "TRAFFIC JAMS AND POLLUTION WORSEN",
};

const char* const kHeadlineBM[kNewsCount] = {
    "PASARAN HARTANAH KEKAL STABIL",
    "LEBUH RAYA BARU DICADANGKAN UNTUK KAWASAN INI",
    "UNIVERSITI DAN SEKOLAH DIBINA BERDEKATAN",
    "PUSAT MEMBELI-BELAH BARU AKAN DIBINA BERDEKATAN",
    "LALUAN REL BARU AKAN BERHENTI DI BANDAR",
    "TAMAN TEKNOLOGI BAWA RIBUAN PEKERJAAN",
    "PELANCONG MEMBANJIRI, HOTEL BARU DIBINA",
    "KADAR JENAYAH MENINGKAT DI KAWASAN INI",
    "TANAH BERDEKATAN DIWARTAKAN SEBAGAI TANAH PERKUBURAN",
    "PELAKSANAAN PERANCANGAN BANDAR GAGAL",
    "BANJIR KILAT LANDA RUMAH DI KAWASAN RENDAH",
    "KILANG UTAMA MENUTUP OPERASI",
    "KESESAKAN LALU LINTAS DAN PENCEMARAN MEMBURUK",
};

const Color32 kNewsRed(214, 32, 44);

}  // namespace

// The index must lie in 0 to kNewsCount - 1, since it reads the tables unchecked.
void BuildNewsScreen(Element* root, int index, bool english) {
    root->SetLayout(RectLayout::Fill());
    Bleeding(root->Add<Image>("", palette::night));  // takes the taps while the news is on

    Element* frame = AddDecor(root, "Frame", RectLayout::At(621, 880, 1120, 700), "", Color32(44, 48, 66), 28)->element;
    AddDecor(frame, "Picture", RectLayout::Fill(20), "news_" + std::to_string(index));
    // The Malay word needs a wider plate, and x moves by half the extra width to keep the left
    // edge in place: 130 - 90 and 170 - 130 both give 40.
    Element* live = AddDecor(frame, "Live", RectLayout::At(english ? 130 : 170, 70, english ? 180 : 260, 76), "",
                               kNewsRed, 12)->element;
    Text* liveLabel = AddLabel(live, "Label", RectLayout::Fill(), english ? "LIVE" : "LANGSUNG", 42, palette::white, true);
    liveLabel->SetWrap(false);

    Element* bar = AddDecor(root, "BreakingBar", RectLayout::At(621, 1340, 1180, 130), "", kNewsRed, 10)->element;
    Text* breaking = AddLabel(bar, "Label", RectLayout::Fill(), english ? "BREAKING NEWS" : "BERITA TERKINI", 72,
                              palette::white, true);
    breaking->SetFont(1);

    Element* headline = AddDecor(root, "HeadlineBar", RectLayout::At(621, 1540, 1180, 240), "", palette::white, 16)->element;
    AddLabel(headline, "Headline", RectLayout::Fill(24), english ? kHeadlineEng[index] : kHeadlineBM[index], 58, palette::ink,
             true);

    Element* ticker = AddDecor(root, "Ticker", RectLayout::At(621, 1720, 1180, 84), "", palette::gold, 10)->element;
    AddLabel(ticker, "Label", RectLayout::Fill(), english ? "KOTARAN NEWS \u2022 PROPERTY DESK" : "BERITA KOTARAN \u2022 MEJA HARTANAH",
             42, palette::ink, true);

    auto* anim = root->Add<Animator>();
    Clip& clip = anim->AddClip("Broadcast", kOnAir);
    clip.AddTrack("", Prop::Opacity, {{0, 0, Ease::OutQuad}, {0.3f, 1}});
    clip.AddTrack("Frame", Prop::Scale, {{0, 0.6f, Ease::OutBack}, {0.5f, 1}});
    // Two equal keys make the bar wait off the left side until 0.3 s; it then slides in by 0.8 s.
    // The last key repeats the x of its layout, 621, and so must follow it if the layout moves.
    clip.AddTrack("BreakingBar", Prop::PosX, {{0, -700}, {0.3f, -700, Ease::OutQuad}, {0.8f, 621}});
    clip.AddTrack("HeadlineBar", Prop::Opacity, {{0, 0}, {0.8f, 0, Ease::OutQuad}, {1.2f, 1}});
    // Enters from the right in the same way, and arrives at 1.2 s, just as the headline has faded
    // in.
    clip.AddTrack("Ticker", Prop::PosX, {{0, 1900}, {0.6f, 1900, Ease::OutQuad}, {1.2f, 621}});
    // Step keys hold their value until the next one, so the sign blinks between full and a quarter
    // every 0.6 s. The last key leaves it full when the clip ends.
    clip.AddTrack("Frame/Live", Prop::Opacity,
                  {{0, 1, Ease::Step}, {0.6f, 0.25f, Ease::Step}, {1.2f, 1, Ease::Step}, {1.8f, 0.25f, Ease::Step},
                   {2.4f, 1, Ease::Step}, {3.0f, 0.25f, Ease::Step}, {kOnAir, 1}});
    // Has to match the name given to AddClip above.
    anim->defaultClip = "Broadcast";
}
