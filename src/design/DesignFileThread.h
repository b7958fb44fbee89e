#pragma once

class QThreadPool;

// The one worker thread on which stored designs are written and read, one job after the
// other, so a save of large pictures never holds up the GUI thread and a restore reads
// what an earlier save wrote. The pool belongs to the application object: quitting
// waits for a design that is being written, so none is cut off halfway.
class DesignFileThread
{
public:
    // Call on the GUI thread; none without an application object.
    static QThreadPool *pool();
};
