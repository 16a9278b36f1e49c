// The shell tree over a real folder structure made in the test's temporary folder: what it
// shows, selecting by path, following changes on disk, renaming by label editing, the veto of
// added items, and its keys.

#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "classlib/core/FormReader.h"
#include "classlib/core/TextUtils.h"
#include "classlib/win/Application.h"
#include "classlib/win/Dialogs.h"
#include "classlib/win/Form.h"
#include "classlib/win/Menus.h"
#include "controls/RegisterControls.h"
#include "controls/shell/MwChangeHandlerThread.h"
#include "controls/shell/DriveRoot.h"
#include "classlib/win/RegisterClasses.h"
#include "controls/shell/MwDeviceChangeHandler.h"
#include "controls/shell/MwShellDataObject.h"
#include "controls/shell/MwShellList.h"
#include "controls/shell/MwShellTree.h"
#include "controls/shell/ShellDisplayNames.h"
#include "controls/shell/ShellFolders.h"
#include "controls/shell/tests/ShellTestSupport.h"
#include "utils/UtFolderDelete.h"
#include "utils/tests/ScratchFolder.h"

namespace {

// Default limit in milliseconds for WaitFor; tests that expect nothing to happen pass shorter
// waits so that a missing change does not cost the full 30 seconds.
constexpr DWORD kDeadline = 30000;  // generous: other builds load the machine

using ut_test::MakeFolder;

// Watches the test's folders instead of whole drives: Wine reports changes in a watched
// folder's subtree only one level down, and a host file system seen as a drive is no place for
// a test's watch anyway.
class TScratchTree : public TMwShellTree {
public:
    // The folder list is kept as given; WatchDrive compares against its first entry, so a tree
    // built with an empty list must never be asked to watch a non-empty path.
    TScratchTree(cl::TComponent* owner, std::vector<std::string> folders) : TMwShellTree(owner), folders_(std::move(folders)) {}

protected:
    // An empty path goes straight to the base class; a path on the same drive root as the first
    // listed folder becomes one folder watch per listed folder; a path on any other drive gets no
    // watch at all.
    void WatchDrive(const std::string& path) override {
        if (path.empty()) TMwShellTree::WatchDrive(path);
        else if (cl::SameText(mw::DriveRootOf(path), mw::DriveRootOf(folders_.front())))
            for (const std::string& folder : folders_) AddFolderWatch(folder);
    }

private:
    // The first entry fixes the drive the tree may watch, and every entry is watched when that
    // drive comes up.
    std::vector<std::string> folders_;
};

// Notes the texts of the shell context menu it shows and hovers over its first command, then
// closes the menu without choosing.
class TMenuProbeTree : public TScratchTree {
public:
    using TScratchTree::TScratchTree;
    // Filled from the first popup only: its emptiness is the guard that keeps submenus initialised
    // later from adding their items.
    std::vector<std::string> menuTexts;

protected:
    // The tree handles each message first, so the probe reads the menu only after the tree has had
    // its turn at WM_INITMENUPOPUP.
    void WndProc(cl::TMessage& m) override {
        TScratchTree::WndProc(m);
        if (m.msg == WM_INITMENUPOPUP && menuTexts.empty()) {
            // For WM_INITMENUPOPUP the menu handle arrives in wParam.
            HMENU menu = reinterpret_cast<HMENU>(m.wParam);
            UINT firstCommand = 0;
            for (int i = 0; i < GetMenuItemCount(menu); ++i) {
                // Separators and items without text leave the zeroed buffer as it is, so they are
                // recorded as empty strings.
                char text[MAX_PATH] = {};
                GetMenuStringA(menu, static_cast<UINT>(i), text, sizeof text, MF_BYPOSITION);
                menuTexts.push_back(text);
                const UINT id = GetMenuItemID(menu, i);
                // Keeps the first item whose id is at least 1000 and is not 0xFFFFFFFF, the value
                // GetMenuItemID gives for an item that opens a submenu.
                if (!firstCommand && id >= 1000 && id != 0xFFFFFFFF) firstCommand = id;
            }
            // Sent as if the user had moved onto that command, so the tree has a command to report
            // a help text for through OnPopupHint.
            if (firstCommand) SendMessageA(Handle(), WM_MENUSELECT, MAKEWPARAM(firstCommand, MF_STRING), reinterpret_cast<LPARAM>(menu));
            // Posting defers the close until the menu's loop dispatches WM_APP, so the menu is
            // fully up before EndMenu dismisses it without a choice.
            PostMessageA(Handle(), WM_APP, 0, 0);
        } else if (m.msg == WM_APP) {
            EndMenu();
        }
    }
};

// Every test starts with Alpha, Alpha\Inner, Beta and the file note.txt in a fresh scratch folder,
// and with a hidden form owned by the fixture's application.
class ShellTreeTest : public ::testing::Test {
protected:
    // The form stays hidden here; NewTree shows it, which is what lets the tree fill.
    void SetUp() override {
        MakeFolder(scratch / "Alpha");
        MakeFolder(scratch / "Alpha\\Inner");
        MakeFolder(scratch / "Beta");
        ut_test::WriteTextFile(scratch / "note.txt", "x");
        form = new cl::TForm(&app);
        form->SetBounds(100, 100, 400, 400);
    }

    // A tree on the form showing the scratch folder, filled.
    TMwShellTree* NewTree(TMwShellTreeOptions options = kDefaultShellTreeOptions & ~ShellTreeOptionBit(stoDynamicRefresh)) {
        // Watches the scratch folder and Alpha. The default options drop dynamic refresh, so such
        // a tree changes only on explicit refreshes; tests that want it to follow the disk pass
        // kDefaultShellTreeOptions.
        auto* t = new TScratchTree(form, {scratch.Path(), scratch / "Alpha"});
        t->SetOptions(options);
        t->SetParent(form);
        t->SetBounds(10, 10, 300, 300);
        // Roots the tree at the scratch folder; without a base folder the root is the desktop, as
        // TheDesktopIsTheRootWithoutABaseFolder shows.
        t->BaseFolder()->SetIdList(test::PidlOfPath(scratch.Path()).get());
        form->Show();
        // The fill may need messages to be handled after the form is shown, hence the pumping; a
        // failure is only an EXPECT, so the tree is still returned and the test goes on to report
        // its own failures.
        EXPECT_TRUE(WaitFor([&] { return t->NodeCount() > 0; })) << "the tree never filled";
        return t;
    }

    // A shell list on the form below where NewTree puts the tree.
    TMwShellList* NewListBelow() {
        // The tree spans y 10 to 310, so the list starts at 320. The list is not linked here;
        // tests link it with SetShellList.
        auto* list = new TMwShellList(form);
        list->SetParent(form);
        list->SetBounds(10, 320, 300, 60);
        return list;
    }

    // Pumps messages until done() holds or the deadline passes.
    bool WaitFor(const std::function<bool()>& done, DWORD deadline = kDeadline) {
        // The elapsed time is taken by unsigned subtraction, which stays right when GetTickCount
        // wraps past zero.
        const DWORD start = GetTickCount();
        for (;;) {
            MSG msg;
            while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
                TranslateMessage(&msg);
                DispatchMessageA(&msg);
            }
            // The condition is checked only after the queue is drained, so a state reached by a
            // message already queued is seen on the same round.
            if (done()) return true;
            // With a deadline of 1000 the loop gives up on the first check after more than 1000
            // ms, that is, somewhere between 1000 and about 1020 ms.
            if (GetTickCount() - start > deadline) return false;
            // Sleeps at most 20 ms, or less if input arrives, so the condition is checked again
            // about every 20 ms.
            MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
        }
    }

