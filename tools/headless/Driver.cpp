/*
 * Drives the app from a text script and prints what it does, stamped with virtual time. Start
 * hooks the engine's events to Event and opens the app; Run then takes the script line by line and
 * hands each command to Command, which finds elements through Resolve, acts on the engine and
 * moves the loop on. A failed command comes back as false with a message, which Run reports before
 * giving up. The quit flag, set by an event, is shared by the waiting commands and by Run, and
 * ends both early. Start has to come before Run.
 */
#include "Driver.h"

#include <cstdlib>
#include <sstream>

#include "engine/Image.h"
#include "engine/Text.h"
#include "engine/headless/HeadlessServices.h"
#include "app/App.h"
#include "screens/economy/EconManager.h"
#include "screens/xcards/DCJsonSave.h"

namespace kt {

namespace {

// The whole string must be a number, so "12x" fails. The bounds also turn away NaN and infinity,
// and keep the value small enough for the casts to int made by callers.
bool ParseNumber(const std::string& s, double& v) {
    if (s.empty()) return false;
    char* end = nullptr;
    v = std::strtod(s.c_str(), &end);
    return *end == '\0' && v >= 0 && v < 1e9;
}

// Searches depth first in child order and skips hidden branches entirely. The starting element
// itself is not compared, which is why Resolve checks the overlay's own name separately.
Element* FindShown(Element* e, const std::string& name) {
    if (!e || !e->ActiveInHierarchy()) return nullptr;
    for (int i = 0; i < e->ChildCount(); ++i) {
        Element* c = e->Child(i);
        if (c->name == name && c->ActiveInHierarchy()) return c;
        if (Element* found = FindShown(c, name)) return found;
    }
    return nullptr;
}

// Keeps empty parts: "a//b" gives "a", "" and "b", and an empty string gives one empty part.
// Resolve relies on this to reject such paths, and Run to count blank lines.
std::vector<std::string> Split(const std::string& s, char sep) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        size_t at = s.find(sep, start);
        parts.push_back(s.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) break;
        start = at + 1;
    }
    return parts;
}

}  // namespace

// Keeps an event or a label on one line of output, so that the output can be read line by line.
std::string EscapeLine(const std::string& s) {
    std::string out;
    for (char c : s) {
        if (c == '\n') out += "\\n";
        else if (c == '\r') out += "\\r";
        else out += c;
    }
    return out;
}

Driver::Driver(std::FILE* o) : out(o) {}
// The handler captures this and prints loop.Now(). The loop is declared after the engine and so
// destroyed before it; an event raised while the engine goes down would otherwise reach a loop
// that is gone.
Driver::~Driver() { RecorderOf(engine).onEvent = nullptr; }

// Only the listed kinds are printed, the rest are dropped without a word. The time is that of the
// call, not one stored with the event.
void Driver::Event(const std::string& kind, const std::string& text) {
    if (kind == "QUIT") quit = true;
    static const char* shown[] = {"LOG", "WARN", "SOUND", "VIBRATE", "OPEN", "QUIT", "SCREEN", "UPDATE"};
    bool print = false;
    for (const char* k : shown) print = print || kind == k;
    if (!print) return;
    if (text.empty()) std::fprintf(out, "%s %.3f\n", kind.c_str(), loop.Now());
    else std::fprintf(out, "%s %.3f %s\n", kind.c_str(), loop.Now(), EscapeLine(text).c_str());
}

void Driver::Start() {
    // What happened before the start (reading the store) is printed too.
    for (const HeadlessEvent& e : RecorderOf(engine).events) Event(e.kind, e.text);
    RecorderOf(engine).onEvent = [this](const HeadlessEvent& e) { Event(e.kind, e.text); };
    engine.onScreenOpened = [this](const std::string& name) { Event("SCREEN", name); };
    StartApp(engine);
    // The first frame finishes start-up; the next takes what it asked for
    // (the version file's answer), before the script's first command.
    loop.Frame();
    loop.Frame();
}

// Works in two ways. A bare name finds the first shown element of that name, in the screen overlay
// first and then in the screen. Anything with '/' or a leading '#' is walked step by step from the
// screen root and may end at a hidden element, so callers that need a visible one check for it.
Element* Driver::Resolve(const std::string& path) const {
    if (path.empty()) return nullptr;
    if (path.find('/') == std::string::npos && path[0] != '#') {
        if (Element* overlay = engine.screenOverlay.get()) {
            if (overlay->name == path && overlay->ActiveInHierarchy()) return overlay;
            if (Element* e = FindShown(overlay, path)) return e;
        }
        return FindShown(engine.ScreenRoot(), path);
    }
    Element* e = engine.ScreenRoot();
    for (const std::string& part : Split(path, '/')) {
        if (part.empty()) return nullptr;
        if (part[0] == '#') {
            double n;
            if (!ParseNumber(part.substr(1), n)) return nullptr;
            // Child indexes count from 0: "Panel/#2" is the third child of Panel.
            e = e->Child(static_cast<int>(n));
        } else {
            e = e->FindChild(part);
        }
        if (!e) return nullptr;
    }
    return e;
}

