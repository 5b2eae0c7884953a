// The stage as the window: its size and scale for a window's shape, the
// screen's column in it, the spread of a taller column, bleeding pictures,
// and what the renderer hears for assistive technology.
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "engine/Button.h"
#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/headless/HeadlessLoop.h"
#include "engine/headless/HeadlessServices.h"

using namespace kt;

namespace {

Engine::Viewport Window(float w, float h, float top = 0, float bottom = 0) {
    return {.width = w, .height = h, .insetTop = top, .insetBottom = bottom};
}

void ExpectRect(const Rect& r, float x, float y, float w, float h) {
    EXPECT_NEAR(r.x, x, 0.5f);
    EXPECT_NEAR(r.y, y, 0.5f);
    EXPECT_NEAR(r.w, w, 0.5f);
    EXPECT_NEAR(r.h, h, 0.5f);
}

struct Listener : Component {
    int told = 0;
    void OnStageResized() override { ++told; }
};

}  // namespace

TEST(Window, TheColumnFitsTheSafePartOfAnyWindow) {
    struct Case {
        const char* window;
        Engine::Viewport v;
        float screenWidth;  // what the screen asks for
        float scale, stageW, stageH;
        Rect column;
    };
    const float tall = 915 * 1242 / 412.0f;  // 2758.3: a 412 x 915 phone, one unit wide per 0.33 px
    const Case cases[] = {
        {"9:16 phone", Window(360, 640), 1242, 360 / 1242.0f, 1242, 2208, {0, 0, 1242, 2208}},
        {"tall phone: the column grows to 9:22", Window(412, 915), 1242, 412 / 1242.0f, 1242, tall,
         {0, (tall - 2730) / 2, 1242, 2730}},
        {"notch and gesture bar", Window(412, 915, 40, 30), 1242, 412 / 1242.0f, 1242, tall,
         {0, 40 * 1242 / 412.0f, 1242, 845 * 1242 / 412.0f}},
        {"tablet: one column in the middle", Window(768, 1024), 1242, 1024 / 2208.0f, 1656, 2208, {207, 0, 1242, 2208}},
        {"sideways tablet, one column", Window(1280, 800), 1242, 800 / 2208.0f, 1280 * 2208 / 800.0f, 2208,
         {(1280 * 2208 / 800.0f - 1242) / 2, 0, 1242, 2208}},
        {"sideways tablet, two columns asked for", Window(1280, 800), 2484, 800 / 2208.0f, 1280 * 2208 / 800.0f, 2208,
         {(1280 * 2208 / 800.0f - 2484) / 2, 0, 2484, 2208}},
        {"tablet has no room for two", Window(768, 1024), 2484, 1024 / 2208.0f, 1656, 2208, {207, 0, 1242, 2208}},
        {"sideways phone: folded, two halves of 1380", Window(915, 412), 1242, 412 / 1380.0f, 915 * 1380 / 412.0f, 1380,
         {(915 * 1380 / 412.0f - 2484) / 2, 0, 2484, 1380}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window);
        Engine engine{HeadlessServices()};
        engine.SetScreenWidth(c.screenWidth);
        engine.SetViewport(c.v);
        EXPECT_NEAR(engine.StageScale(), c.scale, 1e-5f);
        EXPECT_NEAR(engine.StageSize().x, c.stageW, 0.5f);
        EXPECT_NEAR(engine.StageSize().y, c.stageH, 0.5f);
        ExpectRect(engine.ScreenRect(), c.column.x, c.column.y, c.column.w, c.column.h);
        engine.UpdateLayout();
        ExpectRect(engine.ScreenRoot()->WorldRect(), c.column.x, c.column.y, c.column.w, c.column.h);
        EXPECT_EQ(engine.Folded(), c.stageH < Engine::kStageHeight);
        EXPECT_EQ(engine.WideScreen(), c.column.w > Engine::kStageWidth && !engine.Folded());
    }
}

