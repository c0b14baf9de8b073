// The page's settings for the game's module (the page's policy allows no inline script).
var loading = document.getElementById('status');
var Module = {
  canvas: document.getElementById('canvas'),
  // The account API is this page's own origin, so requests need no cross-origin permission.
  arguments: ['--data-dir', '/data', '--assets', '/assets', '--api', location.origin + '/api/word-connect'],
  print: function (text) { console.log(text); },
  printErr: function (text) { console.warn(text); },
  onAbort: function () { loading.textContent = 'Trò chơi đã dừng vì lỗi.'; },
  firstFrame: function () { loading.remove(); }
};
// A long press is a drag in the game, not a menu.
Module.canvas.addEventListener('contextmenu', function (event) { event.preventDefault(); });
