// The crew of threads that shares out a task's items with the calling thread.

#include <gtest/gtest.h>

#include <windows.h>

#include <vector>

#include "uninstaller/app/WorkCrew.h"

namespace {

struct Tally {
    std::vector<LONG> runs;
};

void Count(void* context, std::size_t item) noexcept
{
    InterlockedIncrement(&static_cast<Tally*>(context)->runs[item]);
}

// Every item is worked on exactly once, task after task on the same crew, whatever the number
// of items and helpers.
TEST(WorkCrewTest, EveryItemOnce)
{
    for (unsigned helpers : {0u, 1u, 3u}) {
        WorkCrew crew(helpers);
        for (std::size_t count : {0u, 1u, 2u, 5u, 64u, 1000u}) {
            SCOPED_TRACE(testing::Message() << helpers << " helpers, " << count << " items");
            Tally tally{std::vector<LONG>(count)};
            crew.ForEach(count, Count, &tally);
            EXPECT_EQ(tally.runs, std::vector<LONG>(count, 1));
        }
    }
}

struct Meeting {
    DWORD caller;
    HANDLE helperSeen;   // set by an item run on another thread
    bool met = false;
};

// The first item waits until another thread has run an item: without helpers it waits in vain.
void Meet(void* context, std::size_t item) noexcept
{
    Meeting& meeting = *static_cast<Meeting*>(context);
    if (GetCurrentThreadId() != meeting.caller)
        SetEvent(meeting.helperSeen);
    if (item == 0)
        meeting.met = WaitForSingleObject(meeting.helperSeen, 10000) == WAIT_OBJECT_0;
}

TEST(WorkCrewTest, HelpersWorkBesideTheCaller)
{
    WorkCrew crew(2);
    Meeting meeting{GetCurrentThreadId(), CreateEventA(nullptr, TRUE, FALSE, nullptr)};
    crew.ForEach(8, Meet, &meeting);
    CloseHandle(meeting.helperSeen);
    EXPECT_TRUE(meeting.met);
}

}  // namespace
