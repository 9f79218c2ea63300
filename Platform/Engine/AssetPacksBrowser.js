// The assets in a browser: the page's build packs them by groups of scenes (Tools/web-pack), and they are fetched as
// they are needed, into /assets in the tab's memory. The title's packs come while the program is still being
// compiled; a scene's before it opens, while the scene that asked for it waits under its cover; the next group's
// while this one is played. A pack is fetched once: the page keeps each in the browser's cache (App/Web/index.html).
// Which packs a scene waits for, and which hold sharp copies, the manifest says.
//
// The page hands over `Module.salitaPacks`: a promise of {manifest, fetch(file) -> Promise<ArrayBuffer>}. Without it
// (a page that has its files already) every scene is ready.
mergeInto(LibraryManager.library, {
  $SalitaPacks__deps: ['$FS', '$SalitaScreen'],
  $SalitaPacks__postset: 'if (!ENVIRONMENT_IS_PTHREAD) SalitaPacks.start();',
  $SalitaPacks: {
    folder: '/assets',
    manifest: null,  // once the page has it
    fetchFile: null,
    dense: false,  // whether the sharp copies come with every group, as the screen at the start draws them
    loaded: {},  // pack name: true, once its files are in place
    loading: {},  // pack name: the fetch under way
    failedAt: {},  // pack name: when its last fetch failed (ms)
    ahead: [],  // packs to fetch when nothing else is
    // Bytes fetched before the title, and in all; and each pack's milliseconds from asking to its files in place.
    counts: {beforeTitle: 0, total: 0, packs: {}},

    start: function () {
      if (!Module['salitaPacks']) return;
      Module['salitaPackCounts'] = SalitaPacks.counts;
      addRunDependency('salita-packs');
      Module['salitaPacks'].then(function (page) {
        SalitaPacks.manifest = page.manifest;
        SalitaPacks.fetchFile = page.fetch;
        SalitaPacks.dense = SalitaPacks.isDense(SalitaScreen.pageScale(SalitaScreen.pixelRatio()));
        return Promise.all(SalitaPacks.packsOf(page.manifest.start, SalitaPacks.dense).map(SalitaPacks.load));
      }).then(function () {
        SalitaPacks.counts.beforeTitle = SalitaPacks.counts.total;
        removeRunDependency('salita-packs');
        // What every other screen shares comes once the title is up, since it would slow the title's own.
        addOnPostRun(function () {
          setTimeout(function () {
            SalitaPacks.fetchAhead(SalitaPacks.packsOf(SalitaPacks.manifest.ahead, SalitaPacks.dense));
          }, 1000);
        });
      }, function (error) {
        if (Module['onPackFailure']) Module['onPackFailure'](error);
      });
    },

    // As PictureFile::For draws the larger pictures: from their sharp copies on a screen of more device pixels to a
    // canvas pixel than the manifest's rule.
    isDense: function (screenScale) {
      return screenScale > SalitaPacks.manifest.sharp['scale above'];
    },

    groupOf: function (scene) {
      var groups = SalitaPacks.manifest.groups;
      return groups.find(function (group) { return group.scenes.indexOf(scene) >= 0; }) ||
             groups.find(function (group) { return group.name === SalitaPacks.manifest.unlisted; });
    },

    // The packs of those groups: their sharp copies only for a dense screen.
    packsOf: function (groups, dense) {
      var packs = SalitaPacks.manifest.packs;
      return Object.keys(packs).filter(function (pack) {
        return groups.indexOf(packs[pack].group) >= 0 && (dense || !packs[pack].sharp);
      });
    },

    load: function (pack) {
      if (SalitaPacks.loading[pack]) return SalitaPacks.loading[pack];
      var info = SalitaPacks.manifest.packs[pack];
      var asked = performance.now();
      var loading = SalitaPacks.fetchFile(info.file).then(function (bytes) {
        if (bytes.byteLength !== info.size) throw new Error(info.file + ' came ' + bytes.byteLength + ' bytes long');
        info.files.forEach(function (entry) {
          var path = SalitaPacks.folder + '/' + entry[0];
          FS.mkdirTree(path.substring(0, path.lastIndexOf('/')));
          FS.writeFile(path, new Uint8Array(bytes, entry[1], entry[2]), {canOwn: true});
        });
        SalitaPacks.loaded[pack] = true;
        SalitaPacks.counts.total += info.size;
        SalitaPacks.counts.packs[pack] = Math.round(performance.now() - asked);
        if (Module['onPackArrived']) Module['onPackArrived'](pack);
      });
      SalitaPacks.loading[pack] = loading;
      loading.catch(function (error) {
        delete SalitaPacks.loading[pack];
        SalitaPacks.failedAt[pack] = performance.now();
        console.warn('The game could not fetch ' + info.file + ': ' + error);
        if (Module['onPackFailure']) Module['onPackFailure'](error);
      });
      return loading;
    },

    // A pack that failed is asked for again after a few seconds.
    loadMissing: function (packs) {
      var missing = packs.filter(function (pack) { return !SalitaPacks.loaded[pack]; });
      missing.forEach(function (pack) {
        var failed = SalitaPacks.failedAt[pack];
        if (failed === undefined || performance.now() - failed > 3000) SalitaPacks.load(pack);
      });
      return missing.length === 0;
    },

    // One pack at a time, so that what a scene waits for is not slowed by more than one.
    fetchAhead: function (packs) {
      var idle = SalitaPacks.ahead.length === 0;
      packs.forEach(function (pack) {
        if (!SalitaPacks.loaded[pack] && SalitaPacks.ahead.indexOf(pack) < 0) SalitaPacks.ahead.push(pack);
      });
      if (!idle) return;
      var next = function () {
        if (SalitaPacks.ahead.length === 0) return;
        SalitaPacks.load(SalitaPacks.ahead[0]).then(function () {}, function () {}).then(function () {
          SalitaPacks.ahead.shift();
          next();
        });
      };
      next();
    },

    // Whether a scene's packs are all in place, fetching what is not; once they are, the next group's come ahead.
    areReadyFor: function (scene, screenScale) {
      var dense = SalitaPacks.dense || SalitaPacks.isDense(screenScale);
      var group = SalitaPacks.groupOf(scene);
      if (!SalitaPacks.loadMissing(SalitaPacks.packsOf(group.needs, dense))) return false;
      if (group.next) SalitaPacks.fetchAhead(SalitaPacks.packsOf([group.next], dense));
      return true;
    },
  },

  salita_assets_ready__deps: ['$SalitaPacks', '$SalitaNewVersion'],
  salita_assets_ready: function (sceneName, screenScale) {
    if (!SalitaPacks.manifest) return 1;
    var scene = UTF8ToString(sceneName);
    if (SalitaNewVersion.holdsBack(scene)) return 0;
    return SalitaPacks.areReadyFor(scene, screenScale) ? 1 : 0;
  },

  salita_fetch_asset__deps: ['$SalitaPacks'],
  salita_fetch_asset: function (assetName) {
    if (!SalitaPacks.manifest) return 1;
    var asset = UTF8ToString(assetName);
    var packs = SalitaPacks.manifest.packs;
    var pack = Object.keys(packs).find(function (name) {
      return packs[name].files.some(function (entry) { return entry[0] === asset; });
    });
    return !pack || SalitaPacks.loadMissing([pack]) ? 1 : 0;
  },
});
