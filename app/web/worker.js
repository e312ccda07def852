// The worker's side of the messages between the program and the page: what the worker keeps,
// and all it does for the program (Module.vembaConnection, which app/web/page_connection.cpp
// calls, only handing over what lies in the program's memory). Put before the program's own
// start-up code by the build, after site/area.js: the page's first messages may come before the
// program has started.

// Where the page handed the worker its canvas, the worker draws Picture1 itself: the pictures
// are ImageBitmaps made once, and showing one is a drawImage here, with no message to the page.
// Without it (no OffscreenCanvas), the page draws, from the ImageBitmaps handed to it.
Module.vembaCanvas = null;

(() => {
  // Input the page forwarded, in arrival order, each an array of a PageEvent's fields
  // (vembaInput.EVENT_FIELDS); handled from eventsTaken on.
  let events = [];
  let eventsTaken = 0;

  // A message to itself comes back after every message that reached the worker before it, and
  // at once: unlike a timer, it has no 4 ms clamp.
  const channel = new MessageChannel();
  let resume = null;
  channel.port1.onmessage = () => {
    const resumeProgram = resume;
    resume = null;
    resumeProgram();
  };
  const takeInMessages = () => new Promise(resolve => {
    resume = resolve;
    channel.port2.postMessage(null);
  });

  // ---- Picture1 on the worker's canvas ----
  // What the worker draws reaches the screen only once its event loop has run: Chromium pushes
  // the canvas at the worker's next display frame (a message round trip alone often leaves it
  // behind), Firefox once the tasks queued by the drawing have run (it fires an animation frame
  // callback at once, before them). So a drawing is put up by waiting for a display frame of
  // the worker and then for a message round trip.
  //
  // At most one picture a display frame. A picture shown when none was drawn in the last display
  // frame is drawn at once; after a long pass it is also put up before its pause begins, so that
  // it is on the screen through all of that pause: the wait, at most a display frame, is small
  // beside the pass, where on a short pass it would slow the pace. A picture shown sooner is
  // drawn at the worker's next display frame, which comes while the program takes its messages
  // in at the end of a pause: at a pace faster than the display a pass stays cheap, with no wait
  // of its own, and every display frame shows the last picture shown by then.
  const LONG_PASS_FRAMES = 6;
  const painter = Module.vembaPainter = {
    context: null,
    bitmaps: [],      // ImageBitmaps (or promises of them) by the program's picture number
    undecoded: [],    // by picture number, why the browser could not decode it
    wanted: -1,       // the picture the program showed last
    drawn: -1,        // the picture on the canvas
    drawnAt: -Infinity,
    shownAt: -Infinity,
    frameMs: 1000 / 60,  // one display frame, as the worker's display frames show it
    frameAsked: false,
    lastFrameAt: null,
    draw() {
      vembaArea.drawPicture(painter.context, painter.bitmaps[painter.wanted]);
      painter.drawn = painter.wanted;
      painter.drawnAt = performance.now();
    },
    nextFrame(callback) {
      if (self.requestAnimationFrame) requestAnimationFrame(callback);
      else setTimeout(() => callback(performance.now()), painter.frameMs);
    },
    onFrame(now) {
      painter.frameAsked = false;
      if (painter.lastFrameAt !== null) {
        const interval = now - painter.lastFrameAt;
        // Frames in a row only: a gap while the program counted tells nothing of the display.
        if (interval > 4 && interval < 50) painter.frameMs = interval;
      }
      painter.lastFrameAt = now;
      if (painter.wanted !== painter.drawn) {
        painter.draw();
        painter.askForFrame();
      } else {
        painter.lastFrameAt = null;
      }
    },
    askForFrame() {
      if (painter.frameAsked) return;
      painter.frameAsked = true;
      painter.nextFrame(painter.onFrame);
    },
    // Returns true when the picture was drawn at once after a long pass and must be put up
    // (putUp) before the program goes on.
    show(number) {
      const now = performance.now();
      const pass = now - painter.shownAt;
      painter.shownAt = now;
      painter.wanted = number;
      if (number === painter.drawn) return false;
      if (now - painter.drawnAt >= painter.frameMs) {
        painter.draw();
        return pass >= LONG_PASS_FRAMES * painter.frameMs;
      }
      painter.askForFrame();
      return false;
    },
    putUp: () => new Promise(resolve => painter.nextFrame(resolve)).then(takeInMessages),
  };

  // A fault of the WebAssembly machine, or a program that could not be loaded, is fatal as the
  // program's own faults are: the page shows the report. It may happen inside a promise, which
  // the page would not hear of.
  const reportFault = what => {
    const text = vembaWindow.fatalReportText(String(what ?? ''));
    console.error(`vemba-kidney: ${text}`);
    postMessage({type: vembaMessages.FATAL, text});
  };
  Module.onAbort = what => reportFault(what);
  self.addEventListener('unhandledrejection', event => reportFault(event.reason));

  // ---- What the program asks of the worker ----
  let areaShown = null;  // resumes the program once the page has shown the area
  Module.vembaConnection = {
    // An ImageBitmap made once, of the part of the picture the area shows, is the picture from
    // then on: the worker keeps it where it draws the area, and hands it to the page where the
    // page draws (a bitmap moves to it without a copy). The browser's own image decoder makes it
    // from the picture's file (bytes in the program's memory, copied here), beside the program:
    // the pixels never take room in the program's memory.
    decodePicture(number, bytes) {
      const keep = painter.context !== null;
      const file = new Blob([bytes], {type: 'image/jpeg'});
      painter.bitmaps[number] =
          createImageBitmap(file, 0, 0, vembaArea.VISIBLE_WIDTH, vembaArea.VISIBLE_HEIGHT, vembaArea.BITMAP_OPTIONS)
              .then(
                  bitmap => {
                    if (keep) return painter.bitmaps[number] = bitmap;
                    postMessage({type: vembaMessages.PICTURE, number, bitmap}, [bitmap]);
                    return null;
                  },
                  error => {
                    painter.undecoded[number] = String((error && error.message) || error || 'no reason given');
                    return null;
                  });
    },
    // Once every picture is ready to draw, on whichever side draws: null, or the first picture the
    // browser could not decode, {number, reason}.
    waitForPictures: () => Promise.all(painter.bitmaps).then(() => {
      const number = painter.undecoded.findIndex(text => text !== undefined);
      return number < 0 ? null : {number, reason: painter.undecoded[number]};
    }),
    showAreaAndWait: () => new Promise(resolve => {
      areaShown = resolve;
      postMessage({type: vembaMessages.SHOW_AREA});
    }),
    // Returns true when the worker drew the picture at once, to be put up (putDrawingUp) before
    // the program goes on.
    showPicture(number) {
      if (painter.context) return painter.show(number);
      postMessage({type: vembaMessages.SHOW, number});
      return false;
    },
    putDrawingUp: () => painter.putUp(),
    takeInMessages,
    tellManualMode(on) {
      postMessage({type: vembaMessages.MANUAL_MODE, on});
    },
    pendingEvents: () => events.length - eventsTaken,
    nextEvent() {
      const event = events[eventsTaken++];
      // The queue is emptied whole once all of it has been handled, so it never grows for long.
      if (eventsTaken === events.length) {
        events = [];
        eventsTaken = 0;
      }
      return event;
    },
    // Never goes on: the page ends the worker, and no more of the program runs meanwhile.
    end() {
      postMessage({type: vembaMessages.ENDED});
      return new Promise(() => {});
    },
    reportFatalError(text) {
      console.error('vemba-kidney: ' + text);
      postMessage({type: vembaMessages.FATAL, text});
    },
  };

  // The page starts this worker before its own script has run, and says who draws only then:
  // the program waits for that, so that no picture is made for the wrong side.
  let toldWhoDraws = false;
  let waitingToBeTold = false;
  // Added to what other scripts before this one may ask to run first (the testing build's count time).
  Module.preRun = (Module.preRun || []).concat([() => {
    if (toldWhoDraws) return;
    waitingToBeTold = true;
    addRunDependency('who draws');
  }]);
  const told = () => {
    toldWhoDraws = true;
    if (!waitingToBeTold) return;
    waitingToBeTold = false;
    removeRunDependency('who draws');
  };

  self.addEventListener('message', event => {
    const message = event.data;
    if (message.type === vembaMessages.INPUT) {
      events.push(message.event);
    } else if (message.type === vembaMessages.CANVAS) {
      Module.vembaCanvas = message.canvas;
      painter.context = message.canvas.getContext('2d', {alpha: false});
      vembaArea.drawEmpty(painter.context);
      told();
    } else if (message.type === vembaMessages.PAGE_DRAWS) {
      told();
    } else if (message.type === vembaMessages.AREA_SHOWN && areaShown) {
      const resumeProgram = areaShown;
      areaShown = null;
      resumeProgram();
    }
  });
})();
