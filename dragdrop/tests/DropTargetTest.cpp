/*
 * Tests TDropFileTarget by calling its IDropTarget methods directly with screen points, against a
 * TDropFileSource or a TBlockSource that offers chosen clipboard blocks. The fixture shows a named
 * form and owns one target that accepts only copying. It records each event together with the
 * target's file and name lists at that moment, and the application's exception hook collects the
 * errors that are reported. The tests cover registration, the enter, over, drop and leave
 * sequence, foreign and damaged blocks, ANSI paths of wide names, the choice of effect, and
 * scrolling near a control's edges.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "classlib/core/Exception.h"
#include "classlib/tests/win/PumpMessages.h"
#include "classlib/win/Application.h"
#include "classlib/win/Timer.h"
#include "dragdrop/DropFileSource.h"
#include "dragdrop/DropFileTarget.h"
#include "dragdrop/OleSession.h"
#include "dragdrop/tests/BlockSource.h"
#include "dragdrop/AnsiText.h"

namespace {

using dragdrop::TBytes;

// A control with scroll bars that records the scroll requests it receives.
class TScrollingControl : public cl::TCustomControl {
public:
    // scrollBars holds window style bits such as WS_VSCROLL, which are added to the control's
    // style when its window is created.
    TScrollingControl(cl::TComponent* owner, DWORD scrollBars) : cl::TCustomControl(owner), scrollBars_(scrollBars) {}
    std::vector<std::string> scrolls;

protected:
    void CreateParams(TCreateParams& params) override {
        cl::TCustomControl::CreateParams(params);
        params.style |= scrollBars_;
    }
    void WndProc(cl::TMessage& message) override {
        static const char* const vertical[] = {"up", "down"};
        static const char* const horizontal[] = {"left", "right"};
        // SB_LINEUP and SB_LINELEFT are 0, and SB_LINEDOWN and SB_LINERIGHT are 1, so wParam
        // indexes the name arrays; other scroll codes are not recorded.
        if (message.msg == WM_VSCROLL && message.wParam <= SB_LINEDOWN) scrolls.push_back(vertical[message.wParam]);
        if (message.msg == WM_HSCROLL && message.wParam <= SB_LINERIGHT) scrolls.push_back(horizontal[message.wParam]);
        cl::TCustomControl::WndProc(message);
    }

private:
    DWORD scrollBars_;
};

// One recorded event. The lists are copied when the event fires, so clearing them later does not
// change what was seen.
struct TSeen {
    std::string event;
    cl::TShiftState shift;
    cl::TPoint point;
    int effect;
    std::vector<std::string> files;
    std::vector<std::string> mappedNames;
};

// Returns the message of a cl::Exception thrown by action, or "no error"; any other exception
// passes through.
std::string ErrorOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const cl::Exception& e) {
        return e.Message();
    }
    return "no error";
}

class DropTargetTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Exceptions that the application reports, such as those thrown by event handlers, are
        // collected here so that tests can check them.
        app.OnException = [this](const std::string& message) { errors.push_back(message); };
        form = new cl::TForm(&app);
        // The name appears in the registration error messages checked below.
        form->SetName("frmDrops");
        form->SetBounds(120, 100, 320, 240);
        form->Show();
        target = NewTarget();
        source = new TDropFileSource(&app);
        // The source offers these two ANSI paths as CF_HDROP in the drop tests.
        source->Files()->Assign(std::vector<std::string>{"C:\\in\\one.txt", "C:\\in\\two.txt"});
    }

    TDropFileTarget* NewTarget() {
        auto* t = new TDropFileTarget(form);
        // Only copying is accepted, so an offer of move or link reduces to copy.
        t->SetDragtypes(dtCopy);
        // Makes a handler that checks the sender is this target and records the named event with
        // its arguments and the target's lists at that moment.
        auto record = [this, t](const char* event) {
            return TDropTargetEvent::FromFunction([this, t, event](cl::TObject* sender, cl::TShiftState shift, cl::TPoint point, int& effect) {
                EXPECT_EQ(sender, t);
                seen.push_back({event, shift, point, effect, t->Files()->ToVector(), t->MappedNames()->ToVector()});
            });
        };
        t->OnEnter = record("enter");
        t->OnDragOver = record("over");
        t->OnDrop = record("drop");
        // Leave carries no keys, point or effect, so those are recorded as zero.
        t->OnLeave = cl::TNotifyEvent::FromFunction([this](cl::TObject*) { seen.push_back({"leave", 0, {}, 0, {}, {}}); });
        return t;
    }

    // IDropTarget calls take screen coordinates, and the events are expected to report the point
    // back in the attached control's client coordinates.
    static POINTL Screen(cl::TControl* control, cl::TPoint client) {
        const cl::TPoint p = control->ClientToScreen(client);
        return {p.x, p.y};
    }
    std::vector<std::string> Events() const {
        std::vector<std::string> names;
        for (const TSeen& s : seen) names.push_back(s.event);
        return names;
    }

    cl::TApplication app;
    std::vector<std::string> errors;
    cl::TForm* form = nullptr;
    TDropFileTarget* target = nullptr;
    TDropFileSource* source = nullptr;
    std::vector<TSeen> seen;
};

TEST_F(DropTargetTest, AttachRegistersTheWindowAndDetachRevokesIt) {
    target->AttachToControl(form);
    EXPECT_TRUE(target->Registered());
    // Registration adds a reference, which detaching gives back, so the count is 1 after
    // DetachFromControl below.
    EXPECT_GT(target->RefCount(), 1);  // OLE holds the registered target

    TDropFileTarget* second = NewTarget();
    // A window takes only one registered target, so the second attach raises an error naming the
    // form and leaves the second target unattached.
    EXPECT_EQ(ErrorOf([&] { second->AttachToControl(form); }), "Failed to Register frmDrops");
    EXPECT_EQ(second->Control(), nullptr);
    EXPECT_FALSE(second->Registered());
    EXPECT_EQ(RegisterDragDrop(form->Handle(), second), DRAGDROP_E_ALREADYREGISTERED);

    target->DetachFromControl();
    EXPECT_EQ(target->Control(), nullptr);
    EXPECT_EQ(target->RefCount(), 1);
    target->DetachFromControl();  // detached already: nothing to do

    // Revoked behind the component's back: detaching reports it and forgets the control.
    second->AttachToControl(form);
    // Revoking directly leaves the component still believing it is registered.
    ASSERT_EQ(RevokeDragDrop(form->Handle()), S_OK);
    EXPECT_EQ(ErrorOf([&] { second->DetachFromControl(); }), "Failed to Unregister frmDrops");
    EXPECT_EQ(second->Control(), nullptr);

    // A target freed while attached takes its registration with it.
    second->AttachToControl(form);
    cl::Free(second);
    // This succeeds only because freeing second revoked the form's registration; the revoke that
    // follows undoes this direct registration.
    ASSERT_EQ(RegisterDragDrop(form->Handle(), target), S_OK);
    EXPECT_EQ(RevokeDragDrop(form->Handle()), S_OK);
}

TEST_F(DropTargetTest, AttachingAnotherControlMovesTheRegistration) {
    auto* panel = new TScrollingControl(form, 0);
    panel->SetName("pnlInner");
    panel->SetParent(form);
    target->AttachToControl(form);
    // Attaching to another control first revokes the form's registration.
    target->AttachToControl(panel);
    EXPECT_EQ(target->Control(), panel);
    TDropFileTarget* other = NewTarget();
    EXPECT_EQ(RegisterDragDrop(form->Handle(), other), S_OK);  // the form is free again
    EXPECT_EQ(RevokeDragDrop(form->Handle()), S_OK);
    EXPECT_EQ(RegisterDragDrop(panel->Handle(), other), DRAGDROP_E_ALREADYREGISTERED);

    // The control goes first: the target lets go of it.
    cl::Free(panel);
    // Freeing the attached control notifies the target, which clears Control and Registered
    // without raising an error.
    EXPECT_EQ(target->Control(), nullptr);
    EXPECT_FALSE(target->Registered());
}

TEST_F(DropTargetTest, DropHandsTheFilesToOnDropAndEmptiesThemAfter) {
    target->AttachToControl(form);
    source->MappedNames()->Assign(std::vector<std::string>{"first.txt", "second.txt"});
    const cl::TPoint at{40, 30};
    // Both copy and move are offered, and the target's accepted types reduce the offer.
    const DWORD offered = DROPEFFECT_COPY | DROPEFFECT_MOVE;

    // effect is an in-out parameter, so it is reset to the offer before each call.
    DWORD effect = offered;
    ASSERT_EQ(target->DragEnter(source, MK_LBUTTON | MK_SHIFT, Screen(form, at), &effect), S_OK);
    EXPECT_EQ(effect, static_cast<DWORD>(DROPEFFECT_COPY));  // Shift, but only copy is accepted
    effect = offered;
    ASSERT_EQ(target->DragOver(MK_LBUTTON, Screen(form, {41, 31}), &effect), S_OK);
    EXPECT_EQ(effect, static_cast<DWORD>(DROPEFFECT_COPY));
    EXPECT_GT(source->RefCount(), 1);  // held while the drag goes on
    effect = offered;
    ASSERT_EQ(target->Drop(source, 0, Screen(form, {42, 32}), &effect), S_OK);
    EXPECT_EQ(effect, static_cast<DWORD>(DROPEFFECT_COPY));

    ASSERT_EQ(Events(), (std::vector<std::string>{"enter", "over", "drop"}));
    EXPECT_EQ(seen[0].shift, cl::ssLeft | cl::ssShift);
    EXPECT_EQ(seen[0].point, at);
    EXPECT_TRUE(seen[0].files.empty());  // not read on enter
    EXPECT_EQ(seen[1].point, (cl::TPoint{41, 31}));
    EXPECT_EQ(seen[2].point, (cl::TPoint{42, 32}));
    EXPECT_EQ(seen[2].effect, DROPEFFECT_COPY);
    // The files are read at drop time, before OnDrop runs, so the handler sees the source's paths.
    EXPECT_EQ(seen[2].files, source->Files()->ToVector());
    EXPECT_EQ(seen[2].mappedNames, (std::vector<std::string>{"first.txt", "second.txt"}));
    // After OnDrop returns, both lists are emptied and the target releases the reference to the
    // source that it took on enter.
    EXPECT_EQ(target->Files()->Count(), 0);
    EXPECT_EQ(target->MappedNames()->Count(), 0);
    EXPECT_EQ(source->RefCount(), 1);
}

TEST_F(DropTargetTest, DataReadOnEnterLastUntilTheDragLeaves) {
    target->AttachToControl(form);
    // With this set, the files are read at DragEnter, so the enter event already sees them.
    target->SetGetDataOnEnter(true);
    DWORD effect = DROPEFFECT_COPY;
    ASSERT_EQ(target->DragEnter(source, MK_LBUTTON, Screen(form, {5, 5}), &effect), S_OK);
    EXPECT_EQ(target->Files()->Count(), 2);
    ASSERT_EQ(target->DragLeave(), S_OK);
    ASSERT_EQ(Events(), (std::vector<std::string>{"enter", "leave"}));
    EXPECT_EQ(seen[0].files, source->Files()->ToVector());
    // Leaving empties the lists and releases the source.
    EXPECT_EQ(target->Files()->Count(), 0);
    EXPECT_EQ(source->RefCount(), 1);

    // Over and drop without an accepted enter: no effect, no events.
    effect = DROPEFFECT_COPY;
    EXPECT_EQ(target->DragOver(MK_LBUTTON, Screen(form, {5, 5}), &effect), S_OK);
    EXPECT_EQ(effect, static_cast<DWORD>(DROPEFFECT_NONE));
    effect = DROPEFFECT_COPY;
    EXPECT_EQ(target->Drop(source, 0, Screen(form, {5, 5}), &effect), S_OK);
    EXPECT_EQ(effect, static_cast<DWORD>(DROPEFFECT_NONE));
    EXPECT_EQ(seen.size(), 2u);
}

// Sources of other programs: wide names, name maps that do not fit, damaged blocks, no files.
TEST_F(DropTargetTest, ReadsWhatOtherSourcesOfferAndRefusesWhatIsNotFiles) {
    const dragdrop::TClipboardFormats& formats = dragdrop::ClipboardFormats();
    const TBytes ansiFiles = dragdrop::BuildDropFiles({"C:\\a.txt", "C:\\b.txt"});
    // A 20-byte DROPFILES header built by hand, with the names starting at offset 20 and the wide
    // flag at offset 16 set, so the names that follow are read as UTF-16.
    TBytes wideFiles(20, 0);
    wideFiles[0] = 20;
    wideFiles[16] = 1;
    const TBytes wideNames = dragdrop::BuildWideNameList({u"C:\\wide.txt"});
    wideFiles.insert(wideFiles.end(), wideNames.begin(), wideNames.end());
    TBytes damaged = ansiFiles;
    damaged[0] = 200;  // names beyond the block's end

    struct Case {
        const char* what;
        std::vector<std::pair<CLIPFORMAT, TBytes>> blocks;
        DWORD enterEffect;
        std::optional<std::vector<std::string>> droppedFiles;  // none: OnDrop not called
        std::vector<std::string> mappedNames;
    };
    // The damaged block still enters with copy, because AcceptsData only asks whether CF_HDROP
    // exists, but dropping it gives no files and no effect. The text-only source has no CF_HDROP
    // and is refused on enter. The ANSI map wins although it is offered after the wide one,
    // because ReadDroppedData asks for it first. The one-name map is cleared because the drop has
    // two files.
    const Case cases[] = {
        {"ANSI files with a name map",
         {{CF_HDROP, ansiFiles}, {formats.fileNameMap, dragdrop::BuildAnsiNameList({"x.txt", "y.txt"})}},
         DROPEFFECT_COPY, std::vector<std::string>{"C:\\a.txt", "C:\\b.txt"}, {"x.txt", "y.txt"}},
        {"wide files with a wide name map",
         {{CF_HDROP, wideFiles}, {formats.fileNameMapW, dragdrop::BuildWideNameList({u"narrow.txt"})}},
         DROPEFFECT_COPY, std::vector<std::string>{"C:\\wide.txt"}, {"narrow.txt"}},
        {"name map with fewer names than files",
         {{CF_HDROP, ansiFiles}, {formats.fileNameMap, dragdrop::BuildAnsiNameList({"x.txt"})}},
         DROPEFFECT_COPY, std::vector<std::string>{"C:\\a.txt", "C:\\b.txt"}, {}},
        {"ANSI map before the wide one",
         {{CF_HDROP, ansiFiles},
          {formats.fileNameMapW, dragdrop::BuildWideNameList({u"w1", u"w2"})},
          {formats.fileNameMap, dragdrop::BuildAnsiNameList({"a1", "a2"})}},
         DROPEFFECT_COPY, std::vector<std::string>{"C:\\a.txt", "C:\\b.txt"}, {"a1", "a2"}},
        {"damaged file block", {{CF_HDROP, damaged}}, DROPEFFECT_COPY, std::nullopt, {}},
        {"text only", {{CF_TEXT, {'h', 'i', 0}}}, DROPEFFECT_NONE, std::nullopt, {}},
    };
    target->AttachToControl(form);
    for (const Case& c : cases) {
        seen.clear();
        auto* other = new TBlockSource(&app);
        for (const auto& [format, block] : c.blocks) other->Offer(format, block);

        // Link is offered too, but the target accepts copy only, so each accepted enter reports
        // DROPEFFECT_COPY.
        DWORD effect = DROPEFFECT_COPY | DROPEFFECT_LINK;
        ASSERT_EQ(target->DragEnter(other, MK_LBUTTON, Screen(form, {5, 5}), &effect), S_OK) << c.what;
        EXPECT_EQ(effect, c.enterEffect) << c.what;
        effect = DROPEFFECT_COPY;
        ASSERT_EQ(target->Drop(other, 0, Screen(form, {5, 5}), &effect), S_OK) << c.what;
        // Drop reports copy only when files were read.
        EXPECT_EQ(effect, c.droppedFiles ? static_cast<DWORD>(DROPEFFECT_COPY) : DROPEFFECT_NONE) << c.what;
        if (c.droppedFiles) {
            ASSERT_FALSE(seen.empty()) << c.what;
            EXPECT_EQ(seen.back().event, "drop") << c.what;
            EXPECT_EQ(seen.back().files, *c.droppedFiles) << c.what;
            EXPECT_EQ(seen.back().mappedNames, c.mappedNames) << c.what;
        } else {
            // Only OnDrop is ruled out here; the earlier events are not checked.
            EXPECT_TRUE(seen.empty() || seen.back().event != "drop") << c.what;
        }
        // Every case must end with the target holding no reference to the source.
        EXPECT_EQ(other->RefCount(), 1) << c.what;
        cl::Free(other);
    }
}

// A wide name that the ANSI code page cannot spell must not come out as the name of another
// file: converted by best fit, "Ārchive" would read "Archive".
TEST_F(DropTargetTest, WideNamesBecomeAnsiPathsOfTheSameFilesOrNone) {
    wchar_t temp[MAX_PATH];
    ASSERT_GT(GetTempPathW(MAX_PATH, temp), 0u);
    // A folder unique to this process under the temp path, ending in a backslash.
    const std::u16string wideFolder = reinterpret_cast<const char16_t*>(temp) + std::u16string(u"dropnames") +
                                      dragdrop::AnsiToWide(std::to_string(GetCurrentProcessId())) + u"\\";
    // The ANSI form of the folder without its trailing backslash, used for the expected path of
    // plain.txt.
    const std::string folder = dragdrop::WideToAnsi(wideFolder.substr(0, wideFolder.size() - 1));
    const std::u16string lookalike = wideFolder + u"\u0100rchive.txt";
    // Archive.txt is the file that a best-fit conversion of the look-alike name would open; it
    // holds other content, so a wrong path shows up in the check.
    const std::u16string made[] = {wideFolder + u"Archive.txt", wideFolder + u"plain.txt", lookalike};
    const char* const contents[] = {"other", "plain", "dropped"};
    ASSERT_TRUE(CreateDirectoryW(reinterpret_cast<const wchar_t*>(wideFolder.c_str()), nullptr));
    // The destructor deletes the files and the folder even when an ASSERT returns early from the
    // test.
    struct TCleanUp {
        const std::u16string& folder;
        const std::u16string (&files)[3];
        ~TCleanUp() {
            for (const std::u16string& file : files) DeleteFileW(reinterpret_cast<const wchar_t*>(file.c_str()));
            RemoveDirectoryW(reinterpret_cast<const wchar_t*>(folder.c_str()));
        }
    } cleanUp{wideFolder, made};
    for (int i = 0; i < 3; ++i) {
        // CREATE_NEW fails when the file already exists, so a leftover file stops the test instead
        // of being reused.
        const HANDLE file = CreateFileW(reinterpret_cast<const wchar_t*>(made[i].c_str()), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                        FILE_ATTRIBUTE_NORMAL, nullptr);
        ASSERT_NE(file, INVALID_HANDLE_VALUE);
        DWORD written = 0;
        WriteFile(file, contents[i], static_cast<DWORD>(strlen(contents[i])), &written, nullptr);
        CloseHandle(file);
    }
    // Opens the file by its ANSI path, as a receiver of the dropped list would, and reads up to 15
    // bytes; returns "(none)" when the path names no file.
    auto contentOf = [](const std::string& path) {
        const HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
        if (file == INVALID_HANDLE_VALUE) return std::string("(none)");
        char text[16] = {};
        DWORD read = 0;
        ReadFile(file, text, sizeof text - 1, &read, nullptr);
        CloseHandle(file);
        return std::string(text, read);
    };

    TBytes wideFiles(20, 0);
    wideFiles[0] = 20;
    wideFiles[16] = 1;
    // The look-alike name, a plain name, and a name that the code page cannot spell and that is
    // not on disk, so it has no short path either.
    const TBytes names = dragdrop::BuildWideNameList({lookalike, wideFolder + u"plain.txt", wideFolder + u"\u0100bsent.txt"});
    wideFiles.insert(wideFiles.end(), names.begin(), names.end());
    auto* other = new TBlockSource(&app);
    other->Offer(CF_HDROP, wideFiles);
    target->AttachToControl(form);
    DWORD effect = DROPEFFECT_COPY;
    ASSERT_EQ(target->DragEnter(other, MK_LBUTTON, Screen(form, {5, 5}), &effect), S_OK);
    ASSERT_EQ(target->Drop(other, 0, Screen(form, {5, 5}), &effect), S_OK);
    ASSERT_FALSE(seen.empty());
    const std::vector<std::string>& files = seen.back().files;
    ASSERT_FALSE(files.empty());
    EXPECT_EQ(files.back(), folder + "\\plain.txt");  // the name with no way to spell it is left out
    // Every entry before plain.txt must open the look-alike file, by its exact name where the code
    // page spells it and otherwise by its short form; when neither works, the list holds plain.txt
    // alone.
    for (size_t i = 0; i + 1 < files.size(); ++i) EXPECT_EQ(contentOf(files[i]), "dropped") << files[i];
    cl::Free(other);
}

TEST_F(DropTargetTest, OnGetDropEffectDecidesFromTheAcceptedEffects) {
    target->AttachToControl(form);
    // Copy and link are accepted, while the source offers move as well.
    target->SetDragtypes(dtCopy | dtLink);
    int offeredToHandler = -1;
    target->OnGetDropEffect = TDropTargetEvent::FromFunction([&](cl::TObject*, cl::TShiftState, cl::TPoint, int& effect) {
        offeredToHandler = effect;
        effect = DROPEFFECT_LINK;
    });
    DWORD effect = DROPEFFECT_COPY | DROPEFFECT_MOVE | DROPEFFECT_LINK;
    ASSERT_EQ(target->DragEnter(source, MK_LBUTTON, Screen(form, {5, 5}), &effect), S_OK);
    // The handler sees the offer masked by the accepted types, with move removed.
    EXPECT_EQ(offeredToHandler, DROPEFFECT_COPY | DROPEFFECT_LINK);
    EXPECT_EQ(effect, static_cast<DWORD>(DROPEFFECT_LINK));
    // Ends the drag so the target releases the source.
    target->DragLeave();
}

TEST_F(DropTargetTest, AFailingHandlerIsReportedAndTheDragStillEndsCleanly) {
    target->AttachToControl(form);
    target->OnDrop = TDropTargetEvent::FromFunction([](cl::TObject*, cl::TShiftState, cl::TPoint, int&) {
        // Thrown from OnDrop to check how Drop reports a failing handler.
        throw cl::EReadError("Stream read error");
    });
    DWORD effect = DROPEFFECT_COPY;
    ASSERT_EQ(target->DragEnter(source, MK_LBUTTON, Screen(form, {5, 5}), &effect), S_OK);
    effect = DROPEFFECT_COPY;
    // The exception is caught inside Drop, reported through the application, and turned into
    // E_UNEXPECTED with no effect.
    EXPECT_EQ(target->Drop(source, 0, Screen(form, {5, 5}), &effect), E_UNEXPECTED);
    EXPECT_EQ(effect, static_cast<DWORD>(DROPEFFECT_NONE));
    EXPECT_EQ(errors, std::vector<std::string>{"Stream read error"});
    // The lists are emptied and the source released even though the handler failed.
    EXPECT_EQ(target->Files()->Count(), 0);
    EXPECT_EQ(source->RefCount(), 1);

    // Null out-parameters are refused before anything happens.
    EXPECT_EQ(target->DragEnter(source, 0, Screen(form, {5, 5}), nullptr), E_INVALIDARG);
    // The call is refused before the source is held, so its count is unchanged.
    EXPECT_EQ(source->RefCount(), 1);
}

TEST_F(DropTargetTest, RestingNearAScrollableEdgeScrollsTheControlEvery100Milliseconds) {
    auto* list = new TScrollingControl(form, WS_VSCROLL | WS_HSCROLL);
    list->SetParent(form);
    list->SetBounds(10, 10, 200, 150);
    target->AttachToControl(list);
    // The edge zone is as wide as the font height; Height is negative here, so its negation gives
    // the margin in pixels.
    const int margin = -list->Font()->Height();
    ASSERT_GT(margin, 0);
    const int height = list->ClientHeight();
    const int width = list->ClientWidth();
    cl::TTimer& timer = target->ScrollTimer();
    EXPECT_EQ(timer.Interval(), 100);

    DWORD effect = DROPEFFECT_COPY;
    // Half a margin above the bottom of the client area, inside the zone.
    ASSERT_EQ(target->DragEnter(source, MK_LBUTTON, Screen(list, {50, height - margin / 2}), &effect), S_OK);
    // Enter already reports scrolling, but only DragOver starts the timer.
    EXPECT_EQ(effect, DROPEFFECT_COPY | DROPEFFECT_SCROLL);
    EXPECT_FALSE(timer.Enabled());
    effect = DROPEFFECT_COPY;
    ASSERT_EQ(target->DragOver(MK_LBUTTON, Screen(list, {50, height - margin / 2}), &effect), S_OK);
    EXPECT_TRUE(timer.Enabled());
    // Waits for two real timer ticks, 100 ms apart, each of which sends one line-down scroll.
    ASSERT_TRUE(test::PumpMessagesUntil([&] { return list->scrolls.size() >= 2; }));
    EXPECT_EQ(list->scrolls[0], "down");
    EXPECT_EQ(list->scrolls[1], "down");

    struct Case {
        cl::TPoint at;
        bool scrolls;
        std::vector<std::string> tick;
    };
    // The point {margin, margin} lies exactly one margin from the top and left edges and does not
    // scroll, so the zone covers distances below the margin only. A corner point scrolls both ways
    // in one tick, vertical first.
    const Case cases[] = {
        {{2, height / 2}, true, {"left"}},
        {{width - 1, 1}, true, {"up", "right"}},
        {{margin, margin}, false, {}},
        {{width / 2, height / 2}, false, {}},
    };
    for (const Case& c : cases) {
        effect = DROPEFFECT_COPY;
        ASSERT_EQ(target->DragOver(MK_LBUTTON, Screen(list, c.at), &effect), S_OK);
        EXPECT_EQ((effect & DROPEFFECT_SCROLL) != 0, c.scrolls) << c.at.x << "," << c.at.y;
        EXPECT_EQ(timer.Enabled(), c.scrolls) << c.at.x << "," << c.at.y;
        list->scrolls.clear();
        // Fires one tick by hand; outside the zone it must send no scroll.
        timer.Fire();
        EXPECT_EQ(list->scrolls, c.tick) << c.at.x << "," << c.at.y;
    }

    effect = DROPEFFECT_COPY;
    target->DragOver(MK_LBUTTON, Screen(list, {2, 2}), &effect);
    target->DragLeave();
    // Leaving stops the timer.
    EXPECT_FALSE(timer.Enabled());

    // Without scroll bars nothing scrolls.
    auto* plain = new TScrollingControl(form, 0);
    plain->SetParent(form);
    plain->SetBounds(10, 170, 200, 60);
    // Moves the registration from the list to this control, which has no scroll bars.
    target->AttachToControl(plain);
    effect = DROPEFFECT_COPY;
    ASSERT_EQ(target->DragEnter(source, MK_LBUTTON, Screen(plain, {2, 2}), &effect), S_OK);
    effect = DROPEFFECT_COPY;
    ASSERT_EQ(target->DragOver(MK_LBUTTON, Screen(plain, {2, 2}), &effect), S_OK);
    // At an edge without scroll bars, no DROPEFFECT_SCROLL is added and the timer stays off.
    EXPECT_EQ(effect, static_cast<DWORD>(DROPEFFECT_COPY));
    EXPECT_FALSE(timer.Enabled());
    target->DragLeave();
}

}  // namespace
