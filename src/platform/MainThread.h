#pragma once

#include <functional>

// Dispatches to the GUI thread. The synchronous form calls directly when already
// there, so code that may run on either side cannot deadlock itself.
class MainThread
{
public:
    static bool isCurrent();
    static void runSync(const std::function<void()> &work);
    static void runAsync(std::function<void()> work);
};
