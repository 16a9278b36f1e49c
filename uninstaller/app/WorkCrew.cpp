/*
 * Runs a count of indexed items on the calling thread together with up to wanted_ helper threads.
 * ForEach stores the work, context and count, resets next_, wakes helpers through their go events,
 * runs items itself, and then waits on the woken helpers' done events. work_, context_, count_ and
 * next_ are shared by every thread, so calls to ForEach must not overlap. The destructor sets
 * stopping_, wakes each helper so it returns, and waits for its thread.
 */
#include "uninstaller/app/WorkCrew.h"

#include <algorithm>

WorkCrew::~WorkCrew()
{
    if (helpers_.empty())
        return;
    InterlockedExchange(&stopping_, 1);
    for (Helper& helper : helpers_)
        SetEvent(helper.go.handle);
    for (Helper& helper : helpers_)
        WaitForSingleObject(helper.thread.handle, INFINITE);
}

void WorkCrew::RunItems()
{
    // The increment returns the new value, so subtracting 1 gives the claimed index. With next_ at
    // 0 the first claim gets item 0, and each index is claimed once.
    for (LONG item; (item = InterlockedIncrement(&next_) - 1) < count_;)
        work_(context_, static_cast<std::size_t>(item));
}

DWORD WINAPI WorkCrew::HelperMain(void* parameter)
{
    const Helper& helper = *static_cast<const Helper*>(parameter);
    for (;;) {
        // The events reset themselves, so each SetEvent lets a helper make one pass.
        if (WaitForSingleObject(helper.go.handle, INFINITE) != WAIT_OBJECT_0 || helper.crew->stopping_)
            return 0;
        helper.crew->RunItems();
        SetEvent(helper.done.handle);
    }
}

void WorkCrew::Start()
{
    // started_ is set first, so a start that made no helpers is not tried again.
    started_ = true;
    // Reserved whole, so that no helper moves while its thread reads it.
    helpers_.reserve(wanted_);
    for (unsigned i = 0; i < wanted_; ++i) {
        helpers_.push_back(Helper{this, ObjectHandle(CreateEventA(nullptr, FALSE, FALSE, nullptr)),
                                  ObjectHandle(CreateEventA(nullptr, FALSE, FALSE, nullptr)), ObjectHandle()});
        Helper& helper = helpers_.back();
        if (helper.go.handle && helper.done.handle)
            helper.thread.handle = CreateThread(nullptr, 0, HelperMain, &helper, 0, nullptr);
        // One that could not start is simply not there.
        if (!helper.thread.handle) {
            helpers_.pop_back();
            break;
        }
    }
}

void WorkCrew::ForEach(std::size_t count, ItemWork work, void* context)
{
    if (count > 1 && !started_)
        Start();
    work_ = work;
    context_ = context;
    count_ = static_cast<LONG>(std::min<std::size_t>(count, MAXLONG));
    next_ = 0;
    HANDLE done[MAXIMUM_WAIT_OBJECTS];
    // The caller runs items too, so at most count - 1 helpers are woken: with 2 items and 3
    // helpers, 1 is woken, and with 0 or 1 item none are.
    DWORD woken = static_cast<DWORD>(std::min(helpers_.size(), count > 1 ? count - 1 : 0));
    for (DWORD i = 0; i < woken; ++i) {
        done[i] = helpers_[i].done.handle;
        SetEvent(helpers_[i].go.handle);
    }
    RunItems();
    if (woken)
        WaitForMultipleObjects(woken, done, TRUE, INFINITE);
    // Items beyond what a LONG counts (never in practice) are done here, one by one.
    for (std::size_t item = static_cast<std::size_t>(count_); item < count; ++item)
        work(context, item);
}