    // The centre of the node's text in screen coordinates, as drags report points.
    static POINTL ScreenPointOf(TMwShellTree* tree, cl::TTreeNode* node) {
        RECT r{};
        // TRUE asks for the rectangle of the item's text only, not of the whole row.
        TreeView_GetItemRect(tree->Handle(), node->ItemId(), &r, TRUE);
        // For a text rectangle {40, 20, 80, 36} the client point is (60, 28), which is then made a
        // screen point.
        const cl::TPoint p = tree->ClientToScreen({(r.left + r.right) / 2, (r.top + r.bottom) / 2});
        return {p.x, p.y};
    }
    // Reads the first column of every list item and sorts the texts byte by byte, so 'I' sorts
    // before 'a' and a folder Inner with a file a.txt compares equal to {"Inner", "a.txt"}.
    static std::vector<std::string> ListCaptions(TMwCustomShellList* list) {
        std::vector<std::string> captions;
        const int count = ListView_GetItemCount(list->Handle());
        for (int i = 0; i < count; ++i) {
            char text[MAX_PATH] = {};
            ListView_GetItemText(list->Handle(), i, 0, text, sizeof text);
            captions.push_back(text);
        }
        std::sort(captions.begin(), captions.end());
        return captions;
    }
    // Keeps the tree's own order of the children, so the tests that compare against it also check
    // the tree's sorting; a null node gives an empty list.
    static std::vector<std::string> Captions(cl::TTreeNode* node) {
        std::vector<std::string> captions;
        if (node)
            for (cl::TTreeNode* c = node->GetFirstChild(); c; c = c->GetNextSibling()) captions.push_back(c->Text());
        return captions;
    }
    // Case-insensitive and returns the first match; a null node, as from a failed lookup one level
    // up, gives null.
    static cl::TTreeNode* Child(cl::TTreeNode* node, const std::string& caption) {
        for (cl::TTreeNode* c = node ? node->GetFirstChild() : nullptr; c; c = c->GetNextSibling())
            if (cl::SameText(c->Text(), caption)) return c;
        return nullptr;
    }

    // Declared before app and form, so it is destroyed after them, once no control looks at its
    // folders any more.
    ut_test::ScratchFolder scratch;
    cl::TApplication app;
    cl::TForm* form = nullptr;
};

TEST_F(ShellTreeTest, ShowsTheBaseFolderAsAnExpandedRootOfItsSortedFolders) {
    TMwShellTree* tree = NewTree();
    cl::TTreeNode* root = tree->GetFirstNode();
    ASSERT_NE(root, nullptr);
    // The base folder is the only top-level node.
    EXPECT_EQ(root->GetNextSibling(), nullptr);
    EXPECT_TRUE(root->Expanded());
    // note.txt is absent because the default options do not include stoIncludeNonFolders.
    EXPECT_EQ(Captions(root), (std::vector<std::string>{"Alpha", "Beta"}));  // no files
    EXPECT_TRUE(root->Selected());
    EXPECT_TRUE(cl::SameText(tree->SelectedPathName(), scratch.Path()));

    // Children are listed when a node is first expanded.
    cl::TTreeNode* alpha = Child(root, "Alpha");
    // Alpha\Inner exists on disk, yet Alpha reports no children until it is expanded for the first
    // time.
    EXPECT_FALSE(alpha->HasChildren());
    // Expanding lists the children at once; no waiting is needed before the check.
    alpha->SetExpanded(true);
    EXPECT_EQ(Captions(alpha), (std::vector<std::string>{"Inner"}));
}

TEST_F(ShellTreeTest, SelectsAFolderByPath) {
    TMwShellTree* tree = NewTree();
    ASSERT_TRUE(tree->SelectPath(scratch / "Alpha\\Inner"));
    ASSERT_NE(tree->Selected(), nullptr);
    EXPECT_EQ(tree->Selected()->Text(), "Inner");
    EXPECT_TRUE(cl::SameText(tree->SelectedPathName(), scratch / "Alpha\\Inner"));
    EXPECT_TRUE(cl::SameText(tree->SelectedFolder()->PathName(), scratch / "Alpha\\Inner"));

    // Inner is two levels down, so three of the five steps find no parent and the root stays
    // selected.
    tree->GoUp(5);  // never past the root
    EXPECT_EQ(tree->Selected(), tree->GetFirstNode());
    EXPECT_TRUE(cl::SameText(tree->SelectedFolder()->PathName(), scratch.Path()));
}

TEST_F(ShellTreeTest, OptionsDecideWhichItemsAreShown) {
    // Made hidden before any tree exists, so each case's first fill already sees the attribute.
    MakeFolder(scratch / "Hidden", FILE_ATTRIBUTE_HIDDEN);
    const TMwShellTreeOptions base = kDefaultShellTreeOptions & ~ShellTreeOptionBit(stoDynamicRefresh);
    const struct {
        TMwShellTreeOptions options;
        std::vector<std::string> shown;
    } cases[] = {
        {base, {"Alpha", "Beta", "Hidden"}},
        {base & ~ShellTreeOptionBit(stoShowHidden), {"Alpha", "Beta"}},
        {base | ShellTreeOptionBit(stoIncludeNonFolders), {"Alpha", "Beta", "Hidden", "note.txt"}},
    };
    // Each tree is freed before the next is made, so only one tree is on the form at a time.
    for (const auto& c : cases) {
        TMwShellTree* tree = NewTree(c.options);
        EXPECT_EQ(Captions(tree->GetFirstNode()), c.shown) << "options " << c.options;
        cl::Free(tree);
    }

    // Switching an option at run time shows the tree anew.
    TMwShellTree* tree = NewTree(base);
    // Checked with no pumping, so the tree is shown anew inside SetOptions.
    tree->SetOptions(base & ~ShellTreeOptionBit(stoShowHidden));
    EXPECT_EQ(Captions(tree->GetFirstNode()), (std::vector<std::string>{"Alpha", "Beta"}));
}

