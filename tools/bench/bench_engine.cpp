// Prints how many virtual seconds the headless engine simulates per wall
// second: three virtual hours with ten repeating timed calls that each
// rewrite a label, over trees of 200 and 1,000 elements.
#include <chrono>
#include <cstdio>
#include <string>

#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "engine/headless/HeadlessLoop.h"
#include "engine/headless/HeadlessServices.h"

using namespace kt;

namespace {

// Adds nothing to Component; it exists to own the repeating calls.
struct Ticker : Component {};

// Builds a new engine for each run, so no run inherits state from the one before. The timed calls
// keep a reference to calls, so the caller's variable must outlive the run.
double Run(int elements, double virtualSeconds, int64_t& frames, int& calls) {
    Engine engine{HeadlessServices()};
    HeadlessLoop loop(engine);
    Element* root = engine.ScreenRoot();
    std::vector<Text*> labels;
    for (int i = 0; i < elements; ++i) {
        std::string name = "E";
        name += std::to_string(i);  // g++ 12 warns falsely about "E" + std::to_string(i)
        Element* e = root->AddChild(name);
        // Ten elements to a row: i = 37 lands in column 7 of row 3, at x = 800 and y = 160.
        e->SetLayout(RectLayout::At(100 + (i % 10) * 100, 100 + (i / 10) * 20, 90, 18));
        if (i % 2) labels.push_back(e->Add<Text>(std::to_string(i), 20));
        else e->Add<Image>("", Color32(10, 20, 30));
    }
    calls = 0;
    auto* ticker = root->AddChild("Ticker")->Add<Ticker>();
    for (int k = 0; k < 10; ++k) {
        // Spreads the ten calls evenly over the labels: with 200 elements there are 100 labels,
        // and k picks 0, 10, ... 90. There must be at least one label, so elements must be 2 or
        // more.
        Text* label = labels[k * labels.size() / 10];
        // The two times grow with k, from 0.5 and 1.0 for k = 0 to 1.4 and 7.3 for k = 9, so the
        // calls do not all fall into the same frames.
        ticker->InvokeRepeating("Tick" + std::to_string(k), 0.5f + k * 0.1f, 1.0f + k * 0.7f, [label, &calls] {
            ++calls;
            label->Set(std::to_string(calls));
        });
    }
    loop.Frame();
    // The clock starts after building the tree and the first frame, so only the simulation is
    // measured.
    auto start = std::chrono::steady_clock::now();
    loop.Advance(virtualSeconds);
    double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    frames = loop.framesRun;
    return wall;
}

}  // namespace

int main() {
    const double hours3 = 3 * 3600;
    std::printf("headless engine, 3 virtual hours, 10 repeating timed calls (target > 200000 virtual s per wall s)\n");
    for (int elements : {200, 1000}) {
        int64_t frames = 0;
        int calls = 0;
        double best = 1e9;
        for (int run = 0; run < 5; ++run) {
            double wall = Run(elements, hours3, frames, calls);
            // The fastest of five runs is the one least disturbed by other work on the machine. At
            // 0.05 s it would give 10800 / 0.05 = 216000 virtual seconds per wall second.
            if (wall < best) best = wall;
        }
        std::printf("%5d elements: %8.2f ms wall, %10.0f virtual s per wall s, %lld frames, %d calls\n", elements,
                    best * 1000, hours3 / best, static_cast<long long>(frames), calls);
    }
    return 0;
}