// Lists parents before children, indented by two spaces a level. Hidden elements and their
// children are listed too, but marked.
void Driver::Dump(Element* e, int depth) {
    std::string line(depth * 2, ' ');
    line += e->name;
    if (!e->tag.empty()) line += " [" + e->tag + "]";
    if (!e->ActiveInHierarchy()) line += " (hidden)";
    if (Text* t = e->Get<Text>()) line += " \"" + EscapeLine(t->Get()) + "\"";
    std::fprintf(out, "%s\n", line.c_str());
    for (int i = 0; i < e->ChildCount(); ++i) Dump(e->Child(i), depth + 1);
}

// Returns false with error filled in if the command cannot be carried out. A fourth word is read
// only to notice that there are too many.
bool Driver::Command(const std::string& raw, std::string& error) {
    std::istringstream words(raw);
    std::string cmd, arg1, arg2, extra;
    words >> cmd >> arg1 >> arg2 >> extra;
    auto needPath = [&](Element*& e) {
        if (arg1.empty()) {
            error = "missing element path";
            return false;
        }
        e = Resolve(arg1);
        if (!e) error = "no such element: " + arg1;
        return e != nullptr;
    };
    // Only "until" takes a second argument. Commands that take none reject the first one
    // themselves further down.
    if (!extra.empty() || (cmd != "until" && !arg2.empty())) {
        error = "too many arguments";
        return false;
    }
    if (cmd == "wait") {
        double s;
        if (!ParseNumber(arg1, s)) {
            error = "bad number: " + arg1;
            return false;
        }
        double end = loop.Now() + s;
        // Stops early when the app quits, which is not an error: "wait 2.5" at time 10 ends at
        // 12.5 or at the quit.
        loop.RunUntil(end, [this] { return quit; });
        return true;
    }
    if (cmd == "until") {
        double limit = 3600;
        if (arg1.empty()) {
            error = "missing element path";
            return false;
        }
        if (!arg2.empty() && !ParseNumber(arg2, limit)) {
            error = "bad number: " + arg2;
            return false;
        }
        // Resolves the path afresh at each check, because the element may not exist yet when the
        // wait begins. Quitting also ends the wait as a success; Run then stops the script.
        auto shown = [this, &arg1] {
            Element* e = Resolve(arg1);
            return quit || (e && e->ActiveInHierarchy());
        };
        // An element already shown passes at once, without letting any virtual time go by.
        if (shown()) return true;
        if (!loop.RunUntil(loop.Now() + limit, shown)) {
            error = arg1 + " not shown within " + (arg2.empty() ? std::string("3600") : arg2) + " s";
            return false;
        }
        return true;
    }
    if (cmd == "tap") {
        Element* e;
        if (!needPath(e)) return false;
        if (!e->ActiveInHierarchy()) {
            error = "element not shown: " + arg1;
            return false;
        }
        // Brings positions up to date before the point to press is worked out. The press is given
        // to the engine as a position only, so the engine decides which element receives it, as
        // with a real finger.
        engine.UpdateLayout();
        Image* shape = e->Get<Image>();
        Vec2 centre = shape ? shape->InsidePoint() : e->WorldRect().Center();
        engine.PointerDown(centre);
        engine.PointerUp(centre);
        loop.Frame();
        return true;
    }
    if (cmd == "timers") {
        Element* e = engine.ScreenRoot();
        if (!arg1.empty() && !needPath(e)) return false;
        if (engine.Time() != loop.Now()) loop.Frame();  // times left from now, not from the last frame
        std::vector<Component*> all;
        e->GetAllInChildren<Component>(all);
        for (Component* c : all) {
            // The economy's clocks are its model's deadlines, under the names of their steps.
            auto* econ = dynamic_cast<EconManager*>(c);
            for (const auto& [name, left] : econ ? econ->PendingInvokes() : c->PendingInvokes())
                std::fprintf(out, "%s.%s in %.3f\n", c->element->name.c_str(), name.c_str(), left);
        }
        return true;
    }
    if (cmd == "hide") {
        if (!arg1.empty()) {
            error = "too many arguments";
            return false;
        }
        // As with "timers", the engine first catches up with the loop's clock, so hiding the page
        // happens at the current time and not at that of the last frame.
        if (engine.Time() != loop.Now()) loop.Frame();
        engine.PageHidden();
        return true;
    }
    if (cmd == "absent") {
        if (arg1.empty()) {
            error = "missing element path";
            return false;
        }
        // Does not use needPath, because here an element that cannot be found is a success, just
        // like one that is hidden.
        Element* e = Resolve(arg1);
        if (e && e->ActiveInHierarchy()) {
            error = "shown: " + arg1;
            return false;
        }
        return true;
    }
    if (cmd == "back" || cmd == "space") {
        if (!arg1.empty()) {
            error = "too many arguments";
            return false;
        }
        engine.KeyDown(cmd == "back" ? Key::Back : Key::Space);
        loop.Frame();
        return true;
    }
    if (cmd == "touches") {
        double n;
        // The comparison with the truncated value rejects fractions: 2.5 becomes 2 and differs.
        if (!ParseNumber(arg1, n) || n != static_cast<int>(n)) {
            error = "bad number: " + arg1;
            return false;
        }
        // The touches are held for one frame and then released; the further sixtieth of a second
        // gives the app time to run with the count back at 0.
        engine.SetTouchCount(static_cast<int>(n));
        loop.Frame();
        engine.SetTouchCount(0);
        loop.RunUntil(loop.Now() + 1.0 / 60, nullptr);
        return true;
    }
    if (cmd == "dump") {
        Element* e = engine.ScreenRoot();
        if (!arg1.empty() && !needPath(e)) return false;
        Dump(e, 0);
        return true;
    }
    if (cmd == "text") {
        Element* e;
        if (!needPath(e)) return false;
        Text* t = e->Get<Text>();
        // Falls back to a text below the element, so a script can name a button and read its
        // label.
        if (!t) t = e->GetInChildren<Text>();
        if (!t) {
            error = "no text on " + arg1;
            return false;
        }
        std::fprintf(out, "%s\n", EscapeLine(t->Get()).c_str());
        return true;
    }
    if (cmd == "store") {
        if (!arg1.empty()) {
            error = "too many arguments";
            return false;
        }
        std::string text = engine.Store().Serialize();
        for (char& c : text)
            if (c == '\t') c = ' ';
        std::fputs(text.c_str(), out);
        return true;
    }
    if (cmd == "savecards") {
        if (!arg1.empty()) {
            error = "too many arguments";
            return false;
        }
        // The component needs an element to sit on, so one is built for this single call and
        // destroyed right after it.
        Element* tool = engine.Build(engine.PersistentRoot(), "DCJsonSave",
                                     [](Element* root) { root->Add<DCJsonSave>(); });
        tool->Get<DCJsonSave>()->AddToList();
        engine.Destroy(tool);
        loop.Frame();
        return true;
    }
    error = "unknown command: " + cmd;
    return false;
}

