// A new version of the game, in a browser. Once the page's service worker holds all of it, the page sets
// `Module.salitaNewVersion(scene, stay)` (App/Web/index.html): the tab finishes the scene that it plays on the old version,
// and opens the next one on the new version as a whole, once everything saved is in the browser's storage. If the new version never takes over, `stay` lets
// this one play on.
mergeInto(LibraryManager.library, {
  $SalitaNewVersion__deps: ['$SalitaStorage'],
  $SalitaNewVersion: {
    isMoving: false,

    // Whether the scene must wait for the new version, which is then asked to take over with it.
    holdsBack: function (scene) {
      if (SalitaNewVersion.isMoving) return true;
      if (!Module['salitaNewVersion']) return false;
      if (SalitaStorage.isSaved()) {
        SalitaNewVersion.isMoving = true;
        Module['salitaNewVersion'](scene, function () {
          SalitaNewVersion.isMoving = false;  // the new version did not take over, and this one plays on
        });
      }
      return true;
    },
  },
});
