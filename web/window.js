//# allFunctionsCalledOnLoad
// The window and its controls: the caption, the picture's canvases and the four buttons as
// the program makes them, the window's scale on the page, and the end screen.
'use strict';

const PlayWindow = (function () {
  const controls = new Map();  // handle -> element

  // A subtitle beneath a text: its own line or lines, smaller, in the subtitles' language;
  // a screen reader reads it after the text (or as a button's description).
  let nextSubtitle = 1;
  function subtitleSpan(subtitle, hidden) {
    const s = document.createElement('span');
    s.className = 'subtitle';
    s.lang = Subtitles.languageTag(Subtitles.language);
    s.textContent = subtitle;
    if (hidden) {
      s.id = 'subtitle-' + nextSubtitle++;
      s.setAttribute('aria-hidden', 'true');
    }
    return s;
  }
  // A button's caption with its subtitle beneath: the caption stays its accessible name, the
  // subtitle is its description.
  function putSubtitle(button, subtitle) {
    for (const old of button.querySelectorAll(':scope > .subtitle')) old.remove();
    button.removeAttribute('aria-describedby');
    button.classList.toggle('subtitled', !!subtitle);
    if (!subtitle) return;
    const s = subtitleSpan(subtitle, true);
    button.append(s);
    button.setAttribute('aria-describedby', s.id);
  }

  // The piece's texts are Japanese; any other text (the program's own messages) is in the
  // page's language, so that a screen reader reads each with the right voice.
  function textLanguage(text) {
    return /[\u3000-\u30ff\u3400-\u9fff\uff00-\uffef]/.test(text) ? 'ja' : document.documentElement.lang;
  }

  // The screen picture is one image with a name, from the program; the back pictures have
  // none and are never seen.
  function namePicture(el, name) {
    if (!name) {
      el.removeAttribute('role');
      el.removeAttribute('aria-label');
      el.setAttribute('aria-hidden', 'true');
      return;
    }
    el.removeAttribute('aria-hidden');
    el.setAttribute('role', 'img');
    el.setAttribute('aria-label', name);
    el.lang = document.documentElement.lang;
  }

  function putImage(canvas, bytes, width, height, x, y, w, h, viewWidth, viewHeight) {
    const surface = canvas.offscreen || canvas;
    if (surface.width !== viewWidth || surface.height !== viewHeight) {
      surface.width = viewWidth;
      surface.height = viewHeight;
      canvas.style.width = viewWidth + 'px';
      canvas.style.height = viewHeight + 'px';
    }
    if (!bytes || w <= 0 || h <= 0) return;
    // A picture goes to the compositor straight from its own canvas (handed to an
    // OffscreenCanvas): what the program puts there is shown without the page's own frame
    // (its style, layout, paint and commit) on every tick. A canvas once handed over cannot
    // take pixels itself, so that is done only where the handed surface draws in 2D; in other
    // browsers the page's canvas takes the pixels.
    if (!canvas.context2d) {
      if (typeof canvas.transferControlToOffscreen === 'function' && self.OffscreenCanvasRenderingContext2D)
        canvas.offscreen = canvas.transferControlToOffscreen();
      canvas.context2d = (canvas.offscreen || canvas).getContext('2d', {alpha: false});
    }
    // The program's own pixels, without a copy: they are read before it runs again, and only
    // the area that changed is put. Every pixel is opaque, and a canvas that says so is drawn
    // without the page behind it. The image over the same pixels is kept from tick to tick.
    let image = canvas.lastImage;
    if (!image || image.data !== bytes || image.width !== width || image.height !== height)
      image = canvas.lastImage = new ImageData(bytes, width, height);
    canvas.context2d.putImageData(image, 0, 0, x, y, w, h);
  }

  // --- Scale ---------------------------------------------------------------------------------

  // The window's size at scale 1. Measuring it lays the page out at scale 1, so it is measured
  // again only when the window's client area, the viewport or the fonts change (showing the
  // window, at the start, then costs one layout, not two).
  let windowSize = null;
  function measureWindow() {
    const win = $('window');
    document.documentElement.style.setProperty('--scale', '1');
    const wasHidden = win.hidden;
    win.hidden = false;
    windowSize = {w: win.offsetWidth, h: win.offsetHeight, clientW: $('client').offsetWidth, clientH: $('client').offsetHeight};
    win.hidden = wasHidden;
    return windowSize;
  }

  function remeasureAndFit() {
    windowSize = null;
    fitScale();
  }

  // How far the way out of full screen keeps from the screen's edge and from the window.
  const CornerGap = 8;

  // The largest whole-number scale at which the window fits the page, at least 1.
  function fitScale() {
    const root = document.documentElement;
    const {w, h} = windowSize || measureWindow();
    // Full screen holds the window alone; otherwise the page keeps its padding and the tools'
    // room, below the window or, on a phone on its side, beside it.
    const full = document.fullscreenElement === $('page');
    const page = getComputedStyle($('page'));
    const beside = page.flexDirection === 'row';
    const across = full ? 0 : parseFloat(page.paddingLeft) + parseFloat(page.paddingRight)
      + (beside ? $('tools').offsetWidth + parseFloat(page.columnGap || 0) : 0);
    const down = full ? 0 : parseFloat(page.paddingTop) + parseFloat(page.paddingBottom)
      + (beside ? 0 : $('tools').offsetHeight + parseFloat(page.rowGap || 0));
    let scale = Math.max(1, Math.floor(Math.min((innerWidth - across) / w, (innerHeight - down) / h)));
    // Full screen keeps its way out in a corner: the window leaves room for it beside or above.
    if (full) {
      const out = $('leave-fullscreen');
      const room = (extent, size, button) => (extent - scale * size) / 2 >= button + 2 * CornerGap;
      while (scale > 1 && !room(innerWidth, w, out.offsetWidth) && !room(innerHeight, h, out.offsetHeight)) scale--;
    }
    root.style.setProperty('--scale', String(scale));
    Page.state.scale = scale;
  }

  // --- What the program calls ----------------------------------------------------------------

  const side = {
    controlCreate(handle, kind) {
      let el;
      if (kind === Rules.Control.Picture) {
        el = document.createElement('canvas');
        el.width = 0;
        el.height = 0;
        el.className = 'picture';
      } else {
        el = document.createElement('button');
        el.type = 'button';
        el.className = 'bitbtn';
        el.addEventListener('click', () => Bridge.queueEvent(Bridge.Event.Click, handle));
      }
      controls.set(handle, el);
      $('client').appendChild(el);
    },
    controlDestroy(handle) {
      const el = controls.get(handle);
      if (el) el.remove();
      const description = $('description-' + handle);
      if (description) description.remove();
      controls.delete(handle);
    },
    controlName(handle, name) {
      const el = controls.get(handle);
      el.id = name;
    },
    controlBounds(handle, l, t, w, h) {
      const el = controls.get(handle);
      el.style.left = l + 'px';
      el.style.top = t + 'px';
      if (el.tagName === 'BUTTON') {
        el.style.width = w + 'px';
        el.style.height = h + 'px';
      }
    },
    buttonCaption(handle, caption, subtitle) {
      const b = controls.get(handle);
      b.textContent = caption;
      if (subtitle) {
        const c = document.createElement('span');
        c.className = 'caption';
        c.lang = textLanguage(caption);
        c.textContent = caption;
        b.replaceChildren(c);
        putSubtitle(b, subtitle);
      }
    },
    // What a screen reader tells of a control, from the program: a picture's name, or what it
    // tells after a button's caption (its subtitle, then the picture it stands under), which
    // takes the subtitle's place as the button's description. That is kept out of sight beside
    // the window, not in the button, whose text stays its caption.
    controlDescription(handle, description) {
      const b = controls.get(handle);
      if (b.tagName !== 'BUTTON') return namePicture(b, description);
      const old = $('description-' + handle);
      if (old) old.remove();
      const subtitle = b.querySelector(':scope > .subtitle[id]');
      if (!description) {
        if (subtitle) b.setAttribute('aria-describedby', subtitle.id);
        else b.removeAttribute('aria-describedby');
        return;
      }
      const d = document.createElement('span');
      d.id = 'description-' + handle;
      d.hidden = true;
      d.lang = document.documentElement.lang;
      d.textContent = description;
      $('window').append(d);
      b.setAttribute('aria-describedby', d.id);
    },
    buttonOrder(handles) {
      const client = $('client');
      for (const h of handles) client.appendChild(controls.get(h));
    },
    buttonFocus(handle) { controls.get(handle).focus({preventScroll: true}); },
    buttonFocused(handle) { return document.activeElement === controls.get(handle); },
    imagePut(handle, ...args) { putImage(controls.get(handle), ...args); },
    // The caption stays whole in the title bar; its subtitle has a line of its own beneath it,
    // which also describes the window.
    formCaption(caption, subtitle) {
      $('caption').textContent = caption;
      const line = $('caption-subtitle');
      line.textContent = subtitle || '';
      line.lang = Subtitles.languageTag(Subtitles.language);
      line.hidden = !subtitle;
      if (subtitle) $('window').setAttribute('aria-describedby', line.id);
      else $('window').removeAttribute('aria-describedby');
      windowSize = null;  // the line makes the window taller
    },
    formClient(w, h) {
      $('client').style.width = w + 'px';
      $('client').style.height = h + 'px';
      // Measured at the start with the client area's own size: again only if it is another.
      if (windowSize && (windowSize.clientW !== w || windowSize.clientH !== h)) windowSize = null;
      fitScale();
    },
    formShow(visible) {
      $('window').hidden = !visible;
      if (visible) {
        Page.state.state = 'playing';
        $('count-tools').hidden = false;
        $('fullscreen').hidden = !FullScreen.offered();
        Loading.done();
        fitScale();
      }
    },
    ticked() { Page.state.ticks++; },
    noteCount(n) { Page.state.count = n; },
    ended(n, kept) {
      Page.state.count = n;
      Page.state.kept = kept;
      Boxes.closeAll();
      $('window').hidden = true;
      $('count-tools').hidden = true;
      // After a box said the count could not be kept, the end page does not claim a count.
      $('ended-text').textContent = kept ? Page.texts.ended : Page.texts.endedNotKept;
      $('ended-count').textContent = kept ? String(n) : '';
      const firstKept = kept && Store.firstKept;
      $('ended-note').textContent = firstKept ? Page.texts.endedFirstKept : '';
      $('ended-note').hidden = !firstKept;
      $('fullscreen').hidden = true;
      $('ended').hidden = false;
      Page.state.state = 'ended';
      $('play-again').focus();
    },
  };

  function wire() {
    $('close').addEventListener('click', () => Bridge.queueEvent(Bridge.Event.Close, 0));
    $('more-tools').addEventListener('toggle', fitScale);
    addEventListener('resize', remeasureAndFit);
    if (document.fonts) document.fonts.addEventListener('loadingdone', remeasureAndFit);
  }

  return {side, wire, fitScale, remeasureAndFit, putSubtitle, subtitleSpan, textLanguage};
})();
