// What the desktop's own libraries keep to the end of a process that opened a window on an X
// server, which the leak checker of the sanitized build would take for the tests' leaks. The
// checker asks for this list; elsewhere it is never called.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }
