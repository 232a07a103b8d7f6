// The Swiss Ephemeris keeps its state (open files, caches) per thread, so
// each thread opens it for itself. Private to the engine.
#pragma once

// Sets the ephemeris path in this thread unless it is already open here. The
// thread's files are closed when the thread ends.
void Swiss_Open_This_Thread();

// Closes this thread's files and memory; the next call opens them again.
void Swiss_Close_This_Thread();
