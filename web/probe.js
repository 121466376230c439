// The game page's test hook (emcc --pre-js, game page only). The browser tests ask the running
// game what it shows and where to tap, instead of guessing pixels:
//   Module.wordspineProbe('state')           what a player would see: the headless driver's dump
//                                            (scene, rows, coins, prefs, ui...) and `view`, the
//                                            canvas's area {x, y, width, height} in CSS pixels
//   Module.wordspineProbe('button Tab.Level') {x, y}: the middle of that UI object (a name or the
//                                            end of its path), in CSS pixels of the page
//   Module.wordspineProbe('tile 0 2')         {x, y}: the middle of row 0's tile 2, likewise
// It only reads; taps go through the page's input like a player's. Answers are as of the last
// frame. A name or tile that is not on screen, an unknown query, or a game not (yet) running
// throws an Error.
Module.wordspineProbe = function (query) {
  // The C++ side throws on a missing name; without exception catching the throw unwinds to here
  // and leaves the stack pointer where it was thrown.
  var top = stackSave(), answer;
  try {
    answer = JSON.parse(ccall('wordspine_probe', 'string', ['string'], [String(query)]));
  } catch (e) {
    stackRestore(top);
    throw new Error('wordspine probe: no answer to "' + query + '" (not on screen, or no game yet)');
  }
  if (answer.error) throw new Error('wordspine probe: ' + answer.error);
  return answer;
};
