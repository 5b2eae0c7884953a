/*
 * Drives the app headlessly through games of random or replayed inputs and stops at the first
 * broken invariant. A game begins with a launch on a start state's stored text and the walk of its
 * moves; then the main loop picks an input, performs it, refreshes the time a button was last in
 * reach, runs the checks, counts features and relaunches if the app asked to quit. Inputs travel
 * as text, so the line that is logged is the line that gets parsed. Time is virtual and random
 * draws come from seeded generators, so changing the order or number of draws changes what a seed
 * plays.
 */
#include "Monkey.h"

#include <algorithm>

#include "MonkeyChecks.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/headless/HeadlessServices.h"
#include "app/App.h"
#include "screens/prefs/PrefsManager.h"
#include "screens/kit/AppSettings.h"

namespace kt {

namespace {

// Bounds the tail of noted lines that a report prints; the notes on new games and relaunches take
// up places in it too.
constexpr size_t kRecentInputs = 40;
// Waits run in slices so that the checks see the app at least this often.
constexpr double kSlice = 5;

// Names of the buttons that "@edition" may tap. WalkStep picks one with a draw modulo 6, so that 6
// and the number of names here must change together.
const char* const kEditions[] = {"Classic", "Grand", "Pocket", "Seaside", "Metro", "Isle"};

// What a store can hold that the app never wrote: unknown values, numbers
// that break the clocks, broken lines.
const char* const kHostileStore =
    "English\ts\tmaybe\n"
    "Wizard\ts\t \n"
    "Salary\ti\t-2147483648\n"
    "SalaryCnt\tf\t3e38\n"
    "Condition\ti\t99\n"
    "ConditionCnt\tf\t-1\n"
    "XCardCnt\tf\t1e30\n"
    "broken line\n"
    "Salary\ti\t99999999999999\n"
    "\xff\xfe\t\x01\n";

// A game kept when the app was closed mid-calculation with an X card open,
// one kept at its end, and one whose record was damaged.
const char* const kKeptGameStore =
    "Wizard\ts\tFalse\nGameInProgress\ts\t"
    R"({"version":1,"savedAt":1767258000,"played":2400.25,"edition":3,"players":4,"tokens":["ClsRed","ClsBlue"],)"
    R"("economy":{"start":1700,"condition":4,"previousCondition":1,"countDown":7,"startGap":136,"conditionGap":154,)"
    R"("conditionLeft":107.7,"startLeft":13.7,"countdownLeft":-1,"tickLeft":0.25,"lockLeft":6.5},)"
    R"("xcards":{"gap":181.909,"clock":"stopped","left":-1,"recent":[2,17,0],"shown":0,"opened":true},)"
    R"("calculator":{"on":true,"total":1200,"entries":[[3,0,120],[3,2,300],[5,5,780]]},"endGame":{"on":false,"cards":[],"sheets":[],"titles":[]},)"
    R"("history":[[73,"condition",2],[133,"start",1300,1400],[481.917,"xcard",2],[900,"calculation",1230]]})"
    "\n";
const char* const kKeptEndStore =
    "Wizard\ts\tFalse\nGameInProgress\ts\t"
    R"({"version":1,"savedAt":1767258000,"played":7300,"edition":0,"players":2,"tokens":["ClsRed","ClsBlue"],)"
    R"("economy":{"start":1400,"condition":0,"previousCondition":7,"countDown":10,"startGap":136,"conditionGap":154,)"
    R"("conditionLeft":-1,"startLeft":-1,"countdownLeft":-1,"tickLeft":-1,"lockLeft":0},)"
    R"("xcards":{"gap":181.909,"clock":"stopped","left":-1,"recent":[2,17,0],"shown":-1,"opened":false},)"
    R"("calculator":{"on":false,"total":0,"entries":[]},"endGame":{"on":true,"cards":[["red",2575,0,0],["blue",0,0,0]],)"
    R"("sheets":[["red",false,[2,0,3]],["blue",true,[1]]],"titles":[["red",2,"houses",3],["blue",1,"owned",0],)"
    R"(["red",3,"mortgage",0],["blue",6,"hotel",0]]},"history":[[73,"condition",2],[133,"start",1300,1400]]})"
    "\n";
// The record breaks off where a value should stand, so it cannot be parsed. The start that uses it
// lists the warning this brings; without that, NoWarning would end the run.
const char* const kDamagedGameStore = "Wizard\ts\tFalse\nGameInProgress\ts\t{\"version\":1,\"savedAt\":\n";

// Searches depth first and skips a hidden element with its whole subtree, so everything between
// `e` and a match is active. `e` itself is neither compared nor tested for being active.
Element* FindShown(Element* e, const std::string& name) {
    for (int i = 0; i < e->ChildCount(); ++i) {
        Element* c = e->Child(i);
        if (!c->ActiveSelf()) continue;
        if (c->name == name) return c;
        if (Element* found = FindShown(c, name)) return found;
    }
    return nullptr;
}

const char* const kLater = "Wizard\ts\tFalse\n";
const char* const kLaterBM = "Wizard\ts\tFalse\nEnglish\ts\tfalse\n";

}  // namespace

// The order matters: unless told otherwise, a run begins at the seed modulo the table's size and
// goes on from there, so adding or moving an entry changes what existing seeds play. With these 17
// entries, seed 20 begins at index 3, "later-bm". The names are what Options::start is compared
// with.
const std::vector<MonkeyStart> kMonkeyStarts = {
    {"first", "first launch: an empty store", ""},
    {"later", "later launch: the tutorial done, English", kLater},
    {"game", "later launch walked to the Game screen", kLater, {"@edition", "@count", "NormalPlay", "=Game"}},
    {"later-bm", "later launch: the tutorial done, Bahasa Malaysia", kLaterBM},
    {"game-bm", "later launch in Bahasa Malaysia walked to the Game screen", kLaterBM,
     {"@edition", "@count", "NormalPlay", "=Game"}},
    {"hostile", "a store holding values the app never writes", kHostileStore, {},
     {"Something wrong with ConvertStringToBool", "Something wrong with the saved game"}},
    {"calc", "the Game screen in calculation mode", kLater,
     {"@edition", "@count", "NormalPlay", "=Game", "mortgageButton"}},
    {"quick-end", "a quick play for the table, then the end-game calculator", kLater,
     {"@edition", "@count", "QuickPlay", "nextButton", "@tokens", "ToHouse", "ToImmunity", "PlayPressed", "=Game",
      "endGameBtnImg", "EndGameCalc", "OpenEndGameCalculator"}},
    {"mode", "the mode selection open on Selection", kLater, {"@edition", "=ModeSelect"}},
    {"calc-bm", "the Game screen in calculation mode, Bahasa Malaysia", kLaterBM,
     {"@edition", "@count", "NormalPlay", "=Game", "mortgageButton"}},
    {"normal-end", "a normal play, then the end-game calculator's token choice", kLater,
     {"@edition", "@count", "NormalPlay", "=Game", "endGameBtnImg", "EndGameCalc", "OpenEndGameCalculator"}},
    {"counter", "the cash counter of the Game screen", kLater,
     {"@edition", "@count", "NormalPlay", "=Game", "endGameBtnImg", "OpenCashCounter"}},
    {"update", "a later launch that finds a newer version", kLater, {"=UpdatePanel"}, {}, "99.0\n"},
    {"quick-end-bm", "a quick play, then the end-game calculator, Bahasa Malaysia", kLaterBM,
     {"@edition", "@count", "QuickPlay", "nextButton", "@tokens", "ToHouse", "ToImmunity", "PlayPressed", "=Game",
      "endGameBtnImg", "EndGameCalc", "OpenEndGameCalculator"}},
    {"kept", "later launch with a game kept mid-calculation, an X card open", kKeptGameStore},
    {"kept-end", "later launch with a game kept at its end, two sheets counted", kKeptEndStore},
    {"kept-damaged", "later launch with a kept game that does not read", kDamagedGameStore, {},
     {"Something wrong with the game in progress"}},
};

// `rng` reads the member `options`, which the class declares before it and which is therefore
// initialised first; swapping the two declarations would seed from an unset value. The product
// wraps on overflow, as unsigned arithmetic does, and seed 0 gives 1.
Monkey::Monkey(Options o) : options(std::move(o)), rng(options.seed * 0x9E3779B97F4A7C15ull + 1) {
    featureVisits.assign(kMonkeyFeatures.size(), 0);
    featureInputs.assign(kMonkeyFeatures.size(), 0);
}

// The loop was built on the engine, so it goes first, in the same order that NewGame and Relaunch
// use.
Monkey::~Monkey() {
    loop.reset();
    engine.reset();
}

// The standard fixes the output of the generator but not the algorithm of the distributions, so a
// seed may play differently with another standard library.
double Monkey::Uniform(double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng); }
Vec2 Monkey::RandomPoint() {
    // One draw after the other: the order of a call's arguments differs between compilers.
    const float x = static_cast<float>(Uniform(0, Engine::kStageWidth));
    const float y = static_cast<float>(Uniform(0, Engine::kStageHeight));
    return Vec2(x, y);
}