// Sideways on a phone the column's upper part lies in the left half from its
// top and the rest in the right down to its foot, at a scale where
// the floors hold; a layer over the column folds along the same cut, so what
// it shows over a part stays over it; a panel taller than a half folds on
// its own, twice as wide; FoldedPlace says where a designed rectangle lies.
TEST(Window, ASidewaysPhoneFoldsTheColumnIntoTwoHalves) {
    Engine engine{HeadlessServices()};
    engine.SetViewport(Window(915, 412));
    ASSERT_TRUE(engine.Folded());
    EXPECT_GE(engine.StageScale(), Engine::kReadableScale);
    Element* root = engine.ScreenRoot();
    Element* title = root->AddChild("Title");
    title->SetLayout(RectLayout::At(621, 300, 800, 200));
    Element* wheel = root->AddChild("Wheel");
    wheel->SetLayout(RectLayout::At(621, 1400, 1000, 1000));
    Element* layer = root->AddChild("Layer");
    layer->SetLayout(RectLayout::Fill());
    Element* mark = layer->AddChild("Mark");
    mark->SetLayout(RectLayout::At(621, 1400, 100, 100));
    Element* panel = layer->AddChild("Panel");
    panel->SetLayout(RectLayout::At(621, 1104, 1100, 1800));
    panel->Add<Image>();
    Element* head = panel->AddChild("Head");
    head->SetLayout(RectLayout::At(550, 200, 900, 300));
    Element* foot = panel->AddChild("Foot");
    foot->SetLayout(RectLayout::At(550, 1400, 900, 600));
    engine.UpdateLayout();
    const Rect screen = engine.ScreenRect();
    const float pane = 1380;  // the cut falls at 900, where it splits the least
    ExpectRect(title->WorldRect(), screen.x + 221, screen.y + 200, 800, 200);
    ExpectRect(wheel->WorldRect(), screen.x + 1242 + 121, screen.y + pane - 2208 + 900, 1000, 1000);
    EXPECT_NEAR(mark->WorldRect().Center().x, wheel->WorldRect().Center().x, 0.5f);
    EXPECT_NEAR(mark->WorldRect().Center().y, wheel->WorldRect().Center().y, 0.5f);
    const Rect p = panel->WorldRect();
    EXPECT_NEAR(p.w, 2200, 0.5f);
    EXPECT_LE(p.h, pane);
    EXPECT_LT(head->WorldRect().x + head->WorldRect().w, foot->WorldRect().x) << "head left, foot right";
    const Rect placed = layer->FoldedPlace(Rect{571, 1350, 100, 100});
    EXPECT_NEAR(placed.x + screen.x, mark->WorldRect().x, 0.5f);
    EXPECT_NEAR(placed.y + screen.y, mark->WorldRect().y, 0.5f);
}

TEST(Window, ANewScreenStartsWithOneColumn) {
    Engine engine{HeadlessServices()};
    engine.RegisterScreen("Wide", [](Element* root) { root->engine.SetScreenWidth(2 * Engine::kStageWidth); });
    engine.RegisterScreen("Narrow", [](Element*) {});
    engine.SetViewport(Window(1280, 800));
    engine.LoadScreen("Wide");
    EXPECT_TRUE(engine.WideScreen());
    engine.LoadScreen("Narrow");
    EXPECT_FALSE(engine.WideScreen());
}

// What is laid out for a 2208-tall screen keeps its proportions on a taller
// one: a part's centre moves down with the height, its size stays; a part
// of fixed height holds its own parts rigidly.
TEST(Window, ATallerColumnSpreadsItsPartsAndKeepsTheirSizes) {
    Engine engine{HeadlessServices()};
    engine.SetViewport(Window(412, 915));
    const float k = engine.ScreenRect().h / Engine::kStageHeight;
    Element* root = engine.ScreenRoot();
    Element* top = root->AddChild("Top");
    top->SetLayout(RectLayout::At(621, 200, 400, 100));
    Element* layer = root->AddChild("Layer");  // fills the screen, so spreads as it does
    layer->SetLayout(RectLayout::Fill());
    Element* bottom = layer->AddChild("Bottom");
    bottom->SetLayout(RectLayout::At(621, 2100, 400, 100));
    Element* frame = root->AddChild("Frame");  // as tall as designed: its parts stay put inside it
    frame->SetLayout(RectLayout::At(621, 1104, 1242, 2208));
    Element* inner = frame->AddChild("Inner");
    inner->SetLayout(RectLayout::At(621, 2100, 400, 100));
    engine.UpdateLayout();
    const float y0 = engine.ScreenRect().y;
    EXPECT_NEAR(top->WorldRect().Center().y, y0 + 200 * k, 0.5f);
    EXPECT_NEAR(top->WorldRect().h, 100, 0.01f);
    EXPECT_NEAR(bottom->WorldRect().Center().y, y0 + 2100 * k, 0.5f);
    EXPECT_NEAR(frame->WorldRect().Center().y, y0 + 1104 * k, 0.5f);
    EXPECT_NEAR(inner->WorldRect().Center().y - frame->WorldRect().y, 2100, 0.5f);
}

TEST(Window, ABleedingPictureCoversTheWindowOnItsEdgesAndTakesTapsThere) {
    struct Sink : RenderSink {
        std::map<uint32_t, PictureFit> fits;
        void SetImage(uint32_t id, const std::string&, const std::string&, Color32, float, const PictureFit& fit) override {
            fits[id] = fit;
        }
    } sink;
    Engine engine{HeadlessServices()};
    engine.SetRenderSink(&sink);
    engine.SetViewport(Window(768, 1024));  // the column lies 207 units in
    Element* band = engine.ScreenRoot()->AddChild("Band");
    band->SetLayout(RectLayout::At(621, 1900, 1242, 200));
    auto* image = band->Add<Image>("", Color32(0, 0, 0, 255));
    image->bleed = Image::Left | Image::Right | Image::Bottom;
    Element* full = engine.ScreenRoot()->AddChild("Full");
    full->SetLayout(RectLayout::Fill());
    full->Add<Image>("", Color32(0, 0, 0, 9))->bleed = Image::AllEdges;
    engine.RunFrame(0);

    const PictureFit& b = sink.fits.at(band->id);
    EXPECT_TRUE(b.bleed);
    ExpectRect(b.over, -207, 0, 1656, 2208 - 1800);
    ExpectRect(sink.fits.at(full->id).over, -207, 0, 1656, 2208);
    EXPECT_TRUE(image->Hits(Vec2(5, 2200))) << "out in the window's corner";
    EXPECT_FALSE(image->Hits(Vec2(5, 1700))) << "not above its own top";

    // Laid out again when the window changes.
    engine.SetViewport(Window(412, 915));
    engine.RunFrame(0.1);
    EXPECT_NEAR(sink.fits.at(full->id).over.w, 1242, 0.5f);
    EXPECT_GT(sink.fits.at(full->id).over.h, 2700);
}

