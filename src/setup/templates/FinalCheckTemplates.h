#pragma once
namespace kt {
class Engine;
}

// The quick-play summaries "FinalCheck2".."FinalCheck6", one per player count:
// a FinalCheck with one icon per player, laid out two to a row.
void RegisterFinalCheckTemplates(kt::Engine& engine);