// A draw from 0 to n - 1. `n` must be at least 1, which is why NextInput tests its list for being
// empty before it picks from it.
int Monkey::Below(int n) { return static_cast<int>(std::uniform_int_distribution<int>(0, n - 1)(rng)); }

// Builds the engine and then the loop on top of it; a caller with an older pair has to drop that
// first. The engine's own random source gets the seed and the launch count: seed 3 gives 3000 on
// the first launch and 3001 on the second. Filling the store and starting the app are left to the
// caller, in that order.
void Monkey::Launch() {
    engine = std::make_unique<Engine>(HeadlessServices());
    loop = std::make_unique<HeadlessLoop>(*engine);
    engine->Random().Seed(options.seed * 1000 + static_cast<uint64_t>(launches));
    engine->onScreenOpened = [this](const std::string& name) { ++screensOpened[name]; };
    // Set on each launch because the engine, and the replies with it, is new each time.
    if (start->versionFile) HeadlessHttpOf(*engine).responses[AppSetting("versionFile")] = start->versionFile;
    ++launches;
}

// Replaces the running app with a fresh launch on `from` and makes its moves, with the checks run
// after each one. On false the app is left standing as it was, so that the report can still print
// its screen, and neither `games` nor startsPlayed counts the attempt.
bool Monkey::NewGame(const MonkeyStart& from, std::string& failed) {
    if (engine) {
        // Banks the old loop's time before the loop goes, since Now() adds `elapsed` to the clock
        // of the running loop. Without it the earlier launches would drop out of the run's time.
        elapsed += loop->Now();
        loop.reset();
        engine.reset();
    }
    start = &from;
    Launch();
    // The store has to be filled before StartApp, so that the app comes up on the start's values.
    App().Store().Deserialize(from.stored);
    StartApp(App());
    loop->Frame();
    memory = MonkeyMemory{};
    // With the flags cleared, a feature that is already on when the new game is first counted
    // makes a new visit.
    featureOn.assign(kMonkeyFeatures.size(), false);
    // The walk draws from its own dice, so that a replay walks the same way.
    walkRng.seed(options.seed * 0x2545F4914F6CDD1Dull + static_cast<uint64_t>(games));
    walked.clear();
    // The invariants hold on the way too, and what the checks remember starts with it.
    lastReachable = Now();
    for (const char* step : from.walk) {
        if (!WalkStep(step, failed)) return false;
        lastReachable = Now();
        if (std::string problem = CheckAll(); !problem.empty()) {
            failed = "after " + std::string(step) + ": " + problem;
            return false;
        }
    }
    // Raised only now, so the seeding of walkRng above still sees the index of this game, 0 for
    // the first.
    ++games;
    ++startsPlayed[from.name];
    // A line in brackets fits no form that Perform parses, so it cannot pass for an input.
    Note("(game " + std::to_string(games) + ": " + from.name + (walked.empty() ? "" : ", walked by" + walked) + ")");
    lastReachable = Now();
    return true;
}

