// The writer thread's help: it runs while the target's open still waits, and again after a
// nudge once it had found nothing to do. The target's close: after the last write, on the
// thread that wrote, and only when everything went well.

#include <gtest/gtest.h>

#include <future>
#include <stdexcept>
#include <thread>

#include "app/archive/BlockWriter.h"
#include "app/archive/tests/TestFiles.h"
#include "classlib/core/Exception.h"
#include "classlib/core/Stream.h"

namespace quillon::test {
namespace {

TEST(BlockWriter, HelpsWhileTheOpenWaitsAndAfterANudge) {
    // The open goes on only once help has run after the nudge; were help to wait for the open,
    // or a nudge not to wake the writer, this would never finish.
    std::promise<void> firstHelp, helpAfterNudge;
    std::shared_future<void> released = helpAfterNudge.get_future().share();
    cl::TMemoryStream target;
    int calls = 0;  // help's, on the writer thread
    TBlockWriter writer([&]() -> cl::TStream& {
        released.wait();
        return target;
    });
    writer.Start([&] {
        ++calls;
        if (calls == 1) firstHelp.set_value();
        if (calls == 2) helpAfterNudge.set_value();
        return false;
    });
    firstHelp.get_future().wait();
    writer.Nudge();
    const std::vector<uint8_t> bytes = Pattern(100);
    writer.Finish(bytes.data(), bytes.size());
    EXPECT_EQ(target.Bytes(), bytes);
}

// Keeps what is written and the thread that wrote it; refuses the write of a given block.
class TRecordingStream : public cl::TStream {
public:
    explicit TRecordingStream(size_t failingWrite) : failingWrite_(failingWrite) {}
    size_t Read(void*, size_t) override { return 0; }
    size_t Write(const void* buffer, size_t count) override {
        if (++writes_ == failingWrite_) return 0;
        const uint8_t* bytes = static_cast<const uint8_t*>(buffer);
        Bytes.insert(Bytes.end(), bytes, bytes + count);
        Writer = std::this_thread::get_id();
        return count;
    }
    int64_t Seek(int64_t, cl::SeekOrigin) override { return 0; }

    std::vector<uint8_t> Bytes;
    std::thread::id Writer;

private:
    size_t failingWrite_;
    size_t writes_ = 0;
};

TEST(BlockWriter, ClosesTheTargetOnTheThreadThatWroteAfterTheLastWrite) {
    const std::vector<uint8_t> bytes = Pattern(3000);
    const struct {
        const char* name;
        bool threaded;     // Start, then two writes before Finish's
        size_t failingWrite;  // from 1; 0: none
        bool closeFails;
    } cases[] = {
        {"on the calling thread", false, 0, false},
        {"on the writer thread", true, 0, false},
        {"with its error raised, on the calling thread", false, 0, true},
        {"with its error raised, on the writer thread", true, 0, true},
        {"not after a failed write", true, 2, false},
        {"not after a failed last write", false, 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TRecordingStream target(c.failingWrite);
        int closes = 0;
        std::vector<uint8_t> writtenAtClose;
        std::thread::id closer;
        TBlockWriter writer([&]() -> cl::TStream& { return target; },
                            [&] {
                                ++closes;
                                writtenAtClose = target.Bytes;
                                closer = std::this_thread::get_id();
                                if (c.closeFails) throw std::runtime_error("close failed");
                            });
        size_t finishedAt = 0;
        if (c.threaded) {
            writer.Start();
            writer.Write(bytes.data(), 1000);
            writer.Write(bytes.data() + 1000, 1000);
            finishedAt = 2000;
        }
        if (c.failingWrite != 0) {
            EXPECT_THROW(writer.Finish(bytes.data() + finishedAt, bytes.size() - finishedAt), cl::EWriteError);
            EXPECT_EQ(closes, 0);
            continue;
        }
        if (c.closeFails) {
            EXPECT_THROW(writer.Finish(bytes.data() + finishedAt, bytes.size() - finishedAt), std::runtime_error);
        } else {
            writer.Finish(bytes.data() + finishedAt, bytes.size() - finishedAt);
        }
        EXPECT_EQ(closes, 1);
        EXPECT_EQ(writtenAtClose, bytes);
        EXPECT_EQ(closer, target.Writer);
        EXPECT_EQ(closer == std::this_thread::get_id(), !c.threaded);
    }
}

TEST(BlockWriter, StopLeavesTheTargetOpen) {
    // Stop is for giving up: the caller deletes the target, so closing it would be wasted.
    cl::TMemoryStream target;
    int closes = 0;
    TBlockWriter writer([&]() -> cl::TStream& { return target; }, [&] { ++closes; });
    writer.Start();
    const std::vector<uint8_t> bytes = Pattern(100);
    writer.WaitFor(writer.Write(bytes.data(), bytes.size()));
    writer.Stop();
    EXPECT_EQ(closes, 0);
}

}  // namespace
}  // namespace quillon::test
