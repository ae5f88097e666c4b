// Linked into every program of the sanitizer build.
//
// The graphics driver keeps a few allocations in its globals. Once it is unloaded nothing points
// to them, and they count as leaks of an unknown module. So no library is ever unloaded here, and
// the leak check needs no suppressions, which could hide leaks of our own.
extern "C" int dlclose(void* /*library*/) { return 0; }