TEST_F(ShellTreeTest, AddItemHandlersKeepItemsOut) {
    std::vector<std::string> offered;
    auto* tree = new TScratchTree(form, {scratch.Path(), scratch / "Alpha"});
    tree->SetOptions(kDefaultShellTreeOptions & ~ShellTreeOptionBit(stoDynamicRefresh));
    // Set before the base folder is given, so the very first fill asks the handler about every
    // item.
    tree->OnAddItem = TMwShAddItemEvent::FromFunction(
        [&](cl::TObject*, IShellFolder* folder, LPCITEMIDLIST parent, LPCITEMIDLIST item, ULONG attributes, bool& allow) {
            const std::string name = mw::GetRelativeDisplayName(folder, item, mw::TMwNameKind::InFolder);
            offered.push_back(name);
            EXPECT_TRUE(cl::SameText(mw::PidlToPath(parent), scratch.Path()));
            EXPECT_TRUE(attributes & SFGAO_FOLDER);
            // Each item arrives allowed; the handler can only take that away.
            EXPECT_TRUE(allow);
            // Refuses Beta now and Gamma, which does not exist yet, to show that the refusal also
            // holds for items found by a later refresh.
            allow = !cl::SameText(name, "Beta") && !cl::SameText(name, "Gamma");
        });
    tree->SetParent(form);
    tree->SetBounds(10, 10, 300, 300);
    tree->BaseFolder()->SetIdList(test::PidlOfPath(scratch.Path()).get());
    form->Show();
    ASSERT_TRUE(WaitFor([&] { return tree->NodeCount() > 0; }));
    // The order in which items are offered is not pinned, so it is sorted before comparing.
    std::sort(offered.begin(), offered.end());
    // note.txt is never offered: without stoIncludeNonFolders only folders reach the handler.
    EXPECT_EQ(offered, (std::vector<std::string>{"Alpha", "Beta"}));
    EXPECT_EQ(Captions(tree->GetFirstNode()), (std::vector<std::string>{"Alpha"}));

    // A refresh asks again for what is new, and still keeps out what was refused.
    MakeFolder(scratch / "Gamma");
    MakeFolder(scratch / "Delta");
    // The refresh is synchronous: Gamma is offered and refused, Delta is offered and kept, and
    // Alpha stays.
    tree->Refresh();
    EXPECT_EQ(Captions(tree->GetFirstNode()), (std::vector<std::string>{"Alpha", "Delta"}));
}

TEST_F(ShellTreeTest, FollowsFoldersMadeRenamedAndDeletedOnDisk) {
    // With dynamic refresh, so the watcher's notices alone bring disk changes into the tree.
    TMwShellTree* tree = NewTree(kDefaultShellTreeOptions);  // with dynamic refresh
    cl::TTreeNode* root = tree->GetFirstNode();
    std::vector<std::string> inserted, deleted;
    // Handlers are set after the first fill, so they see only the changes made below.
    tree->OnInsertItem = TMwShTreeInsertItemEvent::FromFunction([&](cl::TObject*, cl::TTreeNode* node) { inserted.push_back(node->Text()); });
    tree->OnDeleteItem = TMwShTreeDeleteItemEvent::FromFunction([&](cl::TObject*, cl::TTreeNode* node, TMwShellTreeData* data) {
        deleted.push_back(node->Text());
        // The check holds only for children of the root, which is why this handler is removed
        // before Alpha\Inner is deleted.
        EXPECT_TRUE(cl::SameText(data->PathName(), scratch / node->Text())) << node->Text();
    });

    MakeFolder(scratch / "Gamma");
    EXPECT_TRUE(WaitFor([&] { return Child(root, "Gamma") != nullptr; })) << "a new folder never showed";
    EXPECT_EQ(Captions(root), (std::vector<std::string>{"Alpha", "Beta", "Gamma"}));

    ASSERT_TRUE(MoveFileA((scratch / "Gamma").c_str(), (scratch / "Delta").c_str()));
    EXPECT_TRUE(WaitFor([&] { return Child(root, "Delta") && !Child(root, "Gamma"); })) << "a rename never showed";
    // The rename shows up as Delta added and Gamma removed, after the earlier insertion of Gamma.
    EXPECT_EQ(inserted, (std::vector<std::string>{"Gamma", "Delta"}));
    EXPECT_EQ(deleted, (std::vector<std::string>{"Gamma"}));
    // Cleared because Inner is not a child of the root and its path would fail the handler's
    // check.
    tree->OnDeleteItem = TMwShTreeDeleteItemEvent();

    // A selected folder that goes leaves its parent selected.
    ASSERT_TRUE(tree->SelectPath(scratch / "Alpha\\Inner"));
    ASSERT_EQ(tree->Selected()->Text(), "Inner");
    // Inner is empty, so RemoveDirectoryA can remove it.
    ASSERT_TRUE(RemoveDirectoryA((scratch / "Alpha\\Inner").c_str()));
    EXPECT_TRUE(WaitFor([&] { return Child(Child(root, "Alpha"), "Inner") == nullptr; })) << "a deleted folder stayed";
    ASSERT_NE(tree->Selected(), nullptr);
    // The selection falls back to the nearest node that is still there, here Alpha.
    EXPECT_EQ(tree->Selected()->Text(), "Alpha");
    EXPECT_TRUE(cl::SameText(tree->SelectedFolder()->PathName(), scratch / "Alpha"));
}

TEST_F(ShellTreeTest, LabelEditingRenamesTheFolderOnDisk) {
    TMwShellTree* tree = NewTree();
    std::vector<std::string> edited;
    tree->OnEdited = TMwShTreeEditedEvent::FromFunction([&](cl::TObject*, cl::TTreeNode*, std::string& text) {
        edited.push_back(text);
        if (text == "Shout") text = "SHOUT";
    });
    const struct {
        const char* from;
        const char* typed;
        const char* renamed;
    } cases[] = {
        {"Alpha", "  Gamma  ", "Gamma"},  // blanks round the name go
        {"Beta", "Shout", "SHOUT"},       // the handler has the last word
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(tree->SelectPath(scratch / c.from));
        cl::TTreeNode* node = tree->Selected();
        ASSERT_EQ(node->Text(), c.from);
        // Opens the edit box as the user would; the returned window is the edit control.
        HWND edit = TreeView_EditLabel(tree->Handle(), node->ItemId());
        ASSERT_NE(edit, nullptr) << c.from;
        SetWindowTextA(edit, c.typed);
        // FALSE ends the edit keeping the text, which starts the rename.
        TreeView_EndEditLabelNow(tree->Handle(), FALSE);
        EXPECT_TRUE(ut_test::Exists(scratch / c.renamed)) << c.typed;
        EXPECT_FALSE(ut_test::Exists(scratch / c.from)) << c.typed;
        // The same node stays and takes the new name; it is not replaced by a new node.
        EXPECT_EQ(node->Text(), c.renamed);
        EXPECT_TRUE(cl::SameText(tree->SelectedPathName(), scratch / c.renamed));
        EXPECT_TRUE(cl::SameText(tree->SelectedFolder()->PathName(), scratch / c.renamed));
    }
    EXPECT_EQ(edited, (std::vector<std::string>{"Gamma", "Shout"}));

    // The children of a renamed folder follow it.
    cl::TTreeNode* gamma = Child(tree->GetFirstNode(), "Gamma");
    // Inner is listed only once Gamma is expanded, and its path must be built from the new name
    // for SelectPath to find it.
    gamma->SetExpanded(true);
    ASSERT_TRUE(tree->SelectPath(scratch / "Gamma\\Inner"));
    EXPECT_TRUE(cl::SameText(tree->SelectedPathName(), scratch / "Gamma\\Inner"));

    // The root is not renamed.
    EXPECT_EQ(TreeView_EditLabel(tree->Handle(), tree->GetFirstNode()->ItemId()), nullptr);
}

TEST_F(ShellTreeTest, NewFoldersComeInLabelEditing) {
    TMwShellTree* tree = NewTree();
    // The second round finds New Folder already there and gets New Folder (2).
    for (const char* expected : {"New Folder", "New Folder (2)"}) {
        // Selecting the root makes the new folder in the scratch folder itself.
        tree->SetSelected(tree->GetFirstNode());
        ASSERT_TRUE(tree->CreateNewFolder()) << expected;
        EXPECT_TRUE(ut_test::Exists(scratch / expected));
        HWND edit = TreeView_GetEditControl(tree->Handle());
        ASSERT_NE(edit, nullptr) << expected;
        char text[MAX_PATH] = {};
        GetWindowTextA(edit, text, MAX_PATH);
        EXPECT_STREQ(text, expected);
        // TRUE cancels the edit, so the folder keeps the name it was given when created.
        TreeView_EndEditLabelNow(tree->Handle(), TRUE);
    }
    EXPECT_NE(Child(tree->GetFirstNode(), "New Folder (2)"), nullptr);
}

