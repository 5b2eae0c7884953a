// A small static file server for the built app, bound to 127.0.0.1 (or
// `host`). Used by serve.sh, the browser tests and the benchmarks. With
// `compress` (as serve.sh and the benchmarks run it) text, code and pictures
// go out gzip-compressed to a browser that takes it, as a real host sends
// them. With `tls` ({ key, cert }, PEM texts) it serves HTTPS.
//
//   const server = await startStaticServer({ root: 'build/web/dist', port: 0 });
//   console.log(server.url);   // http://127.0.0.1:PORT/
//   await server.close();
//
// `onResponse({ path, bytes, start })`, if given, hears of every response:
// the bytes sent (headers and body) and when its request came (Date.now()).
import { readFile, stat } from 'node:fs/promises';
import { createServer } from 'node:http';
import { createServer as createSecureServer } from 'node:https';
import { extname, join, normalize, resolve, sep } from 'node:path';
import { pathToFileURL } from 'node:url';
import { gzipSync } from 'node:zlib';

const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.wasm': 'application/wasm',
  '.json': 'application/json; charset=utf-8',
  '.webmanifest': 'application/manifest+json; charset=utf-8',
  '.svg': 'image/svg+xml',
  '.png': 'image/png',
  '.woff2': 'font/woff2',
  '.txt': 'text/plain; charset=utf-8',
};
// PNG and WOFF2 are compressed already.
const COMPRESSED = new Set(['.png', '.woff2']);

export async function startStaticServer({ root, port = 0, host = '127.0.0.1', compress = false, onResponse = null, tls = null }) {
  const base = resolve(root);
  const sockets = new Set();
  // Compressed bodies by file, while the file is unchanged.
  const gzipped = new Map();
  const handle = async (request, response) => {
    const start = Date.now();
    if (request.method !== 'GET' && request.method !== 'HEAD') {
      response.writeHead(405).end();
      return;
    }
    let path;
    try {
      path = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
    } catch {
      response.writeHead(400).end();
      return;
    }
    let file = normalize(join(base, path));
    if (file !== base && !file.startsWith(base + sep)) {
      response.writeHead(403).end();
      return;
    }
    let body, info;
    try {
      info = await stat(file);
      if (info.isDirectory()) {
        file = join(file, 'index.html');
        info = await stat(file);
      }
      body = await readFile(file);
    } catch {
      response.writeHead(404, { 'Content-Type': 'text/plain' }).end('Not found');
      return;
    }
    const type = extname(file);
    const headers = { 'Content-Type': TYPES[type] || 'application/octet-stream', 'Cache-Control': 'no-cache' };
    if (compress && !COMPRESSED.has(type) && /\bgzip\b/.test(request.headers['accept-encoding'] || '')) {
      const key = `${file}\n${info.mtimeMs}\n${info.size}`;
      if (!gzipped.has(file) || gzipped.get(file).key !== key) gzipped.set(file, { key, body: gzipSync(body, { level: 9 }) });
      body = gzipped.get(file).body;
      headers['Content-Encoding'] = 'gzip';
      headers.Vary = 'Accept-Encoding';
    }
    headers['Content-Length'] = body.length;
    if (onResponse) {
      response.on('finish', () => {
        const sent = (response._header ? Buffer.byteLength(response._header) : 0) + (request.method === 'HEAD' ? 0 : body.length);
        onResponse({ path, bytes: sent, start });
      });
    }
    response.writeHead(200, headers);
    response.end(request.method === 'HEAD' ? undefined : body);
  };
  const server = tls ? createSecureServer(tls, handle) : createServer(handle);
  server.on('connection', (socket) => {
    sockets.add(socket);
    socket.on('close', () => sockets.delete(socket));
  });
  await new Promise((done, fail) => {
    server.once('error', fail);
    server.listen(port, host, done);
  });
  const address = server.address();
  return {
    url: `${tls ? 'https' : 'http'}://${host}:${address.port}/`,
    port: address.port,
    close: () =>
      new Promise((done) => {
        for (const socket of sockets) socket.destroy();
        server.close(() => done());
      }),
  };
}

// node static-server.mjs ROOT [PORT [HOST KEY CERT ADDRESS]]: with HOST,
// HTTPS on HOST with the key and certificate files, announced at ADDRESS.
if (import.meta.url === pathToFileURL(process.argv[1] || '').href) {
  const [root, port, host, key, cert, address] = process.argv.slice(2);
  const tls = host ? { key: await readFile(key), cert: await readFile(cert) } : null;
  const server = await startStaticServer({ root, port: Number(port || 8080), host, compress: true, tls });
  console.log(`KOTARAN companion: open ${host ? `https://${address}:${server.port}/` : server.url}`);
}
