// The testing program reads the time of one count from VEMBA_TEST_COUNT_NANOSECONDS, as the
// desktop's does; in a worker it comes from the page's address, handed on by testing.js.
Module.preRun = (Module.preRun || []).concat([() => {
  const nanoseconds = new URLSearchParams(self.location.search).get('count_ns');
  if (nanoseconds) ENV.VEMBA_TEST_COUNT_NANOSECONDS = nanoseconds;
}]);
