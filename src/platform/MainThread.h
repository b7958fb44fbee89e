#pragma once

#include <functional>

// Hands work to the GUI thread.
//
// runSync runs the work in place on the GUI thread; from any other thread it blocks the
// caller until the GUI thread has run it. It refuses, returning false without running
// the work, when there is no application object (no GUI thread exists), while the
// application object is being destroyed, and from a worker once the main event loop has
// quit (nothing would run the work, and the worker would wait for ever). It returns
// whether the work ran.
//
// The contract that keeps it free of deadlocks: the GUI thread never blocks waiting on a
// job that may call runSync, since that job waits for the GUI thread in turn. Workers
// report progress with runAsync or runSync, and quitting asks them to stop instead of
// waiting for them.
class MainThread
{
public:
    // Whether the caller is the GUI thread; false when there is no application.
    static bool isCurrent();
    static bool runSync(const std::function<void()> &work);
    // Queues the work for the GUI thread; false when there is no application to run it.
    static bool runAsync(std::function<void()> work);
};