// Hit-tests the buttons anew on each call and takes the first of that name. The pointer may go
// stale once frames run, so look the name up again after a wait.
Element* Monkey::ReachableNamed(const std::string& name) {
    for (Element* e : ReachableButtons())
        if (e->name == name) return e;
    return nullptr;
}

bool Monkey::WaitFor(const std::function<bool()>& holds, double seconds) {
    // Frames run only while something is due: what already holds is not waited for.
    if (holds()) return true;
    if (loop->RunUntil(loop->Now() + seconds, holds)) return true;
    // The condition itself has the last word, since it may have come to hold by the time the loop
    // stopped.
    return holds();
}

// Makes one move of a walk. "@tokens" becomes two taps per player through calls to itself; the
// other forms come down to one name, which is waited for if it begins with "=" and tapped if not.
// On false, `failed` tells what was missing. Only taps are added to `walked`.
bool Monkey::WalkStep(const std::string& step, std::string& failed) {
    constexpr double kPatience = 60;
    if (step == "@tokens") {
        PrefsManager* prefs = App().Find<PrefsManager>();
        // The player count must have been chosen by an earlier step: with no PrefsManager or a
        // playerNum of 0 the loop makes no taps and the step still succeeds.
        for (int p = 0; prefs && p < prefs->playerNum; ++p) {
            Element* token = nullptr;
            // Takes the lowest-numbered token in reach, so the tokens are not drawn at random.
            auto offered = [this, &token] {
                for (int i = 0; i < 6 && !token; ++i) token = ReachableNamed("Token" + std::to_string(i));
                return token != nullptr;
            };
            if (!WaitFor(offered, kPatience)) {
                failed = "no token for player " + std::to_string(p + 1);
                return false;
            }
            // Both taps go back through WalkStep, which gives each its settling time and a fresh
            // lookup.
            if (!WalkStep(token->name, failed) || !WalkStep("nextPlayerButton", failed)) return false;
        }
        return true;
    }
    std::string name = step;
    if (step == "@edition") name = kEditions[walkRng() % 6];
    // Gives 2 to 6 players: a draw of 14 makes 2 + 14 % 5 = 6.
    if (step == "@count") name = std::to_string(2 + walkRng() % 5);
    if (name[0] == '=') {
        const std::string target = name.substr(1);
        // Either the open screen or a shown element may bear the name, so one form of step serves
        // both.
        auto there = [this, &target] { return App().ScreenName() == target || FindShown(App().StageRoot(), target); };
        if (WaitFor(there, kPatience)) return true;
        failed = "no " + target + " within " + std::to_string(static_cast<int>(kPatience)) + " s";
        return false;
    }
    if (!WaitFor([this, &name] { return ReachableNamed(name) != nullptr; }, kPatience)) {
        failed = "no " + name + " to tap within " + std::to_string(static_cast<int>(kPatience)) + " s; in reach:";
        for (Element* e : ReachableButtons()) failed += " " + e->name;
        return false;
    }
    loop->Advance(0.6);  // what slides in settles, and a fresh button takes taps
    // Looked up again because the frames just run may have hidden, covered or destroyed the button
    // found before.
    Element* button = ReachableNamed(name);
    if (!button) {
        failed = name + " went out of reach";
        return false;
    }
    TapAt(TapPoint(button));
    walked += " " + name;
    return true;
}

