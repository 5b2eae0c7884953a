import createModule from './hello-wasm.mjs';

const mod = await createModule();
document.getElementById('out').textContent = `Hello ${mod._hello()}`;
performance.mark('kotaran-first-frame');
