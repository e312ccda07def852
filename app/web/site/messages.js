// Every message between the page and the program's worker: its type, its fields and what it
// means, listed once. The worker (which has this file before its own code), the page (which
// loads it before page.js) and the testing build's seam name the types only from here.
'use strict';

self.vembaMessages = Object.freeze({
  // ---- From the program's worker to the page ----
  // {number, bitmap}: a picture made at start, before the area shows, transferred; where the
  // page draws, it keeps it under the program's number for it.
  PICTURE: 'picture',
  // {}: the start-up is done and the first picture is about to show: the page shows the area,
  // then answers AREA_SHOWN.
  SHOW_AREA: 'show-area',
  // {number}: the program shows that picture now (only where the page draws).
  SHOW: 'show',
  // {on}: manual mode switched on or off, for the touch bar's line that says so.
  MANUAL_MODE: 'manual-mode',
  // {}: the program ended well (Escape, a double-click or the quit button).
  ENDED: 'ended',
  // {text}: the program ends with this fatal report, which the page shows.
  FATAL: 'fatal',

  // ---- From the page to the program's worker ----
  // {event}: one input event, as app/web/page_event.h lays it out.
  INPUT: 'input',
  // {canvas}: Picture1's canvas, handed over once, where the worker draws.
  CANVAS: 'canvas',
  // {}: instead of CANVAS, where the page draws. The program makes no picture before one of the
  // two has come.
  PAGE_DRAWS: 'page-draws',
  // {}: the area is on screen, so the program's first pass may begin.
  AREA_SHOWN: 'area-shown',

  // ---- The testing build's seam only ----
  // {l, memory}: from the worker: frame l was shown, with the program's memory in bytes; it
  // waits for GO.
  FRAME_SHOWN: 'frame-shown',
  // {free}: to the worker: go on from the frame shown; with free, never wait or report again.
  GO: 'go',
  // {number}: to the worker: hand the test a copy of that picture as the worker holds it.
  PICTURE_ASKED: 'picture?',
  // {number, bitmap}: from the worker: the copy asked for.
  PICTURE_COPY: 'picture!',
});
