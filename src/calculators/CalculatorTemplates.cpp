/*
 * Ties the template names "CityName" and "CheckButton" to their build functions, for copying by
 * name later.
 */
#include "CalculatorTemplates.h"

#include "../platform/Engine.h"
#include "templates/CheckButton.h"
#include "templates/CityName.h"

void RegisterCalculatorTemplates(kt::Engine& engine) {
    engine.RegisterTemplate("CityName", BuildCityName);
    engine.RegisterTemplate("CheckButton", BuildCheckButton);
}