TEST_F(ShellTreeTest, ANewFolderThatFailsLeavesTheWatcherHeard) {
    TMwShellTree* tree = NewTree();
    ASSERT_TRUE(tree->SelectPath(scratch / "Beta"));
    // Beta, still selected, is gone from disk, so making a folder in it must fail.
    ASSERT_TRUE(RemoveDirectoryA((scratch / "Beta").c_str()));
    std::vector<std::string> warnings;
    // Stands in for the message box so the warning is recorded and nothing waits for a user.
    cl::DialogHooks().messageBox = [&](const std::string& text, cl::TMsgDlgType, cl::TMsgDlgButtons) {
        warnings.push_back(text);
        return cl::mrOk;
    };
    EXPECT_FALSE(tree->CreateNewFolder());
    // Restored before the next check so later tests show real dialogs again.
    cl::DialogHooks().messageBox = nullptr;
    EXPECT_FALSE(warnings.empty());
    MakeFolder(scratch / "Gamma");
    // Delivers the watcher's notice directly; after the failed attempt it must still lead to a
    // refresh that shows Gamma.
    tree->Perform(CM_MWWATCHERCHANGE, 0, 0);
    EXPECT_TRUE(WaitFor([&] { return Child(tree->GetFirstNode(), "Gamma") != nullptr; })) << "the watcher's change was dropped";
}

// A rename the shell refuses changes nothing on disk: the next change the watcher reports is
// a real one and must be heard.
TEST_F(ShellTreeTest, ARefusedRenameLeavesTheWatcherHeard) {
    TMwShellTree* tree = NewTree();
    ASSERT_TRUE(tree->SelectPath(scratch / "Alpha"));
    cl::TTreeNode* node = tree->Selected();
    HWND edit = TreeView_EditLabel(tree->Handle(), node->ItemId());
    ASSERT_NE(edit, nullptr);
    // Beta already exists, so the shell refuses the rename and Alpha keeps its name.
    SetWindowTextA(edit, "Beta");  // taken
    TreeView_EndEditLabelNow(tree->Handle(), FALSE);
    ASSERT_TRUE(ut_test::Exists(scratch / "Alpha"));
    MakeFolder(scratch / "Gamma");
    tree->Perform(CM_MWWATCHERCHANGE, 0, 0);
    // A shorter limit than the default suffices for a refresh that is expected.
    EXPECT_TRUE(WaitFor([&] { return Child(tree->GetFirstNode(), "Gamma") != nullptr; }, 5000))
        << "the watcher's change was dropped";
}

// A folder renamed from its context menu need not be the selected one: when the selection is
// inside it, the selected folder and the linked list follow it to its new place.
TEST_F(ShellTreeTest, RenamingAnAncestorOfTheSelectionMovesTheSelectedFolder) {
    // Gives Inner a file so the linked list's contents show which folder it is looking at.
    ut_test::WriteTextFile(scratch / "Alpha\\Inner\\i.txt", "i");
    TMwShellList* list = NewListBelow();
    TMwShellTree* tree = NewTree();
    tree->SetShellList(list);
    ASSERT_TRUE(tree->SelectPath(scratch / "Alpha\\Inner"));
    // The list must show Inner before the rename, so the later check proves it moved rather than
    // never arrived.
    ASSERT_TRUE(WaitFor([&] { return ListCaptions(list) == std::vector<std::string>{"i.txt"}; }));
    cl::TTreeNode* alpha = Child(tree->GetFirstNode(), "Alpha");
    ASSERT_NE(alpha, nullptr);
    // Edits Alpha while Inner stays selected: the renamed folder is an ancestor of the selection,
    // not the selection itself.
    HWND edit = TreeView_EditLabel(tree->Handle(), alpha->ItemId());
    ASSERT_NE(edit, nullptr);
    cl::TTreeNode* inner = tree->Selected();
    ASSERT_EQ(inner->Text(), "Inner");
    SetWindowTextA(edit, "Gamma");
    TreeView_EndEditLabelNow(tree->Handle(), FALSE);
    ASSERT_TRUE(ut_test::Exists(scratch / "Gamma\\Inner"));
    // The selected node is the same object; only the paths behind it change.
    EXPECT_EQ(tree->Selected(), inner);
    EXPECT_TRUE(cl::SameText(tree->SelectedPathName(), scratch / "Gamma\\Inner"));
    EXPECT_TRUE(cl::SameText(tree->SelectedFolder()->PathName(), scratch / "Gamma\\Inner"));
    // The linked list is moved to Inner's new place as well.
    EXPECT_TRUE(cl::SameText(mw::PidlToPath(list->FolderIdList()), scratch / "Gamma\\Inner"));
}

TEST_F(ShellTreeTest, KeysEditAndRefresh) {
    TMwShellTree* tree = NewTree();
    cl::TTreeNode* root = tree->GetFirstNode();

    // F2 edits a folder's label, not the root's.
    tree->Perform(WM_KEYDOWN, VK_F2, 0);
    EXPECT_EQ(TreeView_GetEditControl(tree->Handle()), nullptr);
    ASSERT_TRUE(tree->SelectPath(scratch / "Beta"));
    tree->Perform(WM_KEYDOWN, VK_F2, 0);
    EXPECT_NE(TreeView_GetEditControl(tree->Handle()), nullptr);
    // Cancelled, so Beta keeps its name for the rest of the test.
    TreeView_EndEditLabelNow(tree->Handle(), TRUE);

    // F5 refreshes, and so does Del on the root, which deletes nothing.
    MakeFolder(scratch / "Gamma");
    // The refresh runs inside the key's handling, so Gamma shows without pumping.
    tree->Perform(WM_KEYDOWN, VK_F5, 0);
    EXPECT_NE(Child(root, "Gamma"), nullptr);
    MakeFolder(scratch / "Delta");
    tree->SetSelected(root);
    // On the root, Del only refreshes: Delta appears and the scratch folder is still there.
    tree->Perform(WM_KEYDOWN, VK_DELETE, 0);
    EXPECT_NE(Child(root, "Delta"), nullptr);
    EXPECT_TRUE(ut_test::Exists(scratch.Path()));

    // Ctrl+C copies the selected folder to the clipboard through the shell.
    ASSERT_TRUE(OpenClipboard(nullptr));
    EmptyClipboard();
    CloseClipboard();
    ASSERT_TRUE(tree->SelectPath(scratch / "Beta"));
    // Perform sends no real keystroke, so Ctrl is shown as held by setting the thread's key state,
    // and the saved state is restored right after the key.
    BYTE keys[256] = {}, saved[256] = {};
    GetKeyboardState(saved);
    memcpy(keys, saved, sizeof keys);
    keys[VK_CONTROL] = 0x80;
    SetKeyboardState(keys);
    tree->Perform(WM_KEYDOWN, 'C', 0);
    SetKeyboardState(saved);
    // Either the file-drop format or the shell's id list format counts as a copy.
    EXPECT_TRUE(IsClipboardFormatAvailable(CF_HDROP) || IsClipboardFormatAvailable(RegisterClipboardFormatA("Shell IDList Array")));

    // Without the default key handling the keys are the tree view's own.
    tree->SetOptions(tree->Options() & ~ShellTreeOptionBit(stoDefaultKeyHandling));
    MakeFolder(scratch / "Epsilon");
    tree->Perform(WM_KEYDOWN, VK_F5, 0);
    // F5 now refreshes nothing, so Epsilon stays unlisted.
    EXPECT_EQ(Child(tree->GetFirstNode(), "Epsilon"), nullptr);
}

