// Saves and preferences in the browser (emcc --pre-js, link with -lidbfs.js).
//
// The game's data folder /data is an IDBFS mount: its files are loaded from IndexedDB before
// main() runs, and stored back after changes. What the C++ side sees and may call:
//   - the environment variable WORDSPINE_DATA_DIR=/data names the folder (engine::Storage reads it);
//   - nothing after a save: the engine's atomic write ends with a rename into /data, and a rename
//     or removal there schedules a store by itself;
//   - Module.wordspineSync() after any other kind of write (an append, say):
//       EM_ASM(Module.wordspineSync());
//     It returns a Promise that resolves once everything written before the call is stored.
//   - Module.wordspineSettled() resolves once no store is waiting or running (the tests use it).
// Stores are coalesced: writes made in one frame go to IndexedDB together, one store at a time.
// Leaving the page or hiding the tab stores too, since a phone may end a background tab.
(function () {
  var dataDir = '/data';
  var loaded = false;   // storing before the load has finished would erase the saves
  var running = false;  // an FS.syncfs is writing to IndexedDB
  var timer = 0;        // a store is scheduled for the next turn of the event loop
  var dirty = false;    // something changed since the running store took its snapshot
  var waiting = [];     // resolvers of wordspineSync() calls not yet covered by a store
  var settled = [];     // resolvers of wordspineSettled()

  function inData(path) {
    return path === dataDir || String(path).indexOf(dataDir + '/') === 0;
  }

  function schedule() {
    dirty = true;
    if (loaded && !running && !timer) timer = setTimeout(store, 0);
  }

  function store() {
    timer = 0;
    dirty = false;
    running = true;
    var covered = waiting;
    waiting = [];
    FS.syncfs(false, function (err) {
      running = false;
      if (err) console.warn('wordspine: saved data could not be stored', err);
      covered.forEach(function (resolve) { resolve(); });
      if (dirty) timer = setTimeout(store, 0);
      else settled.splice(0).forEach(function (resolve) { resolve(); });
    });
  }

  Module.wordspineSync = function () {
    return new Promise(function (resolve) {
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
    ENV.WORDSPINE_DATA_DIR = dataDir;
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
        waiting.splice(0).forEach(function (resolve) { resolve(); });
      } else {
        loaded = true;
        if (dirty) schedule();
      }
      removeRunDependency('wordspine-data');
    });
  });

  window.addEventListener('pagehide', schedule);
  document.addEventListener('visibilitychange', function () {
    if (document.visibilityState === 'hidden') schedule();
  });
})();
