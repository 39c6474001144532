// Preloaded into the debug preset's tests: dlclose does nothing, so libraries
// loaded at run time (Mesa's GL driver) stay mapped until the leak check at
// exit. LeakSanitizer then sees what they still hold from their own data, and
// a library's name stays on every stack it reports.

// Declared here as the C library declares it, which this file stands in for.
extern "C" int dlclose(void*);

extern "C" int dlclose(void*) { return 0; }
