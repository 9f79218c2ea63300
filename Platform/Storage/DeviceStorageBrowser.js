// The data folder in a browser: a folder in the tab's memory, restored from the browser's storage (IndexedDB) before
// the game starts, and copied back after every change. A copy that is under way when another change comes is followed
// by one more, so that the last change always reaches the storage.
mergeInto(LibraryManager.library, {
  $SalitaStorage__deps: ['$FS', '$IDBFS'],
  // Restored while the program itself is still being compiled, which the game waits for anyway.
  $SalitaStorage__postset: 'if (!ENVIRONMENT_IS_PTHREAD) SalitaStorage.restore();',
  $SalitaStorage: {
    folder: '/salita',
    changedAt: 0,  // of the oldest change that no copy has taken yet
    copyingFrom: 0,  // the same for the copy under way

    restore: function () {
      // What the storage has written counts as written once the disk has it, not once it is in the browser's cache.
      if (typeof IDBDatabase !== 'undefined') {
        var transaction = IDBDatabase.prototype.transaction;
        IDBDatabase.prototype.transaction = function (stores, mode, options) {
          if (mode !== 'readwrite') return transaction.apply(this, arguments);
          return transaction.call(this, stores, mode, Object.assign({durability: 'strict'}, options));
        };
      }
      addEventListener('beforeunload', function (event) {
        if (!SalitaStorage.isSaved()) event.preventDefault();
      });
      FS.mkdir(SalitaStorage.folder);
      FS.mount(IDBFS, {}, SalitaStorage.folder);
      addRunDependency('salita-storage');
      var restore = function () {
        FS.syncfs(true, function (error) {
          if (error) SalitaStorage.fail('The browser did not give back what this game saved', error);
          removeRunDependency('salita-storage');
        });
      };
      // Each tab copies its whole folder back, and would delete what another tab had saved meanwhile: only the
      // first tab plays, and holds the folder until it is closed.
      if (!navigator.locks) {
        restore();
        return;
      }
      navigator.locks.request('salita-data-folder', {ifAvailable: true}, function (lock) {
        if (!lock) {
          if (Module['onSecondTab']) Module['onSecondTab']();
          return;
        }
        restore();
        return new Promise(function () {});
      });
    },

    keep: function () {
      if (!SalitaStorage.changedAt) SalitaStorage.changedAt = performance.now();
      if (SalitaStorage.copyingFrom) return;
      SalitaStorage.copyingFrom = SalitaStorage.changedAt;
      SalitaStorage.changedAt = 0;
      FS.syncfs(false, function (error) {
        SalitaStorage.copyingFrom = 0;
        if (error) SalitaStorage.fail('The browser refused to keep this game\'s progress', error);
        if (SalitaStorage.changedAt) SalitaStorage.keep();
      });
    },

    // Whether everything saved is in the browser's storage.
    isSaved: function () {
      return !SalitaStorage.changedAt && !SalitaStorage.copyingFrom;
    },

    fail: function (what, error) {
      console.error(what + ':', error);
      if (Module['onStorageFailure']) Module['onStorageFailure'](what);
    },
  },

  salita_keep_data_folder__deps: ['$SalitaStorage'],
  salita_keep_data_folder__proxy: 'async',
  salita_keep_data_folder__sig: 'v',
  salita_keep_data_folder: function () {
    SalitaStorage.keep();
  },
});
