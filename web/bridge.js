//# allFunctionsCalledOnLoad
// The bridge to the program: what library_poroneka.js calls on Module.page, gathered here
// from the page's modules, and the queue of what happens on the page (presses, a box's
// answer, the tools) that the program's loop takes. The page never calls into the program:
// it queues an event and wakes the loop.
'use strict';

// Where the page stands, and what it has delivered: read by the tests (window.poroneka).
// `waiting`: the program has started and waits for the player's choice.
const Page = {
  state: {ticks: 0, state: 'start', count: null, scale: 1, waiting: false},
  texts: null,  // the page's texts, in before anything reads them (main.js)
};
window.poroneka = Page.state;

const $ = (id) => document.getElementById(id);

const Bridge = (function () {
  // What the page hands the program, by kind (PageEventKind).
  const Event = Rules.Event;

  const queue = [];
  // The program's loop sleeps until its next timer is due or something is queued. The wake-up
  // runs as a task of its own, never inside the page's handler that queued the event.
  let wakeProgram = null;

  function queueEvent(kind, a, b, text) {
    queue.push({kind, a: a | 0, b: b | 0, text: text || ''});
    if (wakeProgram) wakeProgram();
  }

  function sleep(ms, wakeUp) {
    let timer = 0;
    const wake = () => {
      if (!wakeProgram) return;
      wakeProgram = null;
      clearTimeout(timer);
      wakeUp();
    };
    wakeProgram = () => { clearTimeout(timer); timer = setTimeout(wake, 0); };
    timer = setTimeout(wake, queue.length ? 0 : ms);
  }

  // The one object the program calls: each module's part of it, in one place so that what the
  // program can call is written once.
  const side = {
    lastEventText: '',
    takeEvent() { return queue.shift(); },
    sleep,
    translate: Texts.lookup,
  };
  // A module's part, as it is written: what it reads when asked (a getter) stays a getter.
  function join(part) { Object.defineProperties(side, Object.getOwnPropertyDescriptors(part)); }

  return {Event, queueEvent, side, join};
})();