// Run calls this once per input. featureInputs grows each time a feature is on, featureVisits only
// when it goes from off to on: a feature on after inputs 5, 6 and 7 and off after 8 adds 3 to the
// one and 1 to the other.
void Monkey::CountFeatures() {
    for (size_t i = 0; i < kMonkeyFeatures.size(); ++i) {
        const bool on = kMonkeyFeatures[i].on(*this);
        featureInputs[i] += on;
        featureVisits[i] += on && !featureOn[i];
        featureOn[i] = on;
    }
}

// Carries nothing of the app but its store's text into a new engine. The text is taken first, as
// App() is gone once the engine is reset. Unlike NewGame this keeps `start`, `memory` and the
// feature flags: the same game goes on, and the warnings its start allows stay allowed.
void Monkey::Relaunch() {
    const std::string stored = App().Store().Serialize();
    elapsed += loop->Now();
    loop.reset();
    engine.reset();
    Launch();
    App().Store().Deserialize(stored);
    Note("(relaunch after a quit)");
    StartApp(App());
    loop->Frame();
}

// Layout is brought up to date first, so that the point does not come from a rectangle older than
// the last change. An element with an Image leaves the choice of point to the image; others are
// tapped at their centre.
Vec2 Monkey::TapPoint(Element* e) {
    engine->UpdateLayout();
    Image* shape = e->Get<Image>();
    return shape ? shape->InsidePoint() : e->WorldRect().Center();
}

