// Preloaded into the debug preset's tests: dlclose does nothing, so libraries
// loaded at run time (Mesa's GL driver) stay mapped until the leak check at
// exit. LeakSanitizer then sees what they still hold from their own data, and
// a library's name stays on every stack it reports.

extern "C" int dlclose(void*) { return 0; }
