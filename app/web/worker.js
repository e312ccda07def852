// The worker's side of the messages between the program and the page (app/web/page_connection.h),
// put before the program's own start-up code by the build.

// Input the page forwarded, in arrival order, each [kind, a, b, button, buttons, shift] as
// app/web/page_event.h lays them out; handled from vembaEventsTaken on.
Module.vembaEvents = [];
Module.vembaEventsTaken = 0;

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
    } else if (message.type === 'area-shown' && Module.vembaAreaShown) {
      const resumeProgram = Module.vembaAreaShown;
      Module.vembaAreaShown = null;
      resumeProgram();
    }
  });
})();
