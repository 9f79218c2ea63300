// The assets in a browser: the page's build packs them by groups of scenes (Tools/web-pack), and they are fetched as
// they are needed, into /assets in the tab's memory. The title's packs come before the game starts; a scene's before
// it opens, while the scene that asked for it waits under its cover; the next level's while this one is played. A
// pack is fetched once: the page keeps each in the browser's cache (see App/Web/index.html).
//
// The page hands over `Module.salitaPacks`: a promise of {manifest, dense, fetch(file) -> Promise<ArrayBuffer>}.
// Without it (a page that preloads its files) every scene is ready.
mergeInto(LibraryManager.library, {
  $SalitaPacks__deps: ['$FS', '$SalitaStorage'],
  $SalitaPacks__postset: 'addOnPreRun(SalitaPacks.start);',
  $SalitaPacks: {
    folder: '/assets',
    page: null,  // what the page handed over, once its manifest is in
    loaded: {},  // pack name: true, once its files are in place
    loading: {},  // pack name: the fetch under way
    failedAt: {},  // pack name: when its last fetch failed (ms)
    ahead: [],  // packs to fetch when nothing else is
    moving: false,  // to a new version of the game
    // Bytes fetched before the title, and in all; and each pack's milliseconds from asking to its files in place.
    counts: {beforeTitle: 0, total: 0, packs: {}},

    start: function () {
      if (!Module['salitaPacks']) return;
      Module['salitaPackCounts'] = SalitaPacks.counts;
      addRunDependency('salita-packs');
      Module['salitaPacks'].then(function (page) {
        SalitaPacks.page = page;
        return Promise.all(SalitaPacks.packsOf('title', page.dense).map(SalitaPacks.load));
      }).then(function () {
        SalitaPacks.counts.beforeTitle = SalitaPacks.counts.total;
        removeRunDependency('salita-packs');
        // The sign-in's files and what every other screen shares come once the title is up, since they would slow
        // the title's own.
        addOnPostRun(function () {
          setTimeout(function () {
            var dense = SalitaPacks.page.dense;
            SalitaPacks.fetchAhead(SalitaPacks.packsOf('signin', dense).concat(SalitaPacks.packsOf('common', dense)));
          }, 1000);
        });
      }, function (error) {
        if (Module['onPackFailure']) Module['onPackFailure'](error);
      });
    },

    groupOf: function (scene) {
      var groups = SalitaPacks.page.manifest.groups;
      for (var i = 0; i < groups.length; ++i) {
        if (groups[i].scenes.indexOf(scene) >= 0) return groups[i].name;
      }
      return 'common';
    },

    packsOf: function (group, dense) {
      var packs = SalitaPacks.page.manifest.packs;
      return [group, group + '@2x'].filter(function (pack, i) { return packs[pack] && (i === 0 || dense); });
    },

    // The groups that a scene's group needs: each of the title's, the sign-in's and the other screens' needs those
    // before it, and a level needs all three.
    needs: function (group) {
      var order = SalitaPacks.page.manifest.groups.map(function (g) { return g.name; });
      var at = order.indexOf(group), common = order.indexOf('common');
      return order.slice(0, Math.min(at, common) + 1).concat(at > common ? [group] : []);
    },

    // The group that the player reaches next from one: the sign-in after the title, and so on to the last level.
    nextGroup: function (group) {
      var order = SalitaPacks.page.manifest.groups.map(function (g) { return g.name; });
      return order[order.indexOf(group) + 1] || null;
    },

    load: function (pack) {
      if (SalitaPacks.loading[pack]) return SalitaPacks.loading[pack];
      var info = SalitaPacks.page.manifest.packs[pack];
      var asked = performance.now();
      var loading = SalitaPacks.page.fetch(info.file).then(function (bytes) {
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

    // Whether the tab may leave for a new version of the game now: everything saved is in the browser's storage.
    isSaved: function () {
      return !SalitaStorage.changedAt && !SalitaStorage.copyingFrom;
    },
  },

  salita_assets_ready__deps: ['$SalitaPacks'],
  salita_assets_ready: function (sceneName, screenScale) {
    if (!SalitaPacks.page) return 1;
    var scene = UTF8ToString(sceneName);
    // A new version of the game is ready: this scene was finished on the old one, and the next opens on the new.
    if (SalitaPacks.moving || Module['salitaNewVersion']) {
      if (!SalitaPacks.moving && SalitaPacks.isSaved()) {
        SalitaPacks.moving = true;
        Module['salitaNewVersion'](scene, function () {
          SalitaPacks.moving = false;  // the new version did not take over, and this one plays on
        });
      }
      return 0;
    }
    var dense = SalitaPacks.page.dense || screenScale > 1.25;  // as PictureFile::For draws the larger pictures
    var group = SalitaPacks.groupOf(scene);
    var needed = [].concat.apply([], SalitaPacks.needs(group).map(function (g) {
      return SalitaPacks.packsOf(g, dense);
    }));
    var missing = needed.filter(function (pack) { return !SalitaPacks.loaded[pack]; });
    missing.forEach(function (pack) {
      var failed = SalitaPacks.failedAt[pack];
      if (failed === undefined || performance.now() - failed > 3000) SalitaPacks.load(pack);
    });
    if (missing.length > 0) return 0;
    var next = SalitaPacks.nextGroup(group);
    if (next) SalitaPacks.fetchAhead(SalitaPacks.packsOf(next, dense));
    return 1;
  },

  salita_fetch_asset__deps: ['$SalitaPacks'],
  salita_fetch_asset: function (assetName) {
    if (!SalitaPacks.page) return 1;
    var asset = UTF8ToString(assetName);
    var packs = SalitaPacks.page.manifest.packs;
    var pack = Object.keys(packs).find(function (name) {
      return packs[name].files.some(function (entry) { return entry[0] === asset; });
    });
    if (!pack || SalitaPacks.loaded[pack]) return 1;
    var failed = SalitaPacks.failedAt[pack];
    if (failed === undefined || performance.now() - failed > 3000) SalitaPacks.load(pack);
    return 0;
  },
});