// Returns 0 when the script ends or the app quits, and 2 at the first command that fails; later
// lines are then not run.
int Driver::Run(const std::string& script) {
    int number = 0;
    for (const std::string& rawLine : Split(script, '\n')) {
        // Counted before blank and comment lines are skipped, so the number in an error message is
        // the line in the script.
        ++number;
        std::string line = rawLine;
        // '#' starts a comment where a word starts, unless it is a child
        // index such as "#2" (paths like "Panel/#2" never start a word).
        for (size_t at = line.find('#'); at != std::string::npos; at = line.find('#', at + 1)) {
            // "tap Panel # go" is cut before the '#', while "tap #2" and "tap Panel/#2" stay
            // whole. A comment must therefore not begin with a digit right after its '#', or it is
            // taken for an index.
            bool wordStart = at == 0 || line[at - 1] == ' ' || line[at - 1] == '\t';
            bool index = at + 1 < line.size() && line[at + 1] >= '0' && line[at + 1] <= '9';
            if (wordStart && !index) {
                line.resize(at);
                break;
            }
        }
        size_t first = line.find_first_not_of(" \t\r");
        if (first == std::string::npos) continue;
        // Checked before the command as well, because the app may already have quit during Start.
        if (quit) break;
        std::string error;
        if (!Command(line.substr(first), error)) {
            // Flushed first so that the output leading up to the failure comes before the message
            // on the other stream.
            std::fflush(out);
            std::fprintf(stderr, "line %d: %s\n", number, error.c_str());
            return 2;
        }
        if (quit) break;
    }
    std::fflush(out);
    return 0;
}

}  // namespace kt
