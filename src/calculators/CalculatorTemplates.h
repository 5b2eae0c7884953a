#pragma once
namespace kt {
class Engine;
}

// The templates the calculators copy at run time: the land button
// ("CityName") and the check of an entry ("CheckButton").
void RegisterCalculatorTemplates(kt::Engine& engine);
