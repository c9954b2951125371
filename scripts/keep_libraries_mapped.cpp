// Preloaded into the check build's test runs: dlclose keeps every library mapped, so a leak made
// inside a driver that SDL loads and unloads (EGL, Mesa) is still named by its library when
// LeakSanitizer reports at exit, and scripts/lsan.supp can tell it from ours.

extern "C" int dlclose(void*) { return 0; }
