#pragma once
namespace kt {
class Engine;
}

// The six token buttons "Token0".."Token5" (their pictures are set when they
// are placed) and the five arrangements "TokenPos0".."TokenPos4": six hidden
// slots as children 0 to 5, the hidden header label as child 6.
void RegisterTokenTemplates(kt::Engine& engine);
