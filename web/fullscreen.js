//# allFunctionsCalledOnLoad
// Full screen: the page's window alone on the screen, at the largest scale that fits.
'use strict';

const FullScreen = (function () {
  function offered() { return !!(document.fullscreenEnabled && $('page').requestFullscreen); }

  // The window's button that last had the focus: it has it again in full screen, where the
  // button that asked for it is out of sight.
  let windowFocus = null;

  async function enter() {
    try {
      await $('page').requestFullscreen({navigationUI: 'hide'});
    } catch (e) {
      return;
    }
    // On a phone, where the browser lets the page, the window is played lying down.
    if (screen.orientation && screen.orientation.lock) screen.orientation.lock('landscape').catch(() => {});
    const button = windowFocus && windowFocus.isConnected ? windowFocus : $('client').querySelector('button');
    if (button && !Boxes.top()) button.focus({preventScroll: true});
  }

  // Full screen's own way out, which a finger can reach (the tools are out of sight there): the
  // focus goes back to "Full screen".
  async function leave() {
    try {
      await document.exitFullscreen();
    } catch (e) {
      return;
    }
    if (!$('fullscreen').hidden) $('fullscreen').focus({preventScroll: true});
  }

  function wire() {
    $('leave-fullscreen').addEventListener('click', leave);
    $('client').addEventListener('focusin', (e) => { windowFocus = e.target; });
    $('fullscreen').addEventListener('click', enter);
    document.addEventListener('fullscreenchange', () => {
      if (!document.fullscreenElement && screen.orientation && screen.orientation.unlock) {
        try { screen.orientation.unlock(); } catch (e) { /* not locked */ }
      }
      PlayWindow.remeasureAndFit();
    });
  }

  return {offered, wire};
})();