// A button counts only if a hit test at its own tap point leads back to it. What is hit may be a
// label or icon inside the button, so the search climbs to the nearest ancestor with a Button. A
// button that lies under a panel or another button at that point drops out.
std::vector<Element*> Monkey::ReachableButtons() {
    std::vector<Button*> buttons;
    App().StageRoot()->GetAllInChildren<Button>(buttons);
    std::vector<Element*> out;
    engine->UpdateLayout();
    for (Button* b : buttons) {
        if (!b->TakesTaps()) continue;
        Element* hit = engine->HitTest(TapPoint(b->element));
        while (hit && !hit->Get<Button>()) hit = hit->Parent();
        if (hit == b->element) out.push_back(b->element);
    }
    return out;
}

void Monkey::DumpShown(Element* e, int depth) {
    std::string line(depth * 2, ' ');
    line += e->name;
    if (Button* b = e->Get<Button>()) line += b->TakesTaps() ? " (button)" : " (button, takes no taps)";
    std::fprintf(out, "%s\n", line.c_str());
    for (int i = 0; i < e->ChildCount(); ++i)
        if (e->Child(i)->ActiveSelf()) DumpShown(e->Child(i), depth + 1);
}

// Called before the input is carried out, so the time in front is that at which the input begins.
void Monkey::Note(const std::string& input) {
    char at[32];
    std::snprintf(at, sizeof at, "%.3f ", Now());
    recent.push_back(at + input);
    if (recent.size() > kRecentInputs) recent.pop_front();
    if (options.trace) std::fprintf(out, "%s\n", recent.back().c_str());
}

// Press and release reach the engine with no frame between them; the frame after them lets the app
// respond.
void Monkey::TapAt(Vec2 p) {
    engine->PointerDown(p);
    engine->PointerUp(p);
    loop->Frame();
}

// Moves in four equal steps, 1/60 s apart: a `dy` of 200 passes through 50, 100, 150 and 200. The
// release repeats the last position.
void Monkey::Drag(Vec2 from, float dy) {
    engine->PointerDown(from);
    loop->Frame();
    for (int k = 1; k <= 4; ++k) {
        engine->PointerMove(Vec2(from.x, from.y + dy * k / 4));
        loop->Advance(1.0 / 60);
    }
    engine->PointerUp(Vec2(from.x, from.y + dy));
    loop->Frame();
}

// The count has to go back to 0, or the fingers would still be down during the next input.
void Monkey::Touches(int count) {
    engine->SetTouchCount(count);
    loop->Frame();
    engine->SetTouchCount(0);
    loop->Advance(1.0 / 60);
}

// Runs a long wait in slices, 12 s as 5, 5 and 2. It ends early when the app asks to quit, so that
// Run can relaunch it, or when a check fails. The text of the failure is dropped here, as Run
// calls CheckAll again straight after the input and reports what that finds.
void Monkey::Wait(double seconds) {
    double left = seconds;
    while (left > 0 && !HeadlessDeviceOf(App()).quitRequested) {
        const double slice = std::min(left, kSlice);
        loop->Advance(slice);
        left -= slice;
        // Refreshed for each slice; otherwise a long wait on a working screen would count as time
        // with nothing to tap.
        if (!ReachableButtons().empty()) lastReachable = Now();
        // The last slice is not checked here, since Run does so as soon as the input returns.
        if (left > 0 && !CheckAll().empty()) return;
    }
}