// Each key, and a fill with a refresh pending, reads the folders once: one OnFillStart.
TEST_F(ShellTreeTest, KeysAndFillsReadTheFoldersOnce) {
    // With the clipboard empty, Ctrl+V has nothing to paste, so its only effect is the refresh
    // being counted.
    ASSERT_TRUE(OpenClipboard(nullptr));  // nothing for "paste" to bring in
    EmptyClipboard();
    CloseClipboard();
    TMwShellTree* tree = NewTree();
    int fills = 0;
    // Counts fills through OnFillStart; each case expects exactly one.
    tree->OnFillStart = cl::TNotifyEvent::FromFunction([&](cl::TObject*) { ++fills; });
    const struct {
        // The empty string stands for the root, tested with *c.node below.
        const char* node;  // "" for the root
        WORD key;
        bool ctrl;
    } cases[] = {
        {"", VK_DELETE, false},  // no verb for the root: the refresh alone
        {"", 'V', true},
        {"Beta", 'V', true},  // the verb's refresh is the only one
    };
    for (const auto& c : cases) {
        if (*c.node) ASSERT_TRUE(tree->SelectPath(scratch / c.node));
        else tree->SetSelected(tree->GetFirstNode());
        BYTE keys[256] = {}, saved[256] = {};
        GetKeyboardState(saved);
        memcpy(keys, saved, sizeof keys);
        // Ctrl is cleared for the cases that do not use it, so a Ctrl held outside the test cannot
        // turn Del into another command.
        keys[VK_CONTROL] = c.ctrl ? 0x80 : 0;
        SetKeyboardState(keys);
        // Reset after the selection change, so only the key's fills are counted.
        fills = 0;
        tree->Perform(WM_KEYDOWN, c.key, 0);
        SetKeyboardState(saved);
        EXPECT_EQ(fills, 1) << c.node << " key " << c.key;
    }

    // A fill makes a refresh the watcher asked for before it needless.
    tree->Perform(CM_MWWATCHERCHANGE, 0, 0);
    fills = 0;
    // This fill covers the pending request, so no second fill may follow.
    tree->Fill();
    EXPECT_EQ(fills, 1);
    // Pumps for 2500 ms with nothing to wait for, long enough for a delayed refresh to run if it
    // were still scheduled.
    WaitFor([] { return false; }, 2500);  // past the longest refresh delay
    EXPECT_EQ(fills, 1) << "the pending refresh still ran";
    tree->OnFillStart = cl::TNotifyEvent();
}

// Renaming a folder above the selected one moves the selected folder with it: what the tree
// reports as selected must be the folder it shows, not the old path that no longer exists.
// The end of an edit may come as UTF-16 text when the parent asks for it.
TEST_F(ShellTreeTest, WideEndOfEditTextRenamesTheFolder) {
    TMwShellTree* tree = NewTree();
    ASSERT_TRUE(tree->SelectPath(scratch / "Beta"));
    cl::TTreeNode* node = tree->Selected();
    ASSERT_NE(TreeView_EditLabel(tree->Handle(), node->ItemId()), nullptr);
    // A writable array, because pszText is a non-const pointer in NMTVDISPINFOW.
    wchar_t typed[] = L"Gamma";
    NMTVDISPINFOW info{};
    info.hdr.hwndFrom = tree->Handle();
    // The control ID goes both in the header and in wParam, as a tree view's own notification
    // would carry it.
    info.hdr.idFrom = static_cast<UINT_PTR>(GetDlgCtrlID(tree->Handle()));
    info.hdr.code = TVN_ENDLABELEDITW;
    info.item.mask = TVIF_TEXT;
    info.item.hItem = node->ItemId();
    info.item.pszText = typed;
    // Sent to the form in the wide form, as the tree view would send its end-of-edit notification
    // to its parent.
    SendMessageW(form->Handle(), WM_NOTIFY, info.hdr.idFrom, reinterpret_cast<LPARAM>(&info));
    // TRUE closes the edit box without taking its text, so the rename must already have come from
    // the wide notification.
    TreeView_EndEditLabelNow(tree->Handle(), TRUE);
    EXPECT_TRUE(ut_test::Exists(scratch / "Gamma"));
    EXPECT_FALSE(ut_test::Exists(scratch / "Beta"));
    EXPECT_EQ(node->Text(), "Gamma");
}

TEST_F(ShellTreeTest, GoesWithoutLeavingWorkBehind) {
    // Watcher running, a refresh pending, then the tree goes; a change arriving afterwards
    // reaches nothing.
    TMwShellTree* tree = NewTree(kDefaultShellTreeOptions);
    // Made after the tree has filled, so the watcher has a change to report while the tree is
    // being freed.
    MakeFolder(scratch / "Gamma");
    MSG msg;
    // Pumps until the queue is momentarily empty or 500 ms pass, without draining everything the
    // change may still bring.
    WaitFor([&] { return PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE) == FALSE; }, 500);
    HWND window = tree->Handle();
    // Frees the tree with its watcher running and a refresh possibly scheduled.
    cl::Free(tree);
    EXPECT_FALSE(IsWindow(window));
    // Pumps long enough for any late timer or watcher message to be dispatched; the test passes if
    // nothing reaches the freed tree.
    WaitFor([] { return false; }, 2500);
}

TEST_F(ShellTreeTest, ALinkedListShowsTheSelectedFolder) {
    ut_test::WriteTextFile(scratch / "Alpha\\a.txt", "a");
    ut_test::WriteTextFile(scratch / "Beta\\b.txt", "b");
    TMwShellList* list = NewListBelow();
    TMwShellTree* tree = NewTree();
    tree->SetShellList(list);
    // Linking one side links the other as well.
    EXPECT_EQ(list->ShellTree(), tree);

    ASSERT_TRUE(tree->SelectPath(scratch / "Alpha"));
    // Sorted captions: the folder Inner and the file a.txt in Alpha.
    EXPECT_TRUE(WaitFor([&] { return ListCaptions(list) == std::vector<std::string>{"Inner", "a.txt"}; }))
        << ::testing::PrintToString(ListCaptions(list));

    // Browsing with the keys reaches the list once the selection rests.
    tree->SetSelected(Child(tree->GetFirstNode(), "Beta"));
    // Still Alpha right after the change: the list waits for the selection to rest.
    EXPECT_TRUE(cl::SameText(mw::PidlToPath(list->FolderIdList()), scratch / "Alpha")) << "at once";
    EXPECT_TRUE(WaitFor([&] { return ListCaptions(list) == std::vector<std::string>{"b.txt"}; }));
    EXPECT_TRUE(cl::SameText(tree->SelectedPathName(), scratch / "Beta"));

    // Entering a folder in the list selects it in the tree.
    ASSERT_TRUE(tree->SelectPath(scratch / "Alpha"));
    ASSERT_TRUE(WaitFor([&] { return ListCaptions(list) == std::vector<std::string>{"Inner", "a.txt"}; }));
    int inner = 0;
    while (inner < list->ItemCount() && list->Item(inner)->Caption() != "Inner") ++inner;
    ASSERT_LT(inner, list->ItemCount());
    list->OpenItem(list->Item(inner));
    EXPECT_TRUE(WaitFor([&] { return tree->Selected() && tree->Selected()->Text() == "Inner"; }));

    // Either side may go first.
    cl::Free(list);
    EXPECT_EQ(tree->ShellList(), nullptr);
    auto* second = new TMwShellList(form);
    second->SetParent(form);
    tree->SetShellList(second);
    // And freeing the tree makes the list forget the tree.
    cl::Free(tree);
    EXPECT_EQ(second->ShellTree(), nullptr);
}

