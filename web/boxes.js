//# allFunctionsCalledOnLoad
// The program's boxes: a modal dialog each, captioned, with its text, its icon and its
// buttons; keys with the box's mnemonics, Esc and Tab as in a modal box on the desktop.
'use strict';

const Boxes = (function () {
  const boxes = new Map();  // box id -> {dialog, answered, onKey}
  let nextBox = 1;

  // "はい(&Y)" shows as はい(Y) with the Y underlined; the key is Y.
  function mnemonicParts(caption) {
    const i = caption.indexOf('&');
    if (i < 0 || i + 1 >= caption.length) return {before: caption, key: '', after: ''};
    return {before: caption.slice(0, i), key: caption[i + 1], after: caption.slice(i + 2)};
  }

  // The buttons' lines, "caption\tresult\tsubtitle", then "\tresult": what Esc answers, then
  // "\t\tkey\tbutton" for each access key, in the order a key press tries them.
  function buttonLines(lines, escapeDefault) {
    const buttons = [];
    const keys = [];
    let escape = escapeDefault;
    for (const line of lines) {
      const [label, result, third, fourth] = line.split('\t');
      if (label !== '') buttons.push({label, result: Number(result), subtitle: third || ''});
      else if (result !== '') escape = Number(result);
      else keys.push({key: third, button: Number(fourth)});
    }
    return {buttons, escape, keys};
  }

  // The open box on top, which answers its keys wherever the focus is, even on the page's body.
  function top() {
    let found = null;
    for (const box of boxes.values()) if (box.dialog.open) found = box;
    return found;
  }

  function titleBar(caption, captionId, captionSubtitle, answer) {
    const bar = document.createElement('div');
    bar.className = 'box-titlebar';
    const title = document.createElement('span');
    title.className = 'box-caption';
    title.id = captionId;
    title.textContent = caption;
    title.lang = PlayWindow.textLanguage(caption);
    if (captionSubtitle) title.append(' ', PlayWindow.subtitleSpan(captionSubtitle, false));
    const close = document.createElement('button');
    close.type = 'button';
    close.className = 'box-close';
    close.setAttribute('aria-label', Page.texts.close);
    close.lang = document.documentElement.lang;
    close.innerHTML = '<span aria-hidden="true">×</span>';
    close.tabIndex = -1;
    close.addEventListener('click', () => answer(Rules.Result.Cancel));  // as the close box answers
    bar.append(title, close);
    return bar;
  }

  function body(kind, text, textId, textSubtitle) {
    const el = document.createElement('div');
    el.className = 'box-body';
    if (kind !== Rules.Box.Message) {
      const icon = document.createElement('span');
      icon.className = 'box-icon';
      icon.setAttribute('aria-hidden', 'true');
      icon.textContent = kind === Rules.Box.Confirmation ? '?' : '×';
      el.appendChild(icon);
    }
    const p = document.createElement('p');
    p.className = 'box-text';
    p.id = textId;
    p.textContent = text;
    // An error box says the program's own message, in the page's language.
    p.lang = kind === Rules.Box.Error ? document.documentElement.lang : PlayWindow.textLanguage(text);
    if (textSubtitle) p.append(PlayWindow.subtitleSpan(textSubtitle, false));
    el.appendChild(p);
    return el;
  }

  function open(kind, caption, text, lines, focused, captionSubtitle, textSubtitle) {
    const id = nextBox++;
    const dialog = document.createElement('dialog');
    dialog.className = 'box box-' + (Rules.BoxName[kind] || 'message');
    // The piece's boxes are Japanese; the program's own messages are in the page's language.
    dialog.lang = 'ja';
    const captionId = 'box-caption-' + id;
    dialog.setAttribute('aria-labelledby', captionId);
    const textId = 'box-text-' + id;
    dialog.setAttribute('aria-describedby', textId);
    const box = {dialog, answered: false};
    const answer = (result) => {
      if (box.answered) return;
      box.answered = true;
      Bridge.queueEvent(Bridge.Event.Answer, id, result);
    };

    const row = document.createElement('div');
    row.className = 'box-buttons';
    const {buttons, escape, keys: order} = buttonLines(lines, Rules.Result.Cancel);
    let first = null;
    for (const {label, result, subtitle} of buttons) {
      const b = document.createElement('button');
      b.type = 'button';
      b.lang = PlayWindow.textLanguage(label);
      const m = mnemonicParts(label);
      b.append(m.before);
      if (m.key) {
        const u = document.createElement('u');
        u.textContent = m.key;
        b.append(u, m.after);
      }
      PlayWindow.putSubtitle(b, subtitle);
      b.addEventListener('click', () => answer(result));
      row.appendChild(b);
      if (!first) first = b;
    }
    // A key presses the first button that has it.
    const keys = new Map();
    for (const {key, button} of order) {
      const b = row.children[button];
      if (b && !keys.has(key.toLowerCase())) keys.set(key.toLowerCase(), b);
    }
    dialog.append(titleBar(caption, captionId, captionSubtitle, answer), body(kind, text, textId, textSubtitle), row);
    // The box's keys, wherever the focus is while it is the top box (the document's key
    // listener hands them here).
    box.onKey = (e) => {
      if (e.key === 'Escape') {
        e.preventDefault();
        answer(escape);
        return;
      }
      if (e.key === 'Tab') {
        // Tab goes round the box's buttons, as in a modal box on the desktop.
        const stops = Array.from(row.querySelectorAll('button'));
        if (!stops.length) return;
        e.preventDefault();
        const at = stops.indexOf(document.activeElement);
        const next = at < 0 ? (e.shiftKey ? stops.length - 1 : 0)
          : (at + (e.shiftKey ? stops.length - 1 : 1)) % stops.length;
        stops[next].focus();
        return;
      }
      if (e.ctrlKey || e.metaKey || e.shiftKey || e.altKey) return;
      const b = keys.get((e.key || '').toLowerCase());
      if (b) {
        e.preventDefault();
        b.click();
      }
    };
    dialog.addEventListener('cancel', (e) => {
      e.preventDefault();
      answer(escape);
    });
    // The browser may close a box on its own (a second Esc): that is Esc's answer too.
    dialog.addEventListener('close', () => {
      if (!box.answered) answer(escape);
      if (boxes.has(id) && !box.closedByProgram) dialog.showModal();
    });
    document.body.appendChild(dialog);
    boxes.set(id, box);
    dialog.showModal();
    if (first) first.focus();
    return id;
  }

  function close(id) {
    const box = boxes.get(id);
    if (!box) return;
    boxes.delete(id);
    box.closedByProgram = true;
    if (box.dialog.open) box.dialog.close();
    box.dialog.remove();
  }

  function closeAll() {
    for (const id of Array.from(boxes.keys())) close(id);
  }

  function wire() {
    document.addEventListener('keydown', (e) => {
      const box = top();
      if (box && box.onKey) box.onKey(e);
    }, true);
  }

  return {mnemonicParts, buttonLines, open, close, closeAll, top, wire, side: {boxOpen: open, boxClose: close}};
})();
if (typeof module === 'object') module.exports = Boxes;
