// The page is the program's window. The program itself (vemba-kidney.js and .wasm) runs in a
// worker, so that its busy pauses never hold up the page: the page keeps painting and
// answering while a pause counts. Where the browser offers OffscreenCanvas, the page hands
// Picture1's canvas to the worker, which draws on it; elsewhere the page holds the 24 pictures,
// bitmaps the program made and handed over once, and draws the one the program names. It
// forwards its input to the program as it happens, in picture-area terms.
'use strict';

(() => {
  const {WIDTH: AREA_WIDTH, HEIGHT: AREA_HEIGHT, EDGE} = vembaArea;
  // The page's margin around the window, as page.css has it: room for the area's focus ring.
  const {FRAME_WIDTH} = vembaWindow;

  // The kinds of the events forwarded to the program (app/web/page_event.h).
  const {CHARACTER, MOVE, PRESS, RELEASE, SECOND_PRESS, LET_GO} = vembaInput;

  // Where the browser can hand a canvas to a worker, the program's worker draws Picture1 itself:
  // the page's thread then takes no pixels and no message per pass. WebKit (Safari's engine)
  // has the call, but WebKitGTK 2.50 showed only the first thing its worker drew on the canvas
  // and never a picture after it, so there the page draws, as it does without the call.
  const WORKER_DRAWS = typeof HTMLCanvasElement.prototype.transferControlToOffscreen === 'function' &&
                       navigator.vendor !== 'Apple Computer, Inc.';

  const frame = document.getElementById('frame');
  const area = document.getElementById('Picture1');
  const notice = document.getElementById('notice');
  const noticeText = document.getElementById('notice-text');
  const startAgain = document.getElementById('start-again');
  const report = document.getElementById('report');
  const reportText = document.getElementById('report-text');
  const commandBar = document.getElementById('commands');
  const manualMode = document.getElementById('manual-mode');

  let program = null;       // the worker, while the program runs
  // Where the page draws: its context, and the pictures handed to it.
  let context = null;
  let pictures = [];        // ImageBitmaps by the program's picture number
  let wanted = -1;          // the picture the program showed last
  let drawn = -1;           // the picture on the canvas
  let paintAsked = false;

  // Once per display frame at most: of several pictures shown between two frames, the last.
  function paint() {
    paintAsked = false;
    if (wanted === drawn || !pictures[wanted]) return;
    vembaArea.drawPicture(context, pictures[wanted]);
    drawn = wanted;
  }

  function askForPaint() {
    if (paintAsked) return;
    paintAsked = true;
    requestAnimationFrame(paint);
  }

  // On a viewport too small for it the area is scaled down to fit, as a whole; pointer
  // positions are mapped back to the picture's pixels (interiorPixel).
  // The caption wraps on a narrow viewport, so its height is taken once its width is set; the
  // window's frame (room for the focus ring) and the touch screen's bar take their room too.
  function fitToViewport() {
    const caption = document.getElementById('caption');
    const windowFrame = 2 * FRAME_WIDTH;
    const widthScale = Math.min(1, (window.innerWidth - windowFrame) / AREA_WIDTH);
    caption.style.width = `${AREA_WIDTH * widthScale}px`;
    const taken = caption.offsetHeight + commandBar.offsetHeight + windowFrame;
    const scale = Math.max(0.1, Math.min(widthScale, (window.innerHeight - taken) / AREA_HEIGHT));
    frame.style.width = `${AREA_WIDTH * scale}px`;
    frame.style.height = `${AREA_HEIGHT * scale}px`;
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

  // An event forwarded to the program, its fields named: the page lays them out in the program's
  // order, a field not named 0.
  function forward(fields) {
    if (!program) return;
    const event = vembaInput.EVENT_FIELDS.map(name => fields[name] ?? 0);
    program.postMessage({type: vembaMessages.INPUT, event});
  }

  // A fatal fault: the program's own report, or a fault of the worker that ran it (a program
  // that could not be loaded, or that the WebAssembly machine stopped).
  function reportFatalError(text) {
    stopProgram();
    commandBar.hidden = true;
    console.error(`vemba-kidney: ${text}`);
    notice.hidden = true;
    reportText.textContent = text;
    report.hidden = false;
    document.getElementById('report-start-again').focus();
  }

  // Once loaded, the page works offline, and can be installed as an app. A service worker is
  // only allowed on https or this machine's own addresses; elsewhere the page goes without. It
  // is registered once the area is shown: its install downloads every file of the site again,
  // which would otherwise compete with the program's own start-up.
  function keepOfflineCopy() {
    if (!('serviceWorker' in navigator) || !window.isSecureContext) return;
    navigator.serviceWorker.register('sw.js').catch(error => console.warn(`vemba-kidney: no offline copy: ${error}`));
  }

  function onProgramMessage(event) {
    const message = event.data;
    switch (message.type) {
      case vembaMessages.PICTURE:
        pictures[message.number] = message.bitmap;
        break;
      case vembaMessages.SHOW_AREA:
        // Every picture has come before this, ready to draw.
        notice.hidden = true;
        frame.classList.remove('hidden');
        commandBar.hidden = false;
        fitToViewport();
        area.focus({preventScroll: true});
        program.postMessage({type: vembaMessages.AREA_SHOWN});
        keepOfflineCopy();
        break;
      case vembaMessages.SHOW:
        wanted = message.number;
        askForPaint();
        break;
      case vembaMessages.ENDED:
        // The program has stopped for good; ending its worker frees the processor and memory.
        stopProgram();
        commandBar.hidden = true;
        showNotice('The illustration has ended.', true);
        break;
      case vembaMessages.FATAL:
        reportFatalError(message.text);
        break;
      case vembaMessages.MANUAL_MODE:
        manualMode.textContent = message.on ? 'By hand: on' : 'By hand: off';
        manualMode.classList.toggle('on', Boolean(message.on));
        break;
    }
  }

  function onProgramError(event) {
    event.preventDefault();
    reportFatalError(vembaWindow.fatalReportText(event.message || 'the program could not be loaded'));
  }

  // Once a load: the area's canvas can be handed to a worker only once. The worker was started
  // by the page's first script (index.html); what it said before this is handled now, in order.
  function startProgram() {
    showNotice('Loading the illustration\u2026', false);
    const started = self.vembaStartedProgram;
    self.vembaStartedProgram = null;
    if (started.error) {
      reportFatalError(vembaWindow.fatalReportText(`cannot start the program: ${started.error.message}`));
      return;
    }
    program = started.worker;
    if (WORKER_DRAWS) {
      const canvas = area.transferControlToOffscreen();
      program.postMessage({type: vembaMessages.CANVAS, canvas}, [canvas]);
    } else {
      context = area.getContext('2d', {alpha: false});
      vembaArea.drawEmpty(context);
      program.postMessage({type: vembaMessages.PAGE_DRAWS});
    }
    program.onmessage = onProgramMessage;
    program.onerror = onProgramError;
    for (const event of started.early) {
      if (!program) break;
      if (event.type === 'error') onProgramError(event);
      else onProgramMessage(event);
    }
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

  // The handler's shift mask. The page's buttons mask already is the handler's.
  const shiftMask = event => (event.shiftKey ? vembaInput.SHIFT : 0) | (event.ctrlKey ? vembaInput.CTRL : 0) |
                             (event.altKey ? vembaInput.ALT : 0);
  // A pointer event forwarded: where it happened, and what was held.
  const forwardPointer = (kind, event, button) => {
    const [c, r] = interiorPixel(event);
    forward({kind, a: c, b: r, button, buttons: event.buttons, shift: shiftMask(event)});
  };

  // Characters arrive as typed, repeats included, through keypress. Keys that type a control
  // character reach the page only as key-downs (Escape's never fires a keypress); those are
  // forwarded from there, and Enter, which fires both, from its keypress only.
  //
  // The page takes from the browser only what the illustration uses, and the keys whose own
  // action would disturb it: the space bar scrolls, '/' opens Firefox's quick find, Backspace
  // once went back a page. Everything else keeps its default: Tab and Shift+Tab move the focus
  // on, F5 reloads, F11 goes full screen, and combinations with Ctrl, Alt or Meta are the
  // browser's.
  const CONTROL_KEYS = vembaInput.KEY_DOWN_CHARACTERS;
  const TAKEN_CHARACTERS = new Set(vembaInput.KEY_CHARACTERS);
  const withShortcutKey = event => event.ctrlKey || event.altKey || event.metaKey;
  // Keys reach the program while the area has the focus, or nothing has (the page itself); a
  // button that has it takes its own keys.
  const keysAreTheProgram = () => program && (document.activeElement === area || document.activeElement === document.body);
  window.addEventListener('keydown', event => {
    if (!keysAreTheProgram() || withShortcutKey(event)) return;
    const code = CONTROL_KEYS[event.key];
    if (code === undefined) return;
    forward({kind: CHARACTER, a: code});
    event.preventDefault();
  });
  window.addEventListener('keypress', event => {
    if (!keysAreTheProgram() || withShortcutKey(event)) return;
    if (event.charCode <= 0 || event.charCode > vembaInput.MAX_CHARACTER) return;
    forward({kind: CHARACTER, a: event.charCode});
    if (TAKEN_CHARACTERS.has(event.charCode)) event.preventDefault();
  });

  // Mouse, pen and touch alike, through pointer events. The area holds the pointer from a
  // press until its release, so a drag that leaves it, even the page, is followed.
  //
  // A finger is not as steady as a mouse: one that moved further than a tap's slop from where it
  // touched before lifting has dragged, and its lift is no click. The program hears of it as a
  // pointer taken away; a tap, a pen and the mouse keep the desktop's rule.
  const TAP_SLOP = 10;  // CSS pixels
  const touches = new Map();  // pointerId -> {x, y, dragged}
  area.addEventListener('pointerdown', event => {
    area.setPointerCapture(event.pointerId);
    if (event.pointerType === 'touch') touches.set(event.pointerId, {x: event.clientX, y: event.clientY, dragged: false});
    forwardPointer(PRESS, event, event.button);
  });
  area.addEventListener('pointermove', event => {
    const touch = touches.get(event.pointerId);
    if (touch && Math.hypot(event.clientX - touch.x, event.clientY - touch.y) > TAP_SLOP) touch.dragged = true;
    // A second button pressed or released while another is held comes as a move.
    if (event.button >= 0) {
      const pressed = (event.buttons & vembaInput.BUTTON_BITS[event.button]) !== 0;
      forwardPointer(pressed ? PRESS : RELEASE, event, event.button);
    }
    forwardPointer(MOVE, event, 0);
  });
  area.addEventListener('pointerup', event => {
    const touch = touches.get(event.pointerId);
    touches.delete(event.pointerId);
    if (touch?.dragged) {
      forward({kind: LET_GO});
      return;
    }
    forwardPointer(RELEASE, event, event.button);
  });
  area.addEventListener('pointercancel', event => {
    touches.delete(event.pointerId);
    forward({kind: LET_GO});
  });

  // The browser's own double-click: its click count on the press says that this is the second
  // press of one (for a double tap too), as its own dblclick event will after the release.
  let secondPressSent = false;
  area.addEventListener('mousedown', event => {
    if (event.button === 0 && event.detail === 2) {
      forwardPointer(SECOND_PRESS, event, 0);
      secondPressSent = true;
    } else {
      secondPressSent = false;
    }
  });
  area.addEventListener('dblclick', event => {
    // A double tap may come without the press that counts two.
    if (secondPressSent) return;
    const [c, r] = interiorPixel(event);
    forward({kind: SECOND_PRESS, a: c, b: r, shift: shiftMask(event)});
  });
  area.addEventListener('contextmenu', event => event.preventDefault());
  // The focus goes back to the area on a click anywhere in the page.
  document.addEventListener('pointerdown', event => {
    if (program && event.target !== area) area.focus({preventScroll: true});
  });

  // The touch screen's bar: each button types its key's character, exactly as the key does.
  commandBar.addEventListener('click', event => {
    const button = event.target.closest('button[data-character]');
    if (button && program) forward({kind: CHARACTER, a: Number(button.dataset.character)});
  });

  // Starting again loads the page again, whole: the site may have been put up anew since this
  // page was loaded, and its files must never meet this page's.
  const loadAgain = () => window.location.reload();
  startAgain.addEventListener('click', loadAgain);
  document.getElementById('report-start-again').addEventListener('click', loadAgain);
  window.addEventListener('resize', fitToViewport);

  fitToViewport();
  startProgram();
})();