TEST_F(ShellTreeTest, BrowsingWithTheKeysKeepsARefreshThatIsPending) {
    TMwShellList* list = NewListBelow();
    TMwShellTree* tree = NewTree();
    tree->SetShellList(list);
    ASSERT_TRUE(tree->SelectPath(scratch / "Alpha"));
    MakeFolder(scratch / "Gamma");
    // Leaves a watcher refresh pending before the selection changes.
    tree->Perform(CM_MWWATCHERCHANGE, 0, 0);
    // A keyboard-style selection change, whose delayed update of the list must not cancel the
    // pending refresh.
    tree->SetSelected(Child(tree->GetFirstNode(), "Beta"));
    EXPECT_TRUE(WaitFor([&] { return Child(tree->GetFirstNode(), "Gamma") != nullptr; })) << "the refresh was dropped";
    EXPECT_TRUE(WaitFor([&] { return cl::SameText(mw::PidlToPath(list->FolderIdList()), scratch / "Beta"); }))
        << "the selection never reached the list";
}

TEST_F(ShellTreeTest, FormResourcesSetTheBaseFolderOptionsAndList) {
    // Registers the class library and the controls, so the form reader can create TMwShellTree and
    // TMwShellList by their class names.
    cl::RegisterClassLibrary();
    RegisterQuillonControls();
    const std::vector<uint8_t> pidl = test::BytesOf(test::PidlOfPath(scratch.Path()).get());
    // The hex text is "00", then the pidl's size in four bytes, lowest first, then the pidl's
    // bytes; a 30-byte pidl starts "001E000000".
    std::string hex = "00";
    char byte[3];
    for (int shift = 0; shift < 32; shift += 8) {
        snprintf(byte, sizeof byte, "%02X", static_cast<unsigned>((pidl.size() >> shift) & 0xFF));
        hex += byte;
    }
    for (uint8_t b : pidl) {
        snprintf(byte, sizeof byte, "%02X", b);
        hex += byte;
    }
    // ShellList names Files, which is declared after the tree, so the reference is resolved once
    // the whole form has been read.
    cl::ReadFormResource(*form,
                         "object F: TForm\n"
                         "  object Tree: TMwShellTree\n"
                         "    Width = 200\n    Height = 300\n"
                         "    BaseFolder.Pidl = {" + hex + "}\n"
                         "    Options = [stoAutoFill, stoIncludeNonFolders, stoShowHidden]\n"
                         "    ShellList = Files\n"
                         "  end\n"
                         "  object Files: TMwShellList\n"
                         "    Left = 210\n    Width = 150\n    Height = 300\n"
                         "  end\n"
                         "end\n",
                         "F");
    auto* tree = dynamic_cast<TMwShellTree*>(form->FindComponent("Tree"));
    auto* list = dynamic_cast<TMwShellList*>(form->FindComponent("Files"));
    ASSERT_NE(tree, nullptr);
    ASSERT_NE(list, nullptr);
    // Exactly the three options listed; the defaults that the text leaves out are not kept.
    EXPECT_EQ(tree->Options(), ShellTreeOptionBit(stoAutoFill) | ShellTreeOptionBit(stoIncludeNonFolders) | ShellTreeOptionBit(stoShowHidden));
    EXPECT_EQ(tree->ShellList(), list);
    EXPECT_EQ(list->ShellTree(), tree);
    form->Show();
    ASSERT_TRUE(WaitFor([&] { return tree->NodeCount() > 0; }));
    // Hidden folders and non-folders are both allowed by these options, so note.txt is listed
    // after the folders.
    EXPECT_EQ(Captions(tree->GetFirstNode()), (std::vector<std::string>{"Alpha", "Beta", "note.txt"}));
    // The linked list is moved to the tree's selected folder, the base folder itself.
    EXPECT_TRUE(WaitFor([&] { return cl::SameText(mw::PidlToPath(list->FolderIdList()), scratch.Path()); }));
}

// A new base folder set while a name is being edited is shown once the edit ends.
TEST_F(ShellTreeTest, ABaseFolderChangedDuringAnEditIsShownAfterIt) {
    TMwShellTree* tree = NewTree();
    ASSERT_TRUE(tree->SelectPath(scratch / "Beta"));
    ASSERT_NE(TreeView_EditLabel(tree->Handle(), tree->Selected()->ItemId()), nullptr);
    // Sets the new base folder while Beta's edit box is still open.
    tree->BaseFolder()->SetIdList(test::PidlOfPath(scratch / "Alpha").get());
    // Cancelling the edit lets the tree show the base folder it was given during the edit.
    TreeView_EndEditLabelNow(tree->Handle(), TRUE);
    ASSERT_NE(tree->GetFirstNode(), nullptr);
    // The new root is Alpha, and its child Inner is listed.
    EXPECT_EQ(tree->GetFirstNode()->Text(), "Alpha");
    EXPECT_EQ(Captions(tree->GetFirstNode()), (std::vector<std::string>{"Inner"}));
}

TEST_F(ShellTreeTest, RefreshesWaitForTheEndOfALabelEdit) {
    TMwShellTree* tree = NewTree();
    cl::TTreeNode* root = tree->GetFirstNode();
    ASSERT_TRUE(tree->SelectPath(scratch / "Beta"));
    ASSERT_NE(TreeView_EditLabel(tree->Handle(), tree->Selected()->ItemId()), nullptr);
    // While an edit box is open the tree asks for all keys, so Enter and Esc reach the edit
    // instead of the dialog.
    EXPECT_EQ(SendMessageA(tree->Handle(), WM_GETDLGCODE, 0, 0) & DLGC_WANTALLKEYS, DLGC_WANTALLKEYS);
    MakeFolder(scratch / "Gamma");
    // Asked for during the edit, this refresh is held back rather than run under the edit box.
    tree->Refresh();
    EXPECT_EQ(Child(root, "Gamma"), nullptr) << "a refresh under the edit box";
    TreeView_EndEditLabelNow(tree->Handle(), TRUE);
    // The held-back refresh runs as the edit ends.
    EXPECT_NE(Child(root, "Gamma"), nullptr) << "the refresh asked for was lost";
}

