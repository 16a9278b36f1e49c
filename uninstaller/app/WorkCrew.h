#pragma once
// A few threads that share out the items of one task with the calling thread. Under Wine each
// file-system call waits for a round trip to the server while the processors idle; several calls
// on their way at once keep them busy.

#include <windows.h>

#include <cstddef>
#include <vector>

#include "uninstaller/app/Handles.h"

class WorkCrew {
public:
    // The work on one item. It runs on the crew's threads, whose entry no exception may leave.
    typedef void (*ItemWork)(void* context, std::size_t item) noexcept;

    // At most one helper fewer than a wait can watch.
    explicit WorkCrew(unsigned helpers) : wanted_(helpers < MAXIMUM_WAIT_OBJECTS ? helpers : MAXIMUM_WAIT_OBJECTS - 1) {}
    ~WorkCrew();
    WorkCrew(const WorkCrew&) = delete;
    WorkCrew& operator=(const WorkCrew&) = delete;

    // Calls work once for every item below count, on this thread and the helpers, and returns
    // when all are done. The helpers start at the first call with more than one item; when none
    // can start, this thread does it all.
    void ForEach(std::size_t count, ItemWork work, void* context);

private:
    struct Helper {
        WorkCrew* crew;
        ObjectHandle go, done, thread;
    };

    static DWORD WINAPI HelperMain(void* helper);
    void Start();
    void RunItems();

    unsigned wanted_;
    bool started_ = false;
    std::vector<Helper> helpers_;
    // The task in hand: set before the helpers are woken, read by them until they report done.
    ItemWork work_ = nullptr;
    void* context_ = nullptr;
    LONG count_ = 0;
    volatile LONG next_ = 0;
    volatile LONG stopping_ = 0;
};
