'use strict';
// The worker of bitmaps_only.html: 24 bitmaps of the size and kind the site's worker makes (its
// area's visible part, kept premultiplied; here from pixels), then one drawn each display frame,
// as at the site's fastest pace.
const WIDTH = 1014, HEIGHT = 734, EDGE = 2;
onmessage = async event => {
  const context = event.data.getContext('2d', {alpha: false});
  const bitmaps = [];
  for (let number = 0; number < 24; ++number) {
    const pixels = new Uint8ClampedArray(4 * WIDTH * HEIGHT);
    for (let i = 0; i < pixels.length; i += 4) {
      pixels[i] = (i >> 2) + number;
      pixels[i + 1] = (i >> 10) ^ number;
      pixels[i + 2] = i >> 14;
      pixels[i + 3] = 255;
    }
    bitmaps.push(await createImageBitmap(new ImageData(pixels, WIDTH, HEIGHT),
                                         {premultiplyAlpha: 'premultiply', colorSpaceConversion: 'none'}));
  }
  postMessage('shown');
  let shown = 0;
  const draw = () => {
    context.drawImage(bitmaps[shown++ % bitmaps.length], EDGE, EDGE);
    requestAnimationFrame(draw);
  };
  requestAnimationFrame(draw);
};
