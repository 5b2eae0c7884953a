/*
 * Registering here adds nothing: the engine passed in stays as it was.
 */
#include "XCardTemplates.h"

void RegisterXCardTemplates(kt::Engine&) {}
