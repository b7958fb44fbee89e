#pragma once

#include <functional>

// Runs work the way the window's background operations do: on a thread of its own, while
// the GUI thread spins its event loop and so serves the work's hand-overs. Returns once the
// work has finished and what it queued for the GUI thread has been delivered.
class WorkerThread
{
public:
    static void runWhileSpinning(const std::function<void()> &work);
};