// Of 100 rolls, 40 tap a button, 10 a random point, 4 drag, 6 press back, 3 press space, 3 put
// down several fingers and 34 wait. A roll for a button that finds none falls through to the
// random point.
std::string Monkey::NextInput() {
    const int roll = Below(100);
    if (roll < 40) {
        // A button on show; now and then one that something covers.
        std::vector<Element*> targets = ReachableButtons();
        if (targets.empty() || roll < 6) {
            std::vector<Button*> all;
            App().StageRoot()->GetAllInChildren<Button>(all);
            targets.clear();
            for (Button* b : all)
                if (b->element->ActiveInHierarchy()) targets.push_back(b->element);
        }
        if (!targets.empty()) return "tap " + targets[Below(static_cast<int>(targets.size()))]->Path();
    }
    char text[64];
    if (roll < 50) {
        const Vec2 p = RandomPoint();
        // The text holds whole numbers and Perform works from the text, so a replay taps exactly
        // the same point.
        std::snprintf(text, sizeof text, "tap at %d,%d", static_cast<int>(p.x), static_cast<int>(p.y));
    } else if (roll < 54) {
        const Vec2 p = RandomPoint();
        const int dy = static_cast<int>(Uniform(-800, 800));
        std::snprintf(text, sizeof text, "drag from %d,%d by %d", static_cast<int>(p.x), static_cast<int>(p.y), dy);
    } else if (roll < 60) {
        return "back";
    } else if (roll < 63) {
        return "space";
    } else if (roll < 66) {
        // One time in three the count is drawn from 1 to 6, otherwise it is 5, so 5 comes up in 13
        // of 18 cases.
        std::snprintf(text, sizeof text, "touches %d", Below(3) == 0 ? 1 + Below(6) : 5);
    } else {
        // Waits: mostly short, sometimes long enough for the clocks.
        const int kind = Below(34);
        // Of the 34 kinds, 21 wait up to 1.5 s, 10 from 1.5 to 20 s and 3 from 20 to 240 s.
        const double s = kind < 21 ? Uniform(1.0 / 60, 1.5) : kind < 31 ? Uniform(1.5, 20) : Uniform(20, 240);
        std::snprintf(text, sizeof text, "wait %.3f", s);
    }
    return text;
}

// The order of the branches matters: "tap at 10,20" also begins with "tap ", so the form with a
// point is tried before the form with a path. A line that fits none is noted and does nothing.
void Monkey::Perform(const std::string& input) {
    Note(input);
    int x = 0, y = 0, n = 0;
    double s = 0;
    if (input.rfind("tap at ", 0) == 0 && std::sscanf(input.c_str(), "tap at %d,%d", &x, &y) == 2) {
        ++pointTaps;
        TapAt(Vec2(static_cast<float>(x), static_cast<float>(y)));
    } else if (input.rfind("tap ", 0) == 0) {
        ++taps;
        Element* e = ByPath(input.substr(4));
        // In a replay the path may lead to nothing or to something hidden; the tap is then
        // counted, but no frame runs.
        if (e && e->ActiveInHierarchy()) TapAt(TapPoint(e));
    } else if (std::sscanf(input.c_str(), "drag from %d,%d by %d", &x, &y, &n) == 3) {
        ++drags;
        Drag(Vec2(static_cast<float>(x), static_cast<float>(y)), static_cast<float>(n));
    } else if (input == "back" || input == "space") {
        ++keys;
        App().KeyDown(input == "back" ? Key::Back : Key::Space);
        loop->Frame();
    } else if (std::sscanf(input.c_str(), "touches %d", &n) == 1) {
        ++touches;
        Touches(n);
    } else if (std::sscanf(input.c_str(), "wait %lf", &s) == 1) {
        ++waits;
        Wait(s);
    }
}

