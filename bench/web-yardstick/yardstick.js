// The yardstick for the web version: the same screen work as the piece's timer, written
// plainly in JavaScript. Ticks fall on the 64 Hz clock no faster than every 10 ms (the
// piece's 5 ms interval on the desktop's timer), ticks that fall due while one still runs
// are left out. Odd ticks compose the two 150 x 200 back pictures side by side (one tick
// in five a zoomed crop of one half instead), even ticks fill the picture black and copy
// the credit line's text cell onto it; each tick ends in one putImageData.
'use strict';
const W = 300, H = 200, HALF = 150;
const clockMs = 1000 / 64, intervalMs = 10;
const yardstick = window.yardstick = { ticks: 0, state: 'start', scale: 1 };

async function picture(url) {
  const bitmap = await createImageBitmap(await (await fetch(url)).blob());
  const c = new OffscreenCanvas(HALF, H).getContext('2d');
  c.drawImage(bitmap, 0, 0);
  return new Uint32Array(c.getImageData(0, 0, HALF, H).data.buffer);
}

// The credit line drawn once, as the piece's text cell cache holds it.
function creditCell() {
  const c = new OffscreenCanvas(240, 28).getContext('2d');
  c.fillStyle = '#000';
  c.fillRect(0, 0, 240, 28);
  c.fillStyle = '#00f';
  c.font = 'italic bold 20pt sans-serif';
  c.textBaseline = 'top';
  c.fillText('by a small maker', 0, 0);
  return { w: 240, h: 28, px: new Uint32Array(c.getImageData(0, 0, 240, 28).data.buffer) };
}

const random = (n) => Math.floor(Math.random() * n);

async function run() {
  const [left, right] = await Promise.all([picture('cg/title.bmp'), picture('cg/title.bmp')]);
  const credit = creditCell();
  const canvas = document.getElementById('cg');
  const context = canvas.getContext('2d');
  const image = context.createImageData(W, H);
  const px = new Uint32Array(image.data.buffer);
  let frame = 0;

  const copy = (src, dx) => {
    for (let y = 0; y < H; y++) px.set(src.subarray(y * HALF, y * HALF + HALF), y * W + dx);
  };
  const zoom = (src, dx, l, t, r, b) => {
    for (let y = 0; y < H; y++) {
      const sy = t + Math.floor((y * (b - t)) / H);
      for (let x = 0; x < HALF; x++) px[y * W + dx + x] = src[sy * HALF + l + Math.floor((x * (r - l)) / HALF)];
    }
  };
  const tick = () => {
    frame = frame + 1 > 99 ? 0 : frame + 1;
    if (frame % 2 === 0) {
      px.fill(0xff000000);
      for (let y = 0; y < credit.h && 170 + y < H; y++) {
        px.set(credit.px.subarray(y * credit.w, y * credit.w + Math.min(credit.w, W - 30)), (170 + y) * W + 30);
      }
    } else if (random(5) !== 0) {
      copy(left, 0);
      copy(right, HALF);
    } else {
      const side = random(2), b = random(30), r = random(30), t = random(30), l = random(30);
      zoom(side ? right : left, side ? HALF : 0, 30 + l, 30 + t, 120 - r, 170 - b);
    }
    context.putImageData(image, 0, 0);
    yardstick.ticks++;
  };

  let last = performance.now();
  const next = (done) => {
    let at = Math.ceil((last + intervalMs) / clockMs) * clockMs;
    const period = Math.ceil(intervalMs / clockMs) * clockMs;
    if (at < done) at += Math.ceil((done - at) / period) * period;
    return at;
  };
  const loop = () => {
    last = performance.now();
    tick();
    setTimeout(loop, Math.max(0, next(performance.now()) - performance.now()));
  };
  loop();
}

function fit() {
  const win = document.getElementById('window');
  const scale = Math.max(1, Math.floor(Math.min(innerWidth / 308, innerHeight / 300)));
  win.style.transform = `scale(${scale})`;
  yardstick.scale = scale;
}

document.getElementById('play').addEventListener('click', () => {
  document.getElementById('play').hidden = true;
  document.getElementById('window').hidden = false;
  yardstick.state = 'playing';
  fit();
  run();
});
addEventListener('resize', fit);