TEST_F(ShellTreeTest, DragsOverFoldersAskTheirShellDropTargets) {
    TMwShellTree* tree = NewTree();
    cl::TTreeNode* root = tree->GetFirstNode();
    cl::TTreeNode* beta = Child(root, "Beta");
    // A data object holding note.txt, described by the scratch folder's pidl and the file's
    // relative pidl.
    auto parent = test::PidlOfPath(scratch.Path());
    mw::TShellFolderPtr folder;
    ASSERT_HRESULT_SUCCEEDED(mw::BindToFolder(parent.get(), folder));
    auto note = test::ParseIn(folder.Get(), "note.txt");
    ASSERT_TRUE(note);
    auto data = dragdrop::TComPtr<IDataObject>::Adopt(mw::TMwShellDataObject::Create(parent.get(), {note.get()}));
    ASSERT_TRUE(data);

    // Over a folder: the folder's own answer (a copy, with Ctrl held), plus the scroll bit.
    const DWORD copyKeys = MK_LBUTTON | MK_CONTROL;
    DWORD effect = DROPEFFECT_COPY | DROPEFFECT_MOVE;
    tree->DragEnter(data.Get(), copyKeys, ScreenPointOf(tree, beta), &effect);
    EXPECT_EQ(effect, DROPEFFECT_COPY);
    // The folder under the point is shown as the drop target.
    EXPECT_EQ(TreeView_GetDropHilight(tree->Handle()), beta->ItemId());
    effect = DROPEFFECT_COPY | DROPEFFECT_MOVE;
    tree->DragOver(copyKeys, ScreenPointOf(tree, beta), &effect);
    // Apart from the scroll bit, the effect is the copy the folder allowed.
    EXPECT_EQ(effect & ~DROPEFFECT_SCROLL, DROPEFFECT_COPY);
    EXPECT_TRUE(effect & DROPEFFECT_SCROLL);

    // The root takes nothing.
    effect = DROPEFFECT_COPY;
    // No Ctrl this time, and the root allows no drop whatever the keys.
    tree->DragOver(MK_LBUTTON, ScreenPointOf(tree, root), &effect);
    EXPECT_EQ(effect & ~DROPEFFECT_SCROLL, DROPEFFECT_NONE);
    EXPECT_EQ(TreeView_GetDropHilight(tree->Handle()), nullptr);
    tree->DragLeave();

    // The effect of a node can be asked directly as well, outside a drag.
    EXPECT_EQ(tree->DropEffectOfNode(beta) & DROPEFFECT_COPY, DROPEFFECT_COPY);

    // Resting over a collapsed folder opens it after the hover time.
    cl::TTreeNode* alpha = Child(root, "Alpha");
    ASSERT_FALSE(alpha->Expanded());
    effect = DROPEFFECT_COPY;
    tree->DragEnter(data.Get(), copyKeys, ScreenPointOf(tree, alpha), &effect);
    // DragOver is repeated on every round, as a real drag keeps sending it, until the hover time
    // has passed and Alpha opens.
    EXPECT_TRUE(WaitFor([&] {
        DWORD over = DROPEFFECT_COPY;
        tree->DragOver(copyKeys, ScreenPointOf(tree, alpha), &over);
        return alpha->Expanded();
    }));
    EXPECT_EQ(Captions(alpha), (std::vector<std::string>{"Inner"}));
    tree->DragLeave();

    // A drop goes to the folder's drop target (Wine's answers without copying anything), and
    // over the root to nothing.
    const struct {
        cl::TTreeNode* node;
        DWORD effect;
    } drops[] = {{beta, DROPEFFECT_COPY}, {root, DROPEFFECT_NONE}};
    for (const auto& d : drops) {
        effect = DROPEFFECT_COPY;
        tree->DragEnter(data.Get(), copyKeys, ScreenPointOf(tree, d.node), &effect);
        effect = DROPEFFECT_COPY;
        // Only Ctrl is passed, since the button has been released at drop time.
        tree->Drop(data.Get(), MK_CONTROL, ScreenPointOf(tree, d.node), &effect);
        EXPECT_EQ(effect, d.effect) << d.node->Text();
    }
    // No drop highlight is left behind by the drops.
    EXPECT_EQ(TreeView_GetDropHilight(tree->Handle()), nullptr);
}

TEST_F(ShellTreeTest, DeepFoldersAreReachedAndRefreshed) {
    // Nested folders up to a path of about 240 characters.
    std::string path = scratch.Path();
    std::vector<std::string> names;
    // Each name "LevelN_xxxx" adds 12 characters with its backslash while N has one digit and 13
    // after that; starting from a 40-character path, ten levels reach 160, six more reach 238, and
    // 250 would pass the limit, so 16 levels are made.
    for (int level = 0; path.size() + 12 < 240; ++level) {
        names.push_back("Level" + std::to_string(level) + "_xxxx");
        path += "\\" + names.back();
        MakeFolder(path);
    }
    TMwShellTree* tree = NewTree();
    ASSERT_TRUE(tree->SelectPath(path));
    ASSERT_NE(tree->Selected(), nullptr);
    EXPECT_EQ(tree->Selected()->Text(), names.back());
    // The root is level 0, so the deepest folder's level equals the number of names.
    EXPECT_EQ(tree->Selected()->Level(), static_cast<int>(names.size()));
    // Expanded so its children are listed, because refreshes look only at listed folders.
    tree->Selected()->SetExpanded(true);  // listed, so that refreshes look at it
    MakeFolder(path + "\\New");
    // The refresh reaches the deepest level, and the selection keeps its path.
    tree->Refresh();
    EXPECT_NE(Child(tree->Selected(), "New"), nullptr);
    EXPECT_TRUE(cl::SameText(tree->SelectedPathName(), path));
}

TEST_F(ShellTreeTest, RightClicksShowTheShellsMenuForTheNode) {
    int treeMenus = 0;
    // Counts every show of the tree's own popup menu and returns no choice.
    cl::TPopupMenu::PopupHook() = [&](cl::TPopupMenu&, int, int) -> cl::TMenuItem* {
        ++treeMenus;
        return nullptr;
    };
    for (const bool readOnly : {false, true}) {  // Wine's menu offers no rename either way
        // A probe tree watching only the scratch folder.
        auto* tree = new TMenuProbeTree(form, {scratch.Path()});
        tree->SetOptions(kDefaultShellTreeOptions & ~ShellTreeOptionBit(stoDynamicRefresh));
        tree->SetParent(form);
        tree->SetBounds(10, 10, 300, 300);
        tree->SetReadOnly(readOnly);
        // The tree has a popup menu of its own, so the test can check that the shell's menu shows
        // in its place.
        tree->SetPopupMenu(new cl::TPopupMenu(form));
        std::vector<std::string> hints;
        tree->OnPopupHint = TMwShPopupHintEvent::FromFunction([&](cl::TObject*, const std::string& hint) { hints.push_back(hint); });
        tree->BaseFolder()->SetIdList(test::PidlOfPath(scratch.Path()).get());
        form->Show();
        ASSERT_TRUE(WaitFor([&] { return tree->NodeCount() > 0; }));
        // Brought to the foreground so the menu can open and then be closed.
        SetForegroundWindow(form->Handle());

        const POINTL at = ScreenPointOf(tree, Child(tree->GetFirstNode(), "Beta"));
        // NM_RCLICK carries no point, so the cursor is put over Beta for the node under it to be
        // found.
        SetCursorPos(at.x, at.y);
        NMHDR header{tree->Handle(), 0, static_cast<UINT>(NM_RCLICK)};
        // Sent to the form as the tree view would report a right click to its parent.
        SendMessageA(form->Handle(), WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&header));

        EXPECT_FALSE(tree->menuTexts.empty()) << "no shell menu";
        // Hovering over a command reports its help text; closing the menu an empty one.
        ASSERT_GE(hints.size(), 2u);
        // The menu's closing is reported as an empty hint after the command's text.
        EXPECT_TRUE(hints.back().empty());
        EXPECT_TRUE(std::any_of(tree->menuTexts.begin(), tree->menuTexts.end(),
                                [](const std::string& t) { return cl::SameText(t, "&Copy"); }))
            << ::testing::PrintToString(tree->menuTexts);
        cl::Free(tree);
    }
    // The tree's own menu was never shown for either tree.
    EXPECT_EQ(treeMenus, 0) << "the tree's own menu showed as well";
    cl::TPopupMenu::PopupHook() = nullptr;
}

