// The web app's entry point: the page calls kt_start once the module loads.
#include <emscripten.h>

#include "../engine/web/WebRuntime.h"
#include "App.h"

// `reducedMotion`: the system asks for less motion.
extern "C" EMSCRIPTEN_KEEPALIVE void kt_start(double seed, int reducedMotion) {
    kt::StartWebApp(seed, reducedMotion != 0, StartApp);
}
