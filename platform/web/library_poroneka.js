// The functions the program calls on the page. Each hands its work to the page script's
// object Module.page (web/bridge.js gathers it); none of them calls back into the program.
mergeInto(LibraryManager.library, {
  pn_control_create: function (handle, kind) { Module.page.controlCreate(handle, kind); },
  pn_control_destroy: function (handle) { Module.page.controlDestroy(handle); },
  pn_control_name: function (handle, name) { Module.page.controlName(handle, UTF8ToString(name)); },
  pn_control_bounds: function (handle, l, t, w, h) { Module.page.controlBounds(handle, l, t, w, h); },
  pn_button_caption: function (handle, c, s) { Module.page.buttonCaption(handle, UTF8ToString(c), UTF8ToString(s)); },
  // A page that does not show descriptions yet lets them go.
  pn_control_description: function (handle, d) {
    if (Module.page.controlDescription) Module.page.controlDescription(handle, UTF8ToString(d));
  },
  pn_button_order: function (ptr, n) {
    var handles = [];
    for (var i = 0; i < n; i++) handles.push(HEAP32[(ptr >> 2) + i]);
    Module.page.buttonOrder(handles);
  },
  pn_button_focus: function (handle) { Module.page.buttonFocus(handle); },
  pn_button_focused: function (handle) { return Module.page.buttonFocused(handle) ? 1 : 0; },
  // The view over the program's pixels is made again only when they moved or the memory grew.
  $pnPixels: { view: null },
  pn_image_put__deps: ['$pnPixels'],
  pn_image_put: function (handle, ptr, width, height, x, y, w, h, vw, vh) {
    var view = pnPixels.view;
    if (ptr && (!view || view.buffer !== HEAPU8.buffer || view.byteOffset !== ptr || view.length !== width * height * 4))
      view = pnPixels.view = new Uint8ClampedArray(HEAPU8.buffer, ptr, width * height * 4);
    Module.page.imagePut(handle, ptr ? view : null, width, height, x, y, w, h, vw, vh);
  },
  pn_sleep: function (ms) {
    return Asyncify.handleSleep(function (wakeUp) { Module.page.sleep(ms, wakeUp); });
  },
  // The outermost loop's turns. A turn that opens a box, or waits for the store, is put
  // aside while it waits; the next turn is due once it has finished.
  pn_drive: function (ms) {
    function turn() {
      var next = Module['_pn_turn']();
      if (!Asyncify.currData) {
        turnAfter(next);
        return;
      }
      Asyncify.whenDone().then(turnAfter, function (e) { setTimeout(function () { throw e; }); });
    }
    function turnAfter(wait) {
      if (wait >= 0) Module.page.sleep(wait, turn);
    }
    // A first turn already due comes as soon as the program has returned to the page.
    if (ms === 0) Promise.resolve().then(turn);
    else turnAfter(ms);
  },
  pn_drive__deps: ['$Asyncify'],
  pn_form_caption: function (c, s) { Module.page.formCaption(UTF8ToString(c), UTF8ToString(s)); },
  pn_form_client: function (w, h) { Module.page.formClient(w, h); },
  pn_form_show: function (visible) { Module.page.formShow(!!visible); },
  pn_box_open: function (kind, caption, text, buttons, focused, captionSubtitle, textSubtitle) {
    return Module.page.boxOpen(kind, UTF8ToString(caption), UTF8ToString(text),
                               UTF8ToString(buttons).split('\n'), focused,
                               UTF8ToString(captionSubtitle), UTF8ToString(textSubtitle));
  },
  pn_box_close: function (box) { Module.page.boxClose(box); },
  pn_next_event: function (ptr) {
    var e = Module.page.takeEvent();
    Module.page.lastEventText = '';
    if (!e) return 0;
    var text = e.text || '';
    Module.page.lastEventText = text;
    HEAP32[(ptr >> 2)] = e.a | 0;
    HEAP32[(ptr >> 2) + 1] = e.b | 0;
    HEAP32[(ptr >> 2) + 2] = lengthBytesUTF8(text);
    return e.kind;
  },
  pn_event_text: function (buf, size) { stringToUTF8(Module.page.lastEventText, buf, size); },
  // A text for the program, in memory it frees: a malloc'ed UTF-8 copy.
  $pnText: function (t) {
    var n = lengthBytesUTF8(t) + 1;
    var p = _malloc(n);
    stringToUTF8(t, p, n);
    return p;
  },
  $pnText__deps: ['malloc'],
  pn_translate: function (context, text) {
    var t = Module.page.translate(UTF8ToString(context), UTF8ToString(text));
    return t === null || t === undefined ? 0 : pnText(t);
  },
  pn_translate__deps: ['$pnText'],
  pn_wait_for_choice: function () {
    return Asyncify.handleSleep(function (wakeUp) { Module.page.waitForChoice(function () { wakeUp(); }); });
  },
  pn_options: function () { return pnText(Module.page.options()); },
  pn_options__deps: ['$pnText'],
  // The program stops before the play: the page says why where the window would be.
  pn_stop: function (reason) { abort(UTF8ToString(reason)); },
  pn_translated: function () { return Module.page.translated ? 1 : 0; },
  pn_ticked: function () { Module.page.ticked(); },
  pn_count: function (n) { Module.page.noteCount(n); },
  pn_ended: function (n, kept) { Module.page.ended(n, !!kept); },
  pn_storage_problem: function () {
    var t = Module.page.storageProblem;
    return t ? pnText(t) : 0;
  },
  pn_storage_problem__deps: ['$pnText'],
  pn_download: function (path, name) { Module.page.download(UTF8ToString(path), UTF8ToString(name)); },
  pn_store_record: function () {
    return Asyncify.handleSleep(function (wakeUp) {
      Module.page.storeRecord().then(function (ok) { wakeUp(ok ? 0 : 1); });
    });
  },
  pn_lock_record: function (wait) {
    return Asyncify.handleSleep(function (wakeUp) {
      Module.page.lockRecord(wait).then(function (held) { wakeUp(held ? 1 : 0); });
    });
  },
  pn_unlock_record: function () { Module.page.unlockRecord(); },
  pn_reload_record: function () {
    return Asyncify.handleSleep(function (wakeUp) {
      Module.page.reloadRecord().then(function (ok) { wakeUp(ok ? 0 : 1); });
    });
  },
  pn_own_list: function () {
    return Asyncify.handleSleep(function (wakeUp) {
      Module.page.ownList().then(function (t) { wakeUp(t ? pnText(t) : 0); });
    });
  },
  pn_own_list__deps: ['$pnText'],
  pn_own_head: function (index, buffer, size) {
    return Asyncify.handleSleep(function (wakeUp) {
      Module.page.ownHead(index, size).then(function (bytes) {
        if (!bytes) { wakeUp(-1); return; }
        HEAPU8.set(bytes, buffer);
        wakeUp(bytes.length);
      });
    });
  },
  pn_own_place: function (index, path, ranges, count) {
    var list = [];
    for (var i = 0; i < count; i++) list.push([HEAPF64[(ranges >> 3) + 2 * i], HEAPF64[(ranges >> 3) + 2 * i + 1]]);
    var where = UTF8ToString(path);
    return Asyncify.handleSleep(function (wakeUp) {
      Module.page.ownPlace(index, where, list).then(function (ok) { wakeUp(ok ? 0 : 1); });
    });
  },
});
