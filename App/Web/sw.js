// The web game's service worker: it keeps one version of the game's files in the browser's cache, and serves them
// from there, so that a tablet fetches each once and starts without the school. Tools/web-pack writes the version's
// manifest in.
//
// A new version is taken up whole: this worker installs only once the page, the script and the packs that the tablet
// had (the unchanged ones copied, the changed fetched) are all in the new version's cache, and waits until the page
// says that it has finished its scene (`take over`). The old version's cache is dropped once the new one runs.
var manifestFile = '@MANIFEST@';
var version = manifestFile.replace(/^manifest-|\.json$/g, '');
var shelfName = 'salita-' + version;

function older() {
  return caches.keys().then(function (names) {
    return names.filter(function (name) { return name.indexOf('salita-') === 0 && name !== shelfName; });
  });
}

function manifestOf(version) {
  var name = 'salita-' + version;
  return caches.open(name).then(function (cache) {
    return cache.match('manifest-' + version + '.json');
  }).then(function (response) {
    return response ? response.json() : null;
  });
}

// The packs that the tablet had of an older version, by name, and those that come before the game starts: it gets
// this version's of each.
function packsKept(manifest) {
  return older().then(function (names) {
    return Promise.all(names.map(function (name) {
      var version = name.substring('salita-'.length);
      return Promise.all([manifestOf(version), caches.open(name).then(function (cache) { return cache.keys(); })]);
    }));
  }).then(function (olds) {
    var had = {};
    olds.forEach(function (old) {
      var oldManifest = old[0], kept = old[1].map(function (request) { return new URL(request.url).pathname; });
      if (!oldManifest) return;
      Object.keys(oldManifest.packs).forEach(function (pack) {
        var file = oldManifest.packs[pack].file;
        if (kept.some(function (path) { return path.endsWith('/' + file); })) had[pack] = true;
      });
    });
    return Object.keys(manifest.packs).filter(function (pack) {
      return had[pack] || manifest.start.indexOf(manifest.packs[pack].group) >= 0;
    }).map(function (pack) { return manifest.packs[pack].file; });
  });
}

// This version's manifest, once the install has kept it.
var ownManifest = null;
function manifest() {
  if (!ownManifest) {
    ownManifest = manifestOf(version).then(function (kept) {
      if (!kept) ownManifest = null;
      return kept;
    });
  }
  return ownManifest;
}

function isNamedByContent(manifest, file) {
  return manifest['named by content'].indexOf(file) >= 0 || file === manifestFile;
}

function keep(cache, manifest, file) {
  return cache.match(file).then(function (kept) {
    if (kept) return;
    // A file named by its content is the same file, whichever version has it; the page is not.
    return (isNamedByContent(manifest, file) ? caches.match(file) : Promise.resolve()).then(function (elsewhere) {
      if (elsewhere) return cache.put(file, elsewhere);
      return fetch(file).then(function (response) {
        if (!response.ok) throw new Error(file + ': ' + response.status);
        return cache.put(file, response);
      });
    });
  });
}

self.addEventListener('install', function (event) {
  event.waitUntil(caches.open(shelfName).then(function (cache) {
    return cache.match(manifestFile).then(function (kept) {
      return kept || fetch(manifestFile).then(function (response) {
        if (!response.ok) throw new Error(manifestFile + ': ' + response.status);
        return cache.put(manifestFile, response.clone()).then(function () { return response; });
      });
    }).then(function (response) {
      return response.json();
    }).then(function (manifest) {
      return packsKept(manifest).then(function (packs) {
        var files = manifest.page.concat([manifest.script, manifest.wasm, manifest.worker], packs);
        return Promise.all(files.map(function (file) { return keep(cache, manifest, file); }));
      });
    });
  }));
});

self.addEventListener('message', function (event) {
  if (event.data === 'take over') event.waitUntil(self.skipWaiting());
});

// The first version takes the page that installed it at once, so that the page's next files come through it too.
self.addEventListener('activate', function (event) {
  event.waitUntil(older().then(function (names) {
    return Promise.all(names.map(function (name) { return caches.delete(name); }));
  }).then(function () {
    return self.clients.claim();
  }));
});

self.addEventListener('fetch', function (event) {
  var request = event.request;
  var url = new URL(request.url);
  // The school's own answers, and its sign-up page, are always asked of it.
  if (request.method !== 'GET' || url.origin !== location.origin || url.pathname.indexOf('/v1/') >= 0 ||
      url.pathname.indexOf('/website/') >= 0 || /\/sw\.js$/.test(url.pathname)) {
    return;
  }
  var scope = new URL(self.registration.scope);
  var isPage = request.mode === 'navigate' && url.pathname === scope.pathname;
  var key = isPage ? './' : request;
  event.respondWith(caches.open(shelfName).then(function (cache) {
    return cache.match(key, {ignoreSearch: isPage}).then(function (kept) {
      if (kept) return kept;
      return fetch(request).then(function (response) {
        // Only what is named by its content is kept as it comes; the page is kept by the install.
        if (!response.ok) return response;
        var file = url.pathname.substring(scope.pathname.length);
        return manifest().then(function (manifest) {
          if (manifest && isNamedByContent(manifest, file)) cache.put(request, response.clone());
          return response;
        }, function () {
          return response;
        });
      });
    });
  }));
});
