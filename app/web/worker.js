// The worker's side of the messages between the program and the page (app/web/page_connection.h),
// put before the program's own start-up code by the build, after site/area.js.

// Input the page forwarded, in arrival order, each [kind, a, b, button, buttons, shift] as
// app/web/page_event.h lays them out; handled from vembaEventsTaken on.
Module.vembaEvents = [];
Module.vembaEventsTaken = 0;

// Where the page handed the worker its canvas, the worker draws Picture1 itself: the pictures
// are ImageBitmaps made once, and showing one is a drawImage here, with no message to the page.
// Without it (no OffscreenCanvas), the page draws, from the ImageBitmaps handed to it.
Module.vembaCanvas = null;

(() => {
  // A message to itself comes back after every message that reached the worker before it, and
  // at once: unlike a timer, it has no 4 ms clamp.
  const channel = new MessageChannel();
  let resume = null;
  channel.port1.onmessage = () => {
    const resumeProgram = resume;
    resume = null;
    resumeProgram();
  };
  Module.vembaTakeInMessages = () => new Promise(resolve => {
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
    putUp: () => new Promise(resolve => painter.nextFrame(resolve)).then(Module.vembaTakeInMessages),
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
      Module.vembaEvents.push(message.event);
    } else if (message.type === vembaMessages.CANVAS) {
      Module.vembaCanvas = message.canvas;
      painter.context = message.canvas.getContext('2d', {alpha: false});
      vembaArea.drawEmpty(painter.context);
      told();
    } else if (message.type === vembaMessages.PAGE_DRAWS) {
      told();
    } else if (message.type === vembaMessages.AREA_SHOWN && Module.vembaAreaShown) {
      const resumeProgram = Module.vembaAreaShown;
      Module.vembaAreaShown = null;
      resumeProgram();
    }
  });
})();
