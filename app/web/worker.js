// The worker's side of the messages between the program and the page (app/web/page_connection.h),
// put before the program's own start-up code by the build, after site/area.js.

// Input the page forwarded, in arrival order, each [kind, a, b, button, buttons, shift] as
// app/web/page_event.h lays them out; handled from vembaEventsTaken on.
Module.vembaEvents = [];
Module.vembaEventsTaken = 0;

// Where the page handed the worker its canvas, the worker draws Picture1 itself: the pictures
// are ImageBitmaps made once, and showing one is a drawImage here, with no message to the page.
// Without it (no OffscreenCanvas), the page draws, from copies of the pictures handed to it.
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
  // At most one picture a display frame: of several shown within one, the last, drawn at the
  // next display frame. A picture shown when none has been drawn for a display frame is drawn
  // at once, so that it is on the screen through the pause that follows, however long; the
  // worker's display frames are only seen between passes.
  const painter = Module.vembaPainter = {
    context: null,
    bitmaps: [],      // ImageBitmaps (or promises of them) by the program's picture number
    wanted: -1,       // the picture the program showed last
    drawn: -1,        // the picture on the canvas
    drawnAt: -Infinity,
    frameMs: 1000 / 60,  // one display frame, as the worker's display frames show it
    frameAsked: false,
    lastFrameAt: null,
    draw() {
      vembaArea.drawPicture(painter.context, painter.bitmaps[painter.wanted]);
      painter.drawn = painter.wanted;
      painter.drawnAt = performance.now();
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
      if (self.requestAnimationFrame) requestAnimationFrame(painter.onFrame);
      else setTimeout(() => painter.onFrame(performance.now()), painter.frameMs);
    },
    show(number) {
      painter.wanted = number;
      if (number === painter.drawn) return;
      if (performance.now() - painter.drawnAt >= painter.frameMs) painter.draw();
      painter.askForFrame();
    },
    // Called as the program lets its messages in: a picture left waiting for a display frame
    // that the count held off is drawn now.
    catchUp() {
      if (painter.wanted !== painter.drawn && performance.now() - painter.drawnAt >= painter.frameMs) painter.draw();
    },
  };

  // A fault of the WebAssembly machine, or a program that could not be loaded, is fatal as the
  // program's own faults are: the page shows the report. It may happen inside a promise, which
  // the page would not hear of.
  const reportFault = what => {
    const text = `Run-time error: ${what}`;
    console.error(`vemba-kidney: ${text}`);
    postMessage({type: 'fatal', text});
  };
  Module.onAbort = what => reportFault(what);
  self.addEventListener('unhandledrejection', event => reportFault(event.reason));

  self.addEventListener('message', event => {
    const message = event.data;
    if (message.type === 'input') {
      Module.vembaEvents.push(message.event);
    } else if (message.type === 'canvas') {
      Module.vembaCanvas = message.canvas;
      painter.context = message.canvas.getContext('2d', {alpha: false});
      vembaArea.drawEmpty(painter.context);
    } else if (message.type === 'area-shown' && Module.vembaAreaShown) {
      const resumeProgram = Module.vembaAreaShown;
      Module.vembaAreaShown = null;
      resumeProgram();
    }
  });
})();
