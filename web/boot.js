// Runs as the page is read, while it waits for the network: starts fetching
// and compiling the core (the module falls back to its own fetch if this
// fails) and reads the stored settings (as host.mjs's readStore does).
self.kotaranCore = WebAssembly.compileStreaming(fetch('kotaran.wasm'));
self.kotaranCore.catch(() => {});
try {
  self.kotaranStored = { text: localStorage.getItem('kotaran') };
} catch {
  self.kotaranStored = { refused: true };
}
