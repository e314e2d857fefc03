// The page, as the frame comparison's driver needs it under node: the web backend's calls to
// the page (library_poroneka.js) land here. The window, its buttons and the boxes have no
// elements to go to; the screen picture is kept as the page's canvas would hold it, so the
// driver can check that what the backend presents is its bitmap.
Module.page = {
  screens: {},  // each picture control's pixels, RGBA, as presented, by its handle
  controlCreate: function () {}, controlDestroy: function () {}, controlName: function () {},
  controlBounds: function () {}, buttonCaption: function () {}, buttonOrder: function () {},
  buttonFocus: function () {}, buttonFocused: function () { return false; },
  imagePut: function (handle, rgba, width, height, x, y, w, h, vw, vh) {
    var s = this.screens[handle];
    if (!s || s.width !== vw || s.pixels.length !== vw * vh * 4)
      s = this.screens[handle] = {width: vw, pixels: new Uint8Array(vw * vh * 4)};
    if (!rgba) return;
    // The changed area, clipped to the canvas as putImageData clips it.
    var right = Math.min(x + w, vw), bottom = Math.min(y + h, vh);
    for (var row = y; row < bottom; row++)
      if (x < right) s.pixels.set(rgba.subarray((row * width + x) * 4, (row * width + right) * 4), (row * vw + x) * 4);
  },
  formCaption: function () {}, formClient: function () {}, formShow: function () {},
  boxOpen: function () { throw new Error('the driver answers every box itself'); },
  boxClose: function () {},
  takeEvent: function () { return null; },
  lastEventText: '',
  translate: function () { return null; },
  options: function () { return ''; },
  japanese: false,
  ticked: function () {}, noteCount: function () {}, ended: function () {},
  storageProblem: null,
  download: function () {},
  storeRecord: function () { return Promise.resolve(true); },
  lockRecord: function () { return Promise.resolve(true); },
  unlockRecord: function () {},
  reloadRecord: function () { return Promise.resolve(true); },
  ownList: function () { return Promise.resolve(null); },
  ownHead: function () { return Promise.resolve(null); },
  ownPlace: function () { return Promise.resolve(false); },
};
