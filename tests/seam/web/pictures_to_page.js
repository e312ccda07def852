// The testing program hands the page, when asked, the ImageBitmap it draws a picture from
// (where the worker draws, the page holds no pictures of its own to compare the screen with).
self.addEventListener('message', event => {
  if (event.data.type !== vembaMessages.PICTURE_ASKED) return;
  Promise.resolve(Module.vembaPainter.bitmaps[event.data.number])
    .then(bitmap => createImageBitmap(bitmap))
    .then(copy => postMessage({type: vembaMessages.PICTURE_COPY, number: event.data.number, bitmap: copy}, [copy]));
});
