// The page's side of the tests' seam, loaded before page.js in the testing site only. It tells
// the test (through window.vembaTell, which the launcher provides) what the page shows: a frame
// once it is painted, the end, a fatal report; and it passes the test's word to go on to the
// program. It reaches the page only from outside, through the worker the page starts.
'use strict';

(() => {
  // Each line also stays in vembaTesting.told, for a driver that can only ask the page (WebDriver).
  const tell = line => {
    window.vembaTesting.told.push(line);
    if (window.vembaTell) window.vembaTell(line);
    else console.log(`vemba-testing: ${line}`);
  };
  // The page draws a frame at its next display frame; one display frame later it is painted.
  const afterPaint = () => new Promise(resolve => requestAnimationFrame(() => requestAnimationFrame(resolve)));
  const reportText = () => document.getElementById('report-text').textContent;

  const testing = window.vembaTesting = {
    worker: null,
    told: [],
    // Every message of the program's worker, by type, as counted so far.
    messages: {},
    // Display frames the page has produced: they go on while the program counts a pause.
    displayFrames: 0,
    // The input events the page forwarded to the program, as it forwarded them.
    forwarded: [],
    // The pictures the program handed to the page, by number, as it handed them.
    handed: [],
    // The program's memory (its WebAssembly memory, in bytes) when it last showed a frame.
    programMemory: 0,
    go() { testing.worker.postMessage({type: vembaMessages.GO}); },
    // The program runs on freely from now on: it never waits at a frame or reports one again.
    free() { testing.worker.postMessage({type: vembaMessages.GO, free: true}); },
    // The picture under a number, as the side that draws it holds it.
    picture(number) {
      if (testing.handed[number]) return createImageBitmap(testing.handed[number].bitmap);
      return new Promise(resolve => {
        const onPicture = event => {
          if (event.data.type !== vembaMessages.PICTURE_COPY || event.data.number !== number) return;
          testing.worker.removeEventListener('message', onPicture);
          resolve(event.data.bitmap);
        };
        testing.worker.addEventListener('message', onPicture);
        testing.worker.postMessage({type: vembaMessages.PICTURE_ASKED, number});
      });
    },
  };
  const countDisplayFrames = () => {
    testing.displayFrames += 1;
    requestAnimationFrame(countDisplayFrames);
  };
  requestAnimationFrame(countDisplayFrames);

  const PageWorker = window.Worker;
  window.Worker = class extends PageWorker {
    constructor(url, options) {
      // The count time the test asked for, in the page's address, goes on to the program.
      super(url + window.location.search, options);
      testing.worker = this;
      testing.forwarded = [];
      testing.handed = [];
      this.addEventListener('message', event => {
        const message = event.data;
        testing.messages[message.type] = (testing.messages[message.type] ?? 0) + 1;
        if (message.type === vembaMessages.PICTURE) testing.handed[message.number] = message;
        if (message.type === vembaMessages.FRAME_SHOWN) {
          testing.programMemory = message.memory;
          afterPaint().then(() => tell(`shown ${message.l}`));
        }
        if (message.type === vembaMessages.ENDED) afterPaint().then(() => tell('ended'));
        if (message.type === vembaMessages.FATAL) afterPaint().then(() => tell(`fatal ${reportText()}`));
      });
      this.addEventListener('error', () => afterPaint().then(() => tell(`fatal ${reportText()}`)));
    }

    postMessage(message, transfer) {
      if (message.type === vembaMessages.INPUT) testing.forwarded.push(message.event);
      super.postMessage(message, transfer);
    }
  };
})();
