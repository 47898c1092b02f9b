// The headless runner under node reads its settings (BA_CONTENT_DIR, SDL's drivers) from the
// process environment, as the native executable does.
Module['preRun'] = [function () { Object.assign(ENV, process.env); }];