TEST(Window, AHoleLetsTapsThroughToWhatLiesBelow) {
    Engine engine{HeadlessServices()};
    Element* below = engine.ScreenRoot()->AddChild("Below");
    below->SetLayout(RectLayout::At(621, 1104, 200, 200));
    below->Add<Button>();
    Element* dim = engine.ScreenRoot()->AddChild("Dim");
    dim->SetLayout(RectLayout::Fill());
    auto* image = dim->Add<Image>("", Color32(0, 0, 0, 120));
    image->hitShape.kind = Image::HitShape::Hole;
    image->hitShape.hole = Rect{421 / 1242.0f, 904 / 2208.0f, 400 / 1242.0f, 400 / 2208.0f};
    EXPECT_EQ(engine.HitTest(Vec2(621, 1104)), below);
    EXPECT_EQ(engine.HitTest(Vec2(621, 1400)), dim);
}

TEST(Window, ComponentsHearOfANewWindowOnce) {
    Engine engine{HeadlessServices()};
    auto* listener = engine.ScreenRoot()->AddChild("Listener")->Add<Listener>();
    engine.SetViewport(Window(412, 915));
    engine.SetViewport(Window(412, 915));
    engine.SetViewport(Window(0, 915));
    engine.SetViewport(Window(NAN, 915));
    EXPECT_EQ(listener->told, 1) << "the same window again, or one with no size, is no change";
    engine.SetViewport(Window(915, 412));
    EXPECT_EQ(listener->told, 2);
}

// Activation from the keyboard or a screen reader is a tap at the button's
// place: a button under a cover is not reached.
TEST(Window, ActivatingAButtonTapsItWhereAFingerWould) {
    Engine engine{HeadlessServices()};
    HeadlessLoop loop(engine);
    int pressed = 0;
    Element* button = engine.ScreenRoot()->AddChild("Button");
    button->SetLayout(RectLayout::At(300, 300, 200, 200));
    button->Add<Image>();
    button->Add<Button>([&] { ++pressed; });
    engine.Activate(button->id);
    loop.Frame();
    EXPECT_EQ(pressed, 1);

    Element* cover = engine.ScreenRoot()->AddChild("Cover");
    cover->SetLayout(RectLayout::Fill());
    cover->Add<Image>("", Color32(0, 0, 0, 8));
    engine.Activate(button->id);
    loop.Frame();
    EXPECT_EQ(pressed, 1);
    engine.Activate(cover->id);  // no button there
    engine.Activate(987654);     // no such element
    loop.Frame();
    EXPECT_EQ(pressed, 1);
}

TEST(Window, TheRendererHearsRolesNamesAndTheLanguage) {
    struct Sink : RenderSink {
        std::map<uint32_t, std::pair<std::string, std::string>> access;
        std::string language;
        void SetAccess(uint32_t id, const std::string& role, const std::string& name) override {
            access[id] = {role, name};
        }
        void SetLanguage(const std::string& code) override { language = code; }
    } sink;
    Engine engine{HeadlessServices()};
    engine.SetRenderSink(&sink);
    Element* text = engine.ScreenRoot()->AddChild("Text");
    text->Add<Button>();
    Element* icon = engine.ScreenRoot()->AddChild("Icon");
    icon->Add<Button>();
    icon->SetAccessibleName("Close");
    Element* picture = engine.ScreenRoot()->AddChild("Picture");
    picture->Add<Image>("logo");
    picture->SetAccessibleName("KOTARAN");
    Element* plain = engine.ScreenRoot()->AddChild("Plain");
    plain->Add<Image>("decor");
    engine.RunFrame(0);
    EXPECT_EQ(sink.access.at(text->id), std::make_pair(std::string("button"), std::string()));
    EXPECT_EQ(sink.access.at(icon->id), std::make_pair(std::string("button"), std::string("Close")));
    EXPECT_EQ(sink.access.at(picture->id), std::make_pair(std::string("img"), std::string("KOTARAN")));
    EXPECT_EQ(sink.access.count(plain->id), 0u);
    EXPECT_EQ(sink.language, "en");

    engine.SetLanguage("ms");
    icon->SetAccessibleName("Tutup");
    engine.RunFrame(0.1);
    EXPECT_EQ(sink.language, "ms");
    EXPECT_EQ(sink.access.at(icon->id).second, "Tutup");
}
