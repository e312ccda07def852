// The page is the program's window. The program itself (vemba-kidney.js and .wasm) runs in a
// worker, so that its busy pauses never hold up the page: the page keeps painting and
// answering while a pause counts. The page holds the 24 pictures, decoded by the program and
// handed over once, and draws the one the program names; it forwards its input to the program
// as it happens, in picture-area terms.
'use strict';

(() => {
  // Picture1: 1018 x 736 on screen, a 2 px sunken edge around an interior whose top-left pixel
  // shows the picture's, unscaled; the interior's visible part is 1014 x 734.
  const AREA_WIDTH = 1018;
  const AREA_HEIGHT = 736;
  const EDGE = 2;
  const VISIBLE_WIDTH = AREA_WIDTH - 2 * EDGE;
  const VISIBLE_HEIGHT = AREA_HEIGHT - EDGE;
  // The area is 768 high and its bottom edge lies below the window; only the top, left and
  // right edges are seen. The classic desktop's colours.
  const OUTER_SHADOW = 'rgb(160,160,160)';
  const INNER_SHADOW = 'rgb(105,105,105)';
  const OUTER_HIGHLIGHT = 'rgb(255,255,255)';
  const INNER_HIGHLIGHT = 'rgb(227,227,227)';
  const CONTROL_BACKGROUND = 'rgb(240,240,240)';

  // The kinds of the events forwarded to the program (app/web/page_event.h).
  const CHARACTER = 1, MOVE = 2, PRESS = 3, RELEASE = 4, SECOND_PRESS = 5, LET_GO = 6;

  const frame = document.getElementById('frame');
  const area = document.getElementById('Picture1');
  const notice = document.getElementById('notice');
  const noticeText = document.getElementById('notice-text');
  const startAgain = document.getElementById('start-again');
  const report = document.getElementById('report');
  const reportText = document.getElementById('report-text');
  const context = area.getContext('2d', {alpha: false});

  let program = null;       // the worker, while the program runs
  let pictures = [];        // ImageBitmaps by the program's picture number
  let wanted = -1;          // the picture the program showed last
  let drawn = -1;           // the picture on the canvas
  let paintAsked = false;

  function drawEdge() {
    context.imageSmoothingEnabled = false;
    const line = (colour, x, y, width, height) => {
      context.fillStyle = colour;
      context.fillRect(x, y, width, height);
    };
    // The shadow lines above and left first, then the highlight lines right over them, so the
    // highlight owns the top-right corner; the bottom lines are below the window.
    line(OUTER_SHADOW, 0, 0, AREA_WIDTH, 1);
    line(OUTER_SHADOW, 0, 0, 1, AREA_HEIGHT);
    line(INNER_SHADOW, 1, 1, AREA_WIDTH - 2, 1);
    line(INNER_SHADOW, 1, 1, 1, AREA_HEIGHT);
    line(OUTER_HIGHLIGHT, AREA_WIDTH - 1, 0, 1, AREA_HEIGHT);
    line(INNER_HIGHLIGHT, AREA_WIDTH - 2, 1, 1, AREA_HEIGHT);
    line(CONTROL_BACKGROUND, EDGE, EDGE, VISIBLE_WIDTH, VISIBLE_HEIGHT);
  }

  // Once per display frame at most: of several pictures shown between two frames, the last.
  function paint() {
    paintAsked = false;
    if (wanted === drawn || !pictures[wanted]) return;
    context.drawImage(pictures[wanted], 0, 0, VISIBLE_WIDTH, VISIBLE_HEIGHT, EDGE, EDGE, VISIBLE_WIDTH, VISIBLE_HEIGHT);
    drawn = wanted;
  }

  function askForPaint() {
    if (paintAsked) return;
    paintAsked = true;
    requestAnimationFrame(paint);
  }

  // On a viewport too small for it the area is scaled down to fit, as a whole; pointer
  // positions are mapped back to the picture's pixels (interiorPixel).
  function fitToViewport() {
    const captionHeight = document.getElementById('caption').offsetHeight;
    const scale = Math.min(1, window.innerWidth / AREA_WIDTH, (window.innerHeight - captionHeight) / AREA_HEIGHT);
    frame.style.width = `${AREA_WIDTH * scale}px`;
    frame.style.height = `${AREA_HEIGHT * scale}px`;
    document.getElementById('caption').style.width = `${AREA_WIDTH * scale}px`;
    // Pixel for pixel the picture stays crisp; a scaled-down one is smoothed.
    area.style.imageRendering = scale * window.devicePixelRatio >= 1 ? 'pixelated' : 'auto';
  }

  function showNotice(text, canStartAgain) {
    noticeText.textContent = text;
    startAgain.hidden = !canStartAgain;
    notice.hidden = false;
    if (canStartAgain) startAgain.focus();
  }

  function stopProgram() {
    if (program) program.terminate();
    program = null;
  }

  function forward(event) {
    if (program) program.postMessage({type: 'input', event});
  }

  // A fatal fault: the program's own report, or a fault of the worker that ran it (a program
  // that could not be loaded, or that the WebAssembly machine stopped).
  function reportFatalError(text) {
    stopProgram();
    console.error(`vemba-kidney: ${text}`);
    notice.hidden = true;
    reportText.textContent = text;
    report.hidden = false;
    document.getElementById('report-start-again').focus();
  }

  function onProgramMessage(event) {
    const message = event.data;
    switch (message.type) {
      case 'picture': {
        const pixels = new ImageData(new Uint8ClampedArray(message.pixels), message.width, message.height);
        const number = message.number;
        pictures[number] = createImageBitmap(pixels, {premultiplyAlpha: 'none', colorSpaceConversion: 'none'})
          .then(bitmap => { pictures[number] = bitmap; return bitmap; });
        break;
      }
      case 'show-area':
        // Every picture ready to draw first, so that the first one shown appears at once.
        Promise.all(pictures).then(() => {
          if (!program) return;
          notice.hidden = true;
          frame.classList.remove('hidden');
          area.focus({preventScroll: true});
          program.postMessage({type: 'area-shown'});
        }, error => reportFatalError(`Run-time error: cannot hold the pictures: ${error}`));
        break;
      case 'show':
        wanted = message.number;
        askForPaint();
        break;
      case 'ended':
        // The program has stopped for good; ending its worker frees the processor and memory.
        stopProgram();
        showNotice('The illustration has ended.', true);
        break;
      case 'fatal':
        reportFatalError(message.text);
        break;
    }
  }

  function startProgram() {
    stopProgram();
    pictures = [];
    wanted = -1;
    drawn = -1;
    report.hidden = true;
    frame.classList.add('hidden');
    drawEdge();
    showNotice('Loading the illustration\u2026', false);
    try {
      program = new Worker('vemba-kidney.js');
    } catch (error) {
      reportFatalError(`Run-time error: cannot start the program: ${error.message}`);
      return;
    }
    program.onmessage = onProgramMessage;
    program.onerror = event => {
      event.preventDefault();
      reportFatalError(`Run-time error: ${event.message || 'the program could not be loaded'}`);
    };
  }

  // ---- Input, decoded into the program's terms; the rules for it live in the program ----

  // The interior pixel under a pointer, from the interior's top-left, also outside the area:
  // the canvas may be scaled down, so the position is mapped back to the picture's pixels.
  function interiorPixel(event) {
    const box = area.getBoundingClientRect();
    const x = Math.floor((event.clientX - box.left) * AREA_WIDTH / box.width);
    const y = Math.floor((event.clientY - box.top) * AREA_HEIGHT / box.height);
    return [x - EDGE, y - EDGE];
  }

  // The handler's shift mask: shift 1, ctrl 2, alt 4. The page's buttons mask already is the
  // handler's: left 1, right 2, middle 4.
  const shiftMask = event => (event.shiftKey ? 1 : 0) | (event.ctrlKey ? 2 : 0) | (event.altKey ? 4 : 0);

  // Characters arrive as typed, repeats included, through keypress. Keys that type a control
  // character reach the page only as key-downs (Escape's never fires a keypress); those are
  // forwarded from there, and Enter, which fires both, from its keypress only.
  const CONTROL_KEYS = {Escape: 27, Backspace: 8, Tab: 9};
  window.addEventListener('keydown', event => {
    if (!program) return;
    const code = CONTROL_KEYS[event.key];
    if (code !== undefined && !event.ctrlKey && !event.altKey && !event.metaKey) forward([CHARACTER, code, 0, 0, 0, 0]);
    // The keys are the illustration's: a named key (Tab, F5, an arrow) does not also move the
    // focus, reload or scroll the page. A key that types a character keeps its default, or
    // there would be no keypress.
    if (event.key.length > 1 && event.key !== 'Enter' && !event.ctrlKey && !event.altKey && !event.metaKey) {
      event.preventDefault();
    }
  });
  window.addEventListener('keypress', event => {
    if (program && event.charCode > 0 && event.charCode <= 255) forward([CHARACTER, event.charCode, 0, 0, 0, 0]);
  });

  // Mouse, pen and touch alike, through pointer events. The area holds the pointer from a
  // press until its release, so a drag that leaves it, even the page, is followed.
  area.addEventListener('pointerdown', event => {
    area.setPointerCapture(event.pointerId);
    const [c, r] = interiorPixel(event);
    forward([PRESS, c, r, event.button, event.buttons, shiftMask(event)]);
  });
  area.addEventListener('pointermove', event => {
    const [c, r] = interiorPixel(event);
    // A second button pressed or released while another is held comes as a move.
    if (event.button >= 0) {
      const pressed = (event.buttons & [1, 4, 2][event.button]) !== 0;
      forward([pressed ? PRESS : RELEASE, c, r, event.button, event.buttons, shiftMask(event)]);
    }
    forward([MOVE, c, r, 0, event.buttons, shiftMask(event)]);
  });
  area.addEventListener('pointerup', event => {
    const [c, r] = interiorPixel(event);
    forward([RELEASE, c, r, event.button, event.buttons, shiftMask(event)]);
  });
  area.addEventListener('pointercancel', () => forward([LET_GO, 0, 0, 0, 0, 0]));

  // The browser's own double-click: its click count on the press says that this is the second
  // press of one (for a double tap too), as its own dblclick event will after the release.
  let secondPressSent = false;
  area.addEventListener('mousedown', event => {
    if (event.button === 0 && event.detail === 2) {
      const [c, r] = interiorPixel(event);
      forward([SECOND_PRESS, c, r, 0, event.buttons, shiftMask(event)]);
      secondPressSent = true;
    } else {
      secondPressSent = false;
    }
  });
  area.addEventListener('dblclick', event => {
    // A double tap may come without the press that counts two.
    if (secondPressSent) return;
    const [c, r] = interiorPixel(event);
    forward([SECOND_PRESS, c, r, 0, 0, shiftMask(event)]);
  });
  area.addEventListener('contextmenu', event => event.preventDefault());
  // The focus goes back to the area on a click anywhere in the page.
  document.addEventListener('pointerdown', event => {
    if (program && event.target !== area) area.focus({preventScroll: true});
  });

  startAgain.addEventListener('click', startProgram);
  document.getElementById('report-start-again').addEventListener('click', startProgram);
  window.addEventListener('resize', fitToViewport);

  fitToViewport();
  startProgram();

  // Once loaded, the page works offline, and can be installed as an app. A service worker is
  // only allowed on https or this machine's own addresses; elsewhere the page goes without.
  if ('serviceWorker' in navigator && window.isSecureContext) {
    navigator.serviceWorker.register('sw.js').catch(error => console.warn(`vemba-kidney: no offline copy: ${error}`));
  }
})();
