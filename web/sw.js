// Keeps the whole app offline. Each build has its own cache, named by the
// app's version and the contents of its files: a new build installs beside
// the old one, takes over when no page of the old one is open any more (or at
// once when the page asks for it with 'activate'), and then deletes the old
// cache.
const VERSION = '@KOTARAN_VERSION@';
const BUILD = '@BUILD_HASH@';
const FILES = [@FILES@];
const CACHE = `kotaran-${VERSION}-${BUILD}`;

self.addEventListener('install', (event) => {
  event.waitUntil(
    caches.open(CACHE).then((cache) => cache.addAll(FILES.map((file) => new Request(file, { cache: 'reload' })))),
  );
});

self.addEventListener('message', (event) => {
  if (event.data === 'activate') self.skipWaiting();
});

self.addEventListener('activate', (event) => {
  event.waitUntil(
    caches
      .keys()
      .then((keys) => Promise.all(keys.filter((key) => key.startsWith('kotaran-') && key !== CACHE).map((key) => caches.delete(key))))
      .then(() => self.clients.claim()),
  );
});

const scope = new URL(self.registration.scope).pathname;
const cached = new Set(FILES);

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET') return;
  const url = new URL(request.url);
  if (url.origin !== self.location.origin || !url.pathname.startsWith(scope)) return;
  let file;
  try {
    file = decodeURIComponent(url.pathname.slice(scope.length));
  } catch {
    return;
  }
  if (file === '' && request.mode === 'navigate') file = 'index.html';
  if (!cached.has(file)) return;
  event.respondWith(
    caches.open(CACHE).then((cache) => cache.match(file)).then((hit) => hit || fetch(request)),
  );
});