// Goes down one name at a time and takes the first active child of that name, without turning back
// if the rest of the path fails below it. Siblings with the same name cannot be told apart. A path
// that is only the root's name gives null.
Element* Monkey::ByPath(const std::string& path) {
    // Names from the stage root, as Element::Path() writes them.
    Element* e = App().StageRoot();
    size_t from = path.find('/');
    if (from == std::string::npos || path.substr(0, from) != e->name) return nullptr;
    while (e && from != std::string::npos) {
        const size_t next = path.find('/', from + 1);
        // In "Root/Menu/Play" with `from` at 4, `next` is 9 and the name is the 9 - 4 - 1 = 4
        // characters "Menu".
        const std::string name = path.substr(from + 1, next == std::string::npos ? std::string::npos : next - from - 1);
        Element* found = nullptr;
        for (int i = 0; i < e->ChildCount() && !found; ++i)
            if (e->Child(i)->name == name && e->Child(i)->ActiveInHierarchy()) found = e->Child(i);
        e = found;
        from = next;
    }
    return e;
}

// Stops at the first check with something to say. The recorded events are cleared only when none
// has, so a check sees what happened since the last pass without a problem. Some checks update
// `memory`, so an extra call is not without effect.
std::string Monkey::CheckAll() {
    for (const HeadlessEvent& e : RecorderOf(App()).events) xCards += e.kind == "LOG" && e.text == "AC activated";
    for (const MonkeyCheck& check : kMonkeyChecks) {
        std::string problem = check.problem(*this);
        if (!problem.empty()) return std::string(check.name) + ": " + problem;
    }
    RecorderOf(App()).Clear();
    return {};
}

// An unknown start name returns 1 before anything is launched. A replay lasts as long as its list,
// whatever options.inputs says. New games begin by the input count in both cases, so gameInputs
// has to match as well for a replay to meet the same games.
int Monkey::Run(std::FILE* o) {
    out = o;
    const MonkeyStart* fixed = nullptr;
    for (const MonkeyStart& s : kMonkeyStarts)
        if (s.name == options.start) fixed = &s;
    if (!options.start.empty() && !fixed) {
        std::fprintf(out, "monkey: no start state \"%s\"\n", options.start.c_str());
        return 1;
    }
    size_t nextStart = options.fromFirstStart ? 0 : options.seed % kMonkeyStarts.size();
    auto report = [this](const std::string& problem) {
        std::fprintf(out, "monkey: seed %llu (%s): after input %ld at %.3f s: %s\nlast inputs:\n",
                     static_cast<unsigned long long>(options.seed), start->name, inputs, Now(), problem.c_str());
        for (const std::string& line : recent) std::fprintf(out, "  %s\n", line.c_str());
        std::fprintf(out, "shown:\n");
        DumpShown(App().ScreenRoot(), 1);
        virtualSeconds = Now();
        return 1;
    };

    size_t replayed = 0;
    long gameFrom = 0;
    bool newGame = true;
    for (inputs = 0; options.replay.empty() ? inputs < options.inputs : replayed < options.replay.size();) {
        if (newGame) {
            std::string failed;
            if (!NewGame(fixed ? *fixed : kMonkeyStarts[nextStart++ % kMonkeyStarts.size()], failed))
                return report("the start walk stopped: " + failed);
            gameFrom = inputs;
            newGame = false;
        }
        Perform(options.replay.empty() ? NextInput() : options.replay[replayed++]);
        ++inputs;
        // Comes before the checks, as SomethingToTap measures from this time to now.
        if (!ReachableButtons().empty()) lastReachable = Now();
        std::string problem = CheckAll();
        if (!problem.empty()) return report(problem);
        // Counted before a relaunch replaces the screen that the input led to.
        CountFeatures();
        if (HeadlessDeviceOf(App()).quitRequested) {
            Relaunch();
            // The new launch gets the full time to bring up its first button.
            lastReachable = Now();
        }
        // With gameInputs at 2500 a game that began at input 5000 ends once `inputs` reaches 7500;
        // at 0 the first game lasts the whole run.
        newGame = options.gameInputs > 0 && inputs - gameFrom >= options.gameInputs;
    }
    virtualSeconds = Now();
    return 0;
}

}  // namespace kt
