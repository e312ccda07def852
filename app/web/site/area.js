// Picture1 as it is drawn on its canvas, by whichever side draws it: the worker where the page
// can hand it the canvas (OffscreenCanvas), the page itself elsewhere. Loaded by the page before
// page.js and put before the program's own code in the worker by the build, after constants.js.
'use strict';

self.vembaArea = (() => {
  // On screen, a sunken edge around an interior whose top-left pixel shows the picture's,
  // unscaled. The area's bottom edge lies below the window; only the top, left and right edges
  // are seen. (Named one by one: the program's build drops a destructuring declaration from the
  // scripts it puts before its own code.)
  const WIDTH = vembaWindow.AREA_WIDTH;
  const HEIGHT = vembaWindow.AREA_HEIGHT;
  const EDGE = vembaWindow.EDGE;
  const OUTER_SHADOW = vembaWindow.EDGE_OUTER_SHADOW;
  const INNER_SHADOW = vembaWindow.EDGE_INNER_SHADOW;
  const OUTER_HIGHLIGHT = vembaWindow.EDGE_OUTER_HIGHLIGHT;
  const INNER_HIGHLIGHT = vembaWindow.EDGE_INNER_HIGHLIGHT;
  const CONTROL_BACKGROUND = vembaWindow.CONTROL_BACKGROUND;
  const VISIBLE_WIDTH = WIDTH - 2 * EDGE;
  const VISIBLE_HEIGHT = HEIGHT - EDGE;

  return {
    WIDTH, HEIGHT, EDGE,

    // The edge around an interior of the control background: the area before any picture.
    drawEmpty(context) {
      context.imageSmoothingEnabled = false;
      const line = (colour, x, y, width, height) => {
        context.fillStyle = colour;
        context.fillRect(x, y, width, height);
      };
      // The shadow lines above and left first, then the highlight lines right over them, so the
      // highlight owns the top-right corner; the bottom lines are below the window.
      line(OUTER_SHADOW, 0, 0, WIDTH, 1);
      line(OUTER_SHADOW, 0, 0, 1, HEIGHT);
      line(INNER_SHADOW, 1, 1, WIDTH - 2, 1);
      line(INNER_SHADOW, 1, 1, 1, HEIGHT);
      line(OUTER_HIGHLIGHT, WIDTH - 1, 0, 1, HEIGHT);
      line(INNER_HIGHLIGHT, WIDTH - 2, 1, 1, HEIGHT);
      line(CONTROL_BACKGROUND, EDGE, EDGE, VISIBLE_WIDTH, VISIBLE_HEIGHT);
    },

    // A picture's visible part over the interior: every frame covers it whole. The bitmap may
    // hold the whole picture or only that part.
    drawPicture(context, bitmap) {
      context.drawImage(bitmap, 0, 0, VISIBLE_WIDTH, VISIBLE_HEIGHT, EDGE, EDGE, VISIBLE_WIDTH, VISIBLE_HEIGHT);
    },

    // The part of a picture that the area ever shows: its bitmap holds only that part, 4 MB
    // less for the 24 pictures than whole ones.
    VISIBLE_WIDTH, VISIBLE_HEIGHT,

    // How a picture becomes something to draw: exactly its pixels, no colour management. Every
    // pixel is opaque, so premultiplying changes none of them, and a bitmap kept premultiplied,
    // as a canvas keeps its own pixels, is drawn by a plain copy: an unpremultiplied one would
    // be converted at every drawImage, which made each picture shown cost milliseconds.
    BITMAP_OPTIONS: {premultiplyAlpha: 'premultiply', colorSpaceConversion: 'none'},
  };
})();
