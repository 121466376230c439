// Saves and preferences in the browser (emcc --pre-js, link with -lidbfs.js).
//
// The game's data folder /data is an IDBFS mount: its files are loaded from IndexedDB before
// main() runs, and stored back after changes. What the C++ side sees and may call:
//   - the browser's platform (src/frontend/sdl/BrowserApp) keeps its data in /data;
//   - nothing after a save: the engine's atomic write ends with a rename into /data, and a rename
//     or removal there schedules a store by itself;
//   - Module.wordspineSync() after any other kind of write (an append, say):
//       EM_ASM(Module.wordspineSync());
//     It returns a Promise that resolves once everything written before the call is stored.
//   - Module.wordspineSettled() resolves once no store is waiting or running (the tests use it).
// Stores are coalesced: writes made in one frame go to IndexedDB together. Leaving the page or
// hiding the tab stores at once, since a phone may end a background tab and a page being left
// runs no more timers.
(function () {
  var dataDir = '/data';
  var loaded = false;  // storing before the load has finished would erase the saves
  var timer = 0;       // a store is scheduled for the next turn of the event loop
  var running = 0;     // stores whose transaction has not ended yet
  var stored = {};     // path -> modification time of the version in IndexedDB
  var waiting = [];    // resolvers of wordspineSync() calls not yet covered by a store
  var settled = [];    // resolvers of wordspineSettled()

  function inData(path) {
    return path === dataDir || String(path).indexOf(dataDir + '/') === 0;
  }

  function schedule() {
    if (loaded && !timer) timer = setTimeout(store, 0);
  }

  function localSet() {
    var set = null;
    IDBFS.getLocalSet(FS.lookupPath(dataDir).node.mount, function (err, local) {
      if (err) console.warn('wordspine: the data folder could not be read', err);
      else set = local.entries;
    });
    return set;
  }

  function ended(covered, err) {
    running--;
    if (err) console.warn('wordspine: saved data could not be stored', err);
    covered.forEach(function (resolve) { resolve(); });
    if (!running && !timer) settled.splice(0).forEach(function (resolve) { resolve(); });
  }

  // Puts what changed since the last store and drops what was removed, in one transaction whose
  // requests are all made before this returns: a store started as the page is left still reaches
  // the database.
  function store() {
    if (timer) clearTimeout(timer);
    timer = 0;
    var covered = waiting;
    waiting = [];
    var local = loaded && localSet();
    var changed = local ? Object.keys(local).filter(function (path) {
      return stored[path] !== local[path].timestamp.getTime();
    }).sort() : [];  // folders before the files in them
    var gone = local ? Object.keys(stored).filter(function (path) { return !local[path]; }) : [];
    if (!changed.length && !gone.length) {
      running++;
      ended(covered, null);
      return;
    }
    var transaction;
    try {
      transaction = IDBFS.dbs[dataDir].transaction([IDBFS.DB_STORE_NAME], 'readwrite');
      var files = transaction.objectStore(IDBFS.DB_STORE_NAME);
      changed.forEach(function (path) {
        IDBFS.loadLocalEntry(path, function (err, entry) {
          if (err) throw err;
          files.put(entry, path);
          stored[path] = entry.timestamp.getTime();
        });
      });
      gone.forEach(function (path) {
        files.delete(path);
        delete stored[path];
      });
    } catch (err) {
      running++;
      ended(covered, err);
      return;
    }
    running++;
    transaction.oncomplete = function () { ended(covered, null); };
    transaction.onabort = function () {
      changed.forEach(function (path) { delete stored[path]; });  // tried again at the next store
      ended(covered, transaction.error);
    };
    if (transaction.commit) transaction.commit();  // no more requests: commit without a round trip
  }

  Module.wordspineSync = function () {
    return new Promise(function (resolve) {
      if (!loaded) return resolve();  // nothing was written, or there is nowhere to store it
      waiting.push(resolve);
      schedule();
    });
  };

  Module.wordspineSettled = function () {
    return new Promise(function (resolve) {
      if (!running && !timer) resolve();
      else settled.push(resolve);
    });
  };

  Module.preRun = [].concat(Module.preRun || []);
  Module.preRun.push(function () {
    FS.mkdir(dataDir);
    FS.mount(IDBFS, {}, dataDir);

    var rename = FS.rename, unlink = FS.unlink;
    FS.rename = function (from, to) {
      rename.call(FS, from, to);
      if (inData(to) || inData(from)) schedule();
    };
    FS.unlink = function (path) {
      unlink.call(FS, path);
      if (inData(path)) schedule();
    };

    // main() waits until the saved files are back in place.
    addRunDependency('wordspine-data');
    FS.syncfs(true, function (err) {
      if (err) {
        console.warn('wordspine: saved data could not be loaded; playing without saves', err);
      } else {
        var local = localSet() || {};
        Object.keys(local).forEach(function (path) { stored[path] = local[path].timestamp.getTime(); });
        loaded = true;
      }
      removeRunDependency('wordspine-data');
    });
  });

  window.addEventListener('pagehide', store);
  document.addEventListener('visibilitychange', function () {
    if (document.visibilityState === 'hidden') store();
  });
})();
