#pragma once

#include <functional>

// Dispatches to the GUI thread. The synchronous form calls directly when already
// there, so code that may run on either side cannot deadlock itself.
class MainThread
{
public:
    static bool isCurrent();
    // False, with the work not run, when there is no application object or it is
    // closing down: nothing would ever run the work then.
    static bool runSync(const std::function<void()> &work);
    static void runAsync(std::function<void()> work);
};