TEST_F(ShellTreeTest, DrivesComingAndGoingRefreshTheTree) {
    TMwShellTree* tree = NewTree();
    MakeFolder(scratch / "Gamma");
    // The window that receives device change messages for the whole process.
    HWND dispatcher = mw::DeviceChangeHandler()->WindowReceiver();
    const struct {
        WPARAM event;
        bool refreshes;
    } cases[] = {{0x0007, false}, {0x8000, true}};  // a configuration change; a device arrival
    for (const auto& c : cases) {
        SendMessageA(dispatcher, WM_DEVICECHANGE, c.event, 0);
        // A case that expects no refresh waits only 1000 ms.
        const bool shown = WaitFor([&] { return Child(tree->GetFirstNode(), "Gamma") != nullptr; }, c.refreshes ? kDeadline : 1000);
        EXPECT_EQ(shown, c.refreshes) << c.event;
    }
}

TEST_F(ShellTreeTest, TheDesktopIsTheRootWithoutABaseFolder) {
    // No base folder is set, so the root is the desktop.
    auto* tree = new TScratchTree(form, {scratch.Path()});
    tree->SetOptions(kDefaultShellTreeOptions & ~ShellTreeOptionBit(stoDynamicRefresh));
    tree->SetParent(form);
    tree->SetBounds(10, 10, 300, 300);
    form->Show();
    ASSERT_TRUE(WaitFor([&] { return tree->NodeCount() > 0; }));
    cl::TTreeNode* root = tree->GetFirstNode();
    // The desktop's display name is that of the empty pidl.
    EXPECT_EQ(root->Text(), mw::GetPidlDisplayName(mw::EmptyPidl().get()));
    EXPECT_TRUE(root->Expanded());
    EXPECT_TRUE(root->HasChildren());

    // Any folder is reached from there.
    ASSERT_TRUE(tree->SelectPath(scratch / "Alpha\\Inner"));
    ASSERT_NE(tree->Selected(), nullptr);
    EXPECT_EQ(tree->Selected()->Text(), "Inner");
    EXPECT_TRUE(cl::SameText(tree->SelectedPathName(), scratch / "Alpha\\Inner"));

    // A folder outside the file system has no room for a new folder (nor does the current
    // folder stand in for it).
    mw::TPidlPtr computer;
    // Picks the Computer folder, which has no file system path.
    ASSERT_HRESULT_SUCCEEDED(mw::SpecialFolderLocation(nullptr, CSIDL_DRIVES, computer));
    // Sets the selected folder's id list directly, without going through a node.
    tree->SelectedFolder()->SetIdList(computer.get());
    ASSERT_EQ(mw::ComparePidls(tree->SelectedFolder()->GetIdList(), computer.get()), 0);
    // A folder outside the file system has an empty path.
    EXPECT_EQ(tree->SelectedPathName(), "");
    // Makes the scratch folder the current directory, so a new folder made in the current
    // directory would show up there.
    ASSERT_TRUE(SetCurrentDirectoryA(scratch.Path().c_str()));
    EXPECT_FALSE(tree->CreateNewFolder());
    EXPECT_FALSE(ut_test::Exists(scratch / "New Folder"));
    // Moves the current directory off the scratch folder, so it is not held open when the folder
    // is removed.
    SetCurrentDirectoryA("C:\\");
}

TEST_F(ShellTreeTest, RefreshesLeaveDirectoryLinksAlone) {
    // Skipped where no directory link can be made.
    if (!ut_test::MakeDirectoryLink(scratch / "Loop", scratch.Path())) GTEST_SKIP() << "no directory links here";
    TMwShellTree* tree = NewTree();
    cl::TTreeNode* loop = Child(tree->GetFirstNode(), "Loop");
    ASSERT_NE(loop, nullptr);
    // Lists the link and the link found inside it, so a walk through links would reach Zeta below
    // it.
    loop->SetExpanded(true);
    ASSERT_NE(Child(loop, "Loop"), nullptr);
    Child(loop, "Loop")->SetExpanded(true);

    MakeFolder(scratch / "Zeta");
    tree->Refresh();
    // The new folder shows at the top level...
    EXPECT_NE(Child(tree->GetFirstNode(), "Zeta"), nullptr);
    // ...but not under the link, whose target is the scratch folder itself.
    EXPECT_EQ(Child(loop, "Zeta"), nullptr) << "the walk went through the link";
}

TEST_F(ShellTreeTest, FoldersOutsideTheBaseFolderAreNotReached) {
    // A second scratch folder, outside the tree's base folder.
    ut_test::ScratchFolder elsewhere;
    MakeFolder(elsewhere / "Far");
    TMwShellTree* tree = NewTree();
    ASSERT_TRUE(tree->SelectPath(scratch / "Beta"));
    // Beta must still be selected afterwards and no node may be added, though the call itself is
    // asserted to succeed.
    ASSERT_TRUE(tree->SelectPath(elsewhere / "Far"));
    EXPECT_EQ(Captions(tree->GetFirstNode()), (std::vector<std::string>{"Alpha", "Beta"})) << "a stranger's node was added";
    EXPECT_EQ(tree->Selected()->Text(), "Beta");
}

TEST_F(ShellTreeTest, AGoneSubtreeReportsItsNodesChildrenFirst) {
    // Three levels down, so the gone subtree has three listed nodes.
    MakeFolder(scratch / "Alpha\\Inner\\Core");
    TMwShellTree* tree = NewTree();
    // Selecting Core lists Alpha and Inner on the way to it.
    ASSERT_TRUE(tree->SelectPath(scratch / "Alpha\\Inner\\Core"));
    // The selection moves to the root so the deleted nodes are not selected.
    tree->SetSelected(tree->GetFirstNode());
    std::vector<std::string> deleted;
    tree->OnDeleteItem = TMwShTreeDeleteItemEvent::FromFunction([&](cl::TObject*, cl::TTreeNode* node, TMwShellTreeData* data) {
        data->ResetCache();  // the path is built afresh from the parents' records
        deleted.push_back(data->PathName());
    });
    // Deletes Alpha with everything below it.
    ut::DeleteFolderContents(scratch / "Alpha", true);
    ASSERT_FALSE(ut_test::Exists(scratch / "Alpha"));
    tree->Refresh();
    // Deepest first: Core, then Inner, then Alpha.
    const std::vector<std::string> expected{scratch / "Alpha\\Inner\\Core", scratch / "Alpha\\Inner", scratch / "Alpha"};
    ASSERT_EQ(deleted.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_TRUE(cl::SameText(deleted[i], expected[i])) << deleted[i];
    tree->OnDeleteItem = TMwShTreeDeleteItemEvent();
}

}  // namespace
