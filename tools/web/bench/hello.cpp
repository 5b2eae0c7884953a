// The bare page the load benchmark compares the app with: one wasm export
// that the page calls before it draws one line of text.
#include <emscripten.h>

extern "C" EMSCRIPTEN_KEEPALIVE int hello() { return 42; }
