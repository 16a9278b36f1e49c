/*
 * Shows shell folders below a base folder as a tree, filling each node from an IShellFolder
 * enumeration only when it is first expanded and keeping one TMwShellTreeData record per node in
 * nodeData_, keyed by the tree item handle. The selected node is mirrored into the selectedFolder_
 * locator and handed to a linked shell list, while TBusy scopes (busyCount_) stop locator and tree
 * selection from re-triggering each other. A change-watcher thread and device notifications start
 * refreshTimer_, and its tag decides whether the tick applies a delayed selection or refreshes the
 * tree. Refresh reconciles filled nodes with the folders' current contents, and it and Fill are
 * postponed through refreshWanted_ and fillWanted_ while a drag or label edit runs. Label edits
 * rename through the shell; keys, drops, painting and the mouse wheel are handled in the window
 * code.
 */
#include "controls/shell/MwCustomShellTree.h"

#include <dbt.h>
#include <shellapi.h>

#include <algorithm>
#include <vector>

#include "classlib/core/ClassBuilder.h"
#include "classlib/core/TextUtils.h"
#include "classlib/win/Application.h"
#include "classlib/win/Form.h"
#include "classlib/win/Screen.h"
#include "controls/shell/DriveRoot.h"
#include "controls/shell/DriveValidation.h"
#include "controls/shell/ForwardingDropTarget.h"
#include "controls/shell/MwChangeHandlerThread.h"
#include "controls/shell/MwCustomShellList.h"
#include "controls/shell/MwIdListArray.h"
#include "controls/shell/MwPidlList.h"
#include "controls/shell/NewFolder.h"
#include "controls/shell/QuietErrors.h"
#include "controls/shell/ShellContextMenu.h"
#include "controls/shell/ShellControlsSetup.h"
#include "controls/shell/ShellDisplayNames.h"
#include "controls/shell/ShellErrors.h"
#include "controls/shell/ShellItemEnumeration.h"
#include "controls/shell/ShellFolders.h"
#include "controls/shell/SystemImageLists.h"
#include "dragdrop/AnsiText.h"

namespace {

// Posted to itself by a new window: fill once the window is complete.
constexpr UINT CM_MWFILLWHENEMPTY = WM_USER + 103;  // 0x0467

// refreshTimer_ carries one of these tags to say what is pending; tag 0 means nothing is.
constexpr int kTagSelection = 1;
constexpr int kTagRefresh = 2;
// Delays in milliseconds: 500 after a keyboard selection, 400 for a refresh while the tree has
// focus, 2000 while it does not.
constexpr int kSelectionDelay = 500;
constexpr int kRefreshDelayFocused = 400;
constexpr int kRefreshDelay = 2000;

// What AddShellNode asks of an item: has sub-folders, file system, folder, file-system
// ancestor, removable, link, share, ghosted.
constexpr ULONG kItemAttributes = SFGAO_HASSUBFOLDER | SFGAO_FILESYSTEM | SFGAO_FOLDER | SFGAO_FILESYSANCESTOR |
                                  SFGAO_REMOVABLE | SFGAO_LINK | SFGAO_SHARE | SFGAO_GHOSTED;

// Names used to stream the Options set property.
const cl::TEnumNames kShellTreeOptionNames{{{"stoAutoFill", stoAutoFill},
                                            {"stoVirtualFolders", stoVirtualFolders},
                                            {"stoDesignInteractive", stoDesignInteractive},
                                            {"stoDefaultKeyHandling", stoDefaultKeyHandling},
                                            {"stoContextMenus", stoContextMenus},
                                            {"stoDynamicRefresh", stoDynamicRefresh},
                                            {"stoIncludeNonFolders", stoIncludeNonFolders},
                                            {"stoOleDrag", stoOleDrag},
                                            {"stoOleDrop", stoOleDrop},
                                            {"stoShowHidden", stoShowHidden}}};

// The signed low 16 bits of a successful CompareIDs; 0 when it failed.
int CompareResult(HRESULT result) { return SUCCEEDED(result) ? static_cast<short>(HRESULT_CODE(result)) : 0; }

// Walks up the parent chain from node; a node counts as below itself.
bool IsBelowOrSame(cl::TTreeNode* node, cl::TTreeNode* ancestor) {
    for (cl::TTreeNode* n = node; n; n = n->Parent())
        if (n == ancestor) return true;
    return false;
}

// A directory link (a junction or symbolic link): its contents are another folder's.
bool IsDirectoryLink(const std::string& path) {
    // An item without a file-system path is never treated as a link.
    if (path.empty()) return false;
    const DWORD attributes = GetFileAttributesA(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_REPARSE_POINT);
}

// Gives an image list (if any) a background colour for one scope.
class TImageListBkColor {
public:
    // The previous colour is kept in old_ and put back by the destructor; a null list is left
    // alone in both places.
    TImageListBkColor(HIMAGELIST list, COLORREF colour) : list_(list), old_(list ? ImageList_SetBkColor(list, colour) : CLR_NONE) {}
    ~TImageListBkColor() {
        if (list_) ImageList_SetBkColor(list_, old_);
    }
    TImageListBkColor(const TImageListBkColor&) = delete;
    TImageListBkColor& operator=(const TImageListBkColor&) = delete;

private:
    HIMAGELIST list_;
    COLORREF old_;
};

}  // namespace

// Counts nested busy scopes; while busyCount_ is above 0, SelectPidl does nothing and Change and
// SelectedFolderChanged only record the folder, which keeps a selection made by the tree from
// coming back to it through the locator.
struct TMwCustomShellTree::TBusy {
    explicit TBusy(TMwCustomShellTree& tree) : tree_(tree) { ++tree_.busyCount_; }
    ~TBusy() { --tree_.busyCount_; }
    TBusy(const TBusy&) = delete;
    TBusy& operator=(const TBusy&) = delete;
    TMwCustomShellTree& tree_;
};

// Pairs BeginUpdate with EndUpdate, also when the scope is left by an exception.
struct TMwCustomShellTree::TUpdate {
    explicit TUpdate(TMwCustomShellTree& tree) : tree_(tree) { tree_.BeginUpdate(); }
    ~TUpdate() { tree_.EndUpdate(); }
    TUpdate(const TUpdate&) = delete;
    TUpdate& operator=(const TUpdate&) = delete;
    TMwCustomShellTree& tree_;
};

// Describes the published properties and events once; the function-local static is built on the
// first call and then reused.
const cl::TClassInfo& TMwCustomShellTree::StaticClass() {
    using T = TMwCustomShellTree;
    static const auto info = cl::TClassBuilder<T>("TMwCustomShellTree", TMwCustomTreeView::StaticClass())
                                 .Enum<TMwAboutInfo>("About", &T::About, &T::SetAbout, mw::kAboutInfoNames)
                                 .Object("BaseFolder", &T::BaseFolder)
                                 .Set("Options", &T::Options, &T::SetOptions, kShellTreeOptionNames)
                                 .Ref<TMwCustomShellList>("ShellList", &T::ShellList, &T::SetShellList)
                                 .Event("OnAddItem", &T::OnAddItem)
                                 .Event("OnDeleteItem", &T::OnDeleteItem)
                                 .Event("OnInsertItem", &T::OnInsertItem)
                                 .Event("OnPopupHint", &T::OnPopupHint)
                                 .Event("OnEdited", &T::OnEdited)
                                 .Event("OnFillStart", &T::OnFillStart)
                                 .Event("OnFillComplete", &T::OnFillComplete)
                                 .Build();
    return *info;
}

// The timer has no owner and starts disabled; StartTimer arms it with a tag.
TMwCustomShellTree::TMwCustomShellTree(cl::TComponent* owner)
    : TMwCustomTreeView(owner), refreshTimer_(std::make_unique<cl::TTimer>(nullptr)) {
    refreshTimer_->SetEnabled(false);
    refreshTimer_->SetOnTimer(cl::TNotifyEvent(this, &TMwCustomShellTree::TimerTick));
    baseFolder_.OnChange = cl::TNotifyEvent(this, &TMwCustomShellTree::BaseFolderChanged);
    selectedFolder_.OnChange = cl::TNotifyEvent(this, &TMwCustomShellTree::SelectedFolderChanged);
    SetShowRoot(false);
    SetBounds(Left(), Top(), 150, 150);
    const mw::THoverSettings& hover = mw::HoverExpandSettings();
    dragScroll_.SetHover(hover.time, static_cast<int>(hover.width), static_cast<int>(hover.height));
    menuHandler_.onPopupHint = [this](const std::string& hint) { OnPopupHint(this, hint); };
    // The same event value is handed to RemoveListener in the destructor.
    mw::DeviceChangeHandler()->AddListener(TMwDeviceChangeEvent(this, &TMwCustomShellTree::DeviceChange));
}

// The alive_ flag is cleared first, and the list is unlinked and the timer freed before the window
// goes, so no tick or list call reaches a half-destroyed tree.
TMwCustomShellTree::~TMwCustomShellTree() {
    *alive_ = false;
    SetShellList(nullptr);
    mw::DeviceChangeHandler()->RemoveListener(TMwDeviceChangeEvent(this, &TMwCustomShellTree::DeviceChange));
    refreshTimer_.reset();
    Destroying();
    RevokeDropTarget();
    FreeWatcher();
    DestroyHandle();
    dragData_.Reset();
}

// ---- properties ----

void TMwCustomShellTree::SetBaseFolder(const TMwShellLocator* folder) {
    // Assignments made while the component is loading are ignored.
    if (IsLoading()) return;
    baseFolder_.Assign(folder);
}

void TMwCustomShellTree::SetSelectedFolder(const TMwShellLocator* folder) { selectedFolder_.Assign(folder); }

bool TMwCustomShellTree::SelectPath(const std::string& path) {
    mw::TPidlPtr pidl;
    // A path that cannot be turned into an id list returns false and leaves the selection as it
    // was; otherwise the locator's OnChange runs SelectedFolderChanged.
    if (FAILED(mw::PathToPidl(path, pidl)) || !pidl) return false;
    selectedFolder_.SetIdList(pidl.get());
    return true;
}

std::string TMwCustomShellTree::SelectedPathName() {
    TMwShellTreeData* data = ShellData(Selected());
    return data ? data->PathName() : std::string();
}

void TMwCustomShellTree::SetShellList(TMwCustomShellList* list) {
    // Setting the same list again does nothing; the old list is unlinked and loses its free
    // notification before the new one is linked and given the selected folder.
    if (list == list_) return;
    if (list_) {
        list_->SetShellTree(nullptr);
        RemoveFreeNotification(list_);
    }
    list_ = list;
    if (!list_) return;
    list_->SetShellTree(this);
    FreeNotification(list_);
    HandSelectedFolderToList();
}

void TMwCustomShellTree::HandSelectedFolderToList() {
    // Nothing is handed over until a folder is selected.
    if (list_ && selectedFolder_.GetIdList()) list_->SetFolder(&selectedFolder_);
}

void TMwCustomShellTree::SetOptions(TMwShellTreeOptions options) {
    const TMwShellTreeOptions old = options_;
    options_ = options;
    // OptionsChanged runs only when the set really differs and loading is over; during loading,
    // CreateParams and InitializeWnd apply the options as the window is made.
    if (old != options && !IsLoading()) OptionsChanged(old);
}

void TMwCustomShellTree::OptionsChanged(TMwShellTreeOptions old) {
    // Without a window the options take effect when CreateParams and InitializeWnd run later.
    if (!HandleAllocated()) return;
    // The XOR keeps the bits that differ between the old and the new set, so an option counts as
    // changed whether it was switched on or off.
    const auto changed = [&](TMwShellTreeOption o) { return ((old ^ options_) & ShellTreeOptionBit(o)) != 0; };
    if (changed(stoOleDrag)) {
        const LONG style = GetWindowLongA(Handle(), GWL_STYLE);
        // TVS_DISABLEDRAGDROP is toggled on the live window, cleared when OLE dragging is wanted.
        SetWindowLongA(Handle(), GWL_STYLE, HasOption(stoOleDrag) ? (style & ~TVS_DISABLEDRAGDROP) : (style | TVS_DISABLEDRAGDROP));
    }
    if (changed(stoOleDrop)) {
        if (HasOption(stoOleDrop)) RegisterDropTarget();
        else RevokeDropTarget();
    }
    // These options change which items enumeration returns, so a tree that is already filled is
    // filled again.
    if (changed(stoVirtualFolders) || changed(stoIncludeNonFolders) || changed(stoShowHidden))
        if (NodeCount() > 0) Fill();
    // The watch filter includes file names only with stoIncludeNonFolders, so the drives are
    // watched anew when that option changes.
    if (changed(stoDynamicRefresh) || (HasOption(stoDynamicRefresh) && changed(stoIncludeNonFolders))) {
        if (HasOption(stoDynamicRefresh)) WatchDrives();
        else WatchDrive("");
    }
}

void TMwCustomShellTree::BaseFolderChanged(cl::TObject*) {
    // Refills only with auto-fill, a window and loading finished.
    if (HasOption(stoAutoFill) && HandleAllocated() && !IsLoading()) Fill();
}

void TMwCustomShellTree::SelectedFolderChanged(cl::TObject*) {
    // While busy or loading the change comes from the tree itself, so it is only passed on to the
    // list and not selected again.
    if (busyCount_ > 0 || IsLoading()) {
        HandSelectedFolderToList();
        return;
    }
    // An empty tree is not searched; Fill selects the folder once it has built the nodes.
    if (HandleAllocated() && NodeCount() > 0) SelectPidl(selectedFolder_.GetIdList());
}

// ---- nodes and their records ----

TMwShellTreeData* TMwCustomShellTree::ShellData(cl::TTreeNode* node) const {
    // A null node, or one without a record, gives null.
    if (!node) return nullptr;
    auto it = nodeData_.find(node->ItemId());
    return it == nodeData_.end() ? nullptr : it->second.get();
}

// The records of a subtree go children first, whatever order the tree view reports the items
// in: a record builds its absolute list from its parent's.
void TMwCustomShellTree::DeleteNodeData(HTREEITEM item) {
    // The index loop is needed because push_back may reallocate the vector while it grows; reading
    // it backwards handles the deepest items first.
    std::vector<HTREEITEM> subtree{item};
    for (size_t i = 0; i < subtree.size(); ++i)
        for (HTREEITEM child = TreeView_GetChild(Handle(), subtree[i]); child; child = TreeView_GetNextSibling(Handle(), child))
            subtree.push_back(child);
    for (auto it = subtree.rbegin(); it != subtree.rend(); ++it) {
        cl::TTreeNode* node = NodeFromItem(*it);
        // Pointers to nodes that are going away are cleared so they never dangle.
        if (node == dragNode_) dragNode_ = nullptr;
        if (node == highlighted_) highlighted_ = nullptr;
        auto found = nodeData_.find(*it);
        if (found == nodeData_.end()) continue;
        // The record is moved out before the map entry is erased, so OnDeleteItem still sees valid
        // data; it is freed at the end of the iteration.
        std::unique_ptr<TMwShellTreeData> data = std::move(found->second);
        nodeData_.erase(found);
        if (node) OnDeleteItem(this, node, data.get());
    }
}

// Used when all items go at once, as in Fill or a newly made window.
void TMwCustomShellTree::FreeAllNodeData() {
    nodeData_.clear();
    dragNode_ = highlighted_ = nullptr;
}

// cChildren only controls the expand button, whether or not child items exist; lazy filling
// depends on this difference.
void TMwCustomShellTree::SetHasChildren(cl::TTreeNode* node, bool hasChildren) {
    TVITEMA item{};
    item.mask = TVIF_CHILDREN;
    item.hItem = node->ItemId();
    item.cChildren = hasChildren ? 1 : 0;
    SendMessageA(Handle(), TVM_SETITEMA, 0, reinterpret_cast<LPARAM>(&item));
}

// True when the expand button shows; together with HasChildren being false this marks a node that
// was never filled.
bool TMwCustomShellTree::HasChildrenButton(cl::TTreeNode* node) const {
    TVITEMA item{};
    item.mask = TVIF_CHILDREN;
    item.hItem = node->ItemId();
    SendMessageA(const_cast<TMwCustomShellTree*>(this)->Handle(), TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&item));
    return item.cChildren != 0;
}

// The parent form's window is preferred, then the tree's own; null when neither has a handle.
HWND TMwCustomShellTree::FormWindow() {
    cl::TCustomForm* form = ParentForm();
    if (form && form->HandleAllocated()) return form->Handle();
    return HandleAllocated() ? Handle() : nullptr;
}

// Folders are always listed; hidden items and non-folders are added on by option.
DWORD TMwCustomShellTree::EnumFlags() const {
    DWORD flags = SHCONTF_FOLDERS;
    if (HasOption(stoShowHidden)) flags |= SHCONTF_INCLUDEHIDDEN;
    if (HasOption(stoIncludeNonFolders)) flags |= SHCONTF_NONFOLDERS;
    return flags;
}

void TMwCustomShellTree::DoInsertItem(cl::TTreeNode* node) { OnInsertItem(this, node); }

void TMwCustomShellTree::DoFillStart() { OnFillStart(this); }

void TMwCustomShellTree::DoFillComplete() { OnFillComplete(this); }

// The OnAddItem handler may set allow to false to leave the item out.
bool TMwCustomShellTree::DoAddItem(IShellFolder* folder, LPCITEMIDLIST parentPidl, LPCITEMIDLIST itemPidl, ULONG attributes) {
    bool allow = true;
    OnAddItem(this, folder, parentPidl, itemPidl, attributes, allow);
    return allow;
}

HRESULT TMwCustomShellTree::AddShellNode(IShellFolder* folder, LPCITEMIDLIST parentPidl, LPCITEMIDLIST itemPidl,
                                         cl::TTreeNode* parentNode, cl::TTreeNode** added) {
    // A null item adds no node and still returns S_OK.
    if (added) *added = nullptr;
    if (!itemPidl) return S_OK;
    // The attribute mask goes in and out: the requested bits go in and the shell clears the ones
    // that do not apply.
    ULONG attributes = kItemAttributes;
    const HRESULT result = folder->GetAttributesOf(1, &itemPidl, &attributes);
    if (FAILED(result)) return result;
    // Without stoVirtualFolders only file-system items and their ancestors are shown; items
    // filtered out still return S_OK.
    const bool shown = HasOption(stoVirtualFolders) || (attributes & (SFGAO_FILESYSTEM | SFGAO_FILESYSANCESTOR));
    if (!shown || !DoAddItem(folder, parentPidl, itemPidl, attributes)) return S_OK;

    cl::TTreeNode* node = AddChild(parentNode, mw::GetRelativeDisplayName(folder, itemPidl, mw::TMwNameKind::InFolder));
    // nodeData_ owns the record and the node only keeps a raw pointer to it; the parent's record
    // is passed in so the child can build its absolute list from it.
    auto data = std::make_unique<TMwShellTreeData>(ShellData(parentNode), itemPidl);
    node->SetData(data.get());
    nodeData_[node->ItemId()] = std::move(data);

    const bool folderLike = (attributes & SFGAO_FOLDER) != 0, subFolders = (attributes & SFGAO_HASSUBFOLDER) != 0;
    TVITEMA item{};
    item.mask = TVIF_CHILDREN | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_STATE;
    item.hItem = node->ItemId();
    // With non-folders shown, any folder gets a button; otherwise it needs both the folder and the
    // has-sub-folder bit, so a folder holding only files shows a button in the first case and none
    // in the second.
    item.cChildren = (HasOption(stoIncludeNonFolders) ? (subFolders || folderLike) : (subFolders && folderLike)) ? 1 : 0;
    // Icons are looked up when the node is first drawn.
    item.iImage = I_IMAGECALLBACK;
    item.iSelectedImage = I_IMAGECALLBACK;
    // A share overlay wins over a link overlay, and ghosted items are drawn dimmed through
    // TVIS_CUT.
    item.stateMask = TVIS_OVERLAYMASK | TVIS_CUT;
    if (attributes & SFGAO_SHARE) item.state = INDEXTOOVERLAYMASK(1);
    else if (attributes & SFGAO_LINK) item.state = INDEXTOOVERLAYMASK(2);
    if (attributes & SFGAO_GHOSTED) item.state |= TVIS_CUT;
    SendMessageA(Handle(), TVM_SETITEMA, 0, reinterpret_cast<LPARAM>(&item));

    DoInsertItem(node);
    if (added) *added = node;
    return S_OK;
}

// TVIF_DI_SETITEM makes the tree view store the indexes, so the shell is asked for each item's
// icons only once.
void TMwCustomShellTree::FillIconIndexes(NMTVDISPINFOA& info) {
    cl::TTreeNode* node = NodeFromItem(info.item.hItem);
    TMwShellTreeData* data = ShellData(node);
    if (!data) return;
    if (info.item.mask & (TVIF_IMAGE | TVIF_SELECTEDIMAGE)) {
        LPCITEMIDLIST pidl = data->AbsoluteIdList();
        info.item.iImage = mw::GetShellIconIndex(pidl, SHGFI_SMALLICON);
        info.item.iSelectedImage = mw::GetShellIconIndex(pidl, SHGFI_SMALLICON | SHGFI_OPENICON);
        info.item.mask |= TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_DI_SETITEM;
    }
}

// With a null node the root is built first from the base folder, with an empty id list when none
// is set, and its icons are set directly rather than through the callback.
void TMwCustomShellTree::FillFolder(IShellFolder* folder, cl::TTreeNode* node) {
    DoFillStart();
    const mw::TQuietErrors quiet;
    if (!node) {
        mw::TPidlPtr pidl = mw::CopyPidl(nullptr, baseFolder_.GetIdList());
        if (!pidl) pidl = mw::EmptyPidl();
        node = AddChild(nullptr, mw::GetPidlDisplayName(pidl.get()));
        node->SetImageIndex(mw::GetShellIconIndex(pidl.get(), SHGFI_SMALLICON));
        node->SetSelectedIndex(mw::GetShellIconIndex(pidl.get(), SHGFI_SMALLICON | SHGFI_OPENICON));
        SetHasChildren(node, true);
        auto data = std::make_unique<TMwShellTreeData>(nullptr, pidl.get());
        node->SetData(data.get());
        nodeData_[node->ItemId()] = std::move(data);
        DoInsertItem(node);
    }
    TMwShellTreeData* nodeData = ShellData(node);
    LPCITEMIDLIST parentPidl = nodeData ? nodeData->AbsoluteIdList() : nullptr;

    std::vector<mw::TPidlPtr> items;
    // When enumeration fails and returns nothing the node keeps its button; items that were
    // returned before a failure are still added.
    if (!mw::EnumerateShellItems(folder, FormWindow(), EnumFlags(), items) && items.empty()) {
        // The folder cannot be listed now (a drive without a disk, say): it stays expandable.
        DoFillComplete();
        return;
    }
    bool anyAdded = false;
    for (const mw::TPidlPtr& item : items) {
        cl::TTreeNode* added = nullptr;
        // Any error from AddShellNode goes through OleCheck, so one bad item ends the fill there.
        mw::OleCheck(AddShellNode(folder, parentPidl, item.get(), node, &added));
        anyAdded = anyAdded || added;
    }
    // A node that turned out to have nothing to show loses its expand button.
    if (!anyAdded) SetHasChildren(node, false);
    SortChildren(node);
    // Only the root opens by itself; other nodes open as the user expands them.
    if (!node->Parent()) node->SetExpanded(true);
    DoFillComplete();
}

// The lParam values are read as tree nodes; exceptions are reported here because they must not
// cross back into the tree view, and the pair then counts as equal.
int CALLBACK CompareShellNodes(LPARAM first, LPARAM second, LPARAM tree) {
    try {
        auto* self = reinterpret_cast<TMwCustomShellTree*>(tree);
        TMwShellTreeData* a = self->ShellData(reinterpret_cast<cl::TTreeNode*>(first));
        TMwShellTreeData* b = self->ShellData(reinterpret_cast<cl::TTreeNode*>(second));
        if (!a || !b) return 0;
        IShellFolder* folder = a->ParentFolder();
        if (!folder) return 0;
        // All the children sorted together share one parent, so the first item's parent folder
        // orders both.
        return CompareResult(folder->CompareIDs(0, a->RelIdList(), b->RelIdList()));
    } catch (...) {
        cl::TApplication::HandleCurrentException();
        return 0;
    }
}

void TMwCustomShellTree::SortChildren(cl::TTreeNode* node) {
    TVSORTCB sort{};
    // A null node sorts the top level.
    sort.hParent = node ? node->ItemId() : TVI_ROOT;
    sort.lpfnCompare = CompareShellNodes;
    sort.lParam = reinterpret_cast<LPARAM>(this);
    SendMessageA(Handle(), TVM_SORTCHILDRENCB, 0, reinterpret_cast<LPARAM>(&sort));
}

// Only nodes that show a button but have no children are filled; a node whose folder cannot be
// bound loses its button.
void TMwCustomShellTree::ExpandShellNode(cl::TTreeNode* node) {
    TMwShellTreeData* data = ShellData(node);
    if (!data || node->HasChildren() || !HasChildrenButton(node)) return;
    IShellFolder* folder = data->Folder();
    if (!folder) {
        SetHasChildren(node, false);
        return;
    }
    const cl::TScopedCursor hourglass;
    FillFolder(folder, node);
}

// ---- filling, selecting, refreshing ----

bool TMwCustomShellTree::RefreshDeferred() {
    // During a drag or label edit a refresh is only recorded; RefreshIfWanted carries it out once
    // both have ended.
    if (!inDrag_ && !inEdit_) return false;
    refreshWanted_ = true;
    return true;
}

void TMwCustomShellTree::RefreshIfWanted() {
    if (!refreshWanted_ || inDrag_ || inEdit_) return;
    refreshWanted_ = false;
    Refresh();
}

// A deferred fill sets fillWanted_, so the later Refresh does a full Fill instead of reconciling.
void TMwCustomShellTree::Fill() {
    if (RefreshDeferred()) {
        fillWanted_ = true;
        return;
    }
    fillWanted_ = false;
    const cl::TScopedCursor hourglass;
    {
        // The busy scope keeps the selection changes caused by clearing the tree from reaching the
        // selected folder.
        const TBusy busy(*this);
        SetSelected(nullptr);
        ClearNodes();
        FreeAllNodeData();
    }
    mw::TShellFolderPtr folder;
    // A base folder that cannot be bound goes through OleCheck and stops the fill.
    mw::OleCheck(mw::BindToFolder(baseFolder_.GetIdList(), folder));
    FillFolder(folder.Get(), nullptr);
    if (selectedFolder_.GetIdList()) SelectPidl(selectedFolder_.GetIdList());
    else if (cl::TTreeNode* first = GetFirstNode()) SetSelected(first);
    // A pending selection change goes out now; a pending refresh is done: the tree is fresh.
    if (refreshTimer_->Tag() == kTagRefresh) {
        refreshTimer_->SetEnabled(false);
        refreshTimer_->SetTag(0);
    } else if (refreshTimer_->Tag() != 0) {
        TimerTick(refreshTimer_.get());
    }
    // A new fill replaces the watches, covering all drives again.
    if (HasOption(stoDynamicRefresh)) WatchDrives();
}

// Walks the target's id list from the base folder's depth down, finding or adding one node per
// level, and selects the deepest node reached.
void TMwCustomShellTree::SelectPidl(LPCITEMIDLIST pidl) {
    if (busyCount_ > 0) return;
    cl::TTreeNode* root = GetFirstNode();
    if (!root) return;
    // userSelect_ makes Change apply the selection at once rather than after the keyboard delay.
    userSelect_ = true;
    const TUpdate update(*this);
    // An id list of at most two bytes is empty or null (just its terminator), so the root is
    // selected.
    if (mw::GetPidlSize(pidl) <= 2) {
        SetSelected(root);
        root->MakeVisible();
        return;
    }
    TMwIdListArray base(baseFolder_.GetIdList());
    TMwIdListArray target(pidl);
    const int baseCount = base.Count(), targetCount = target.Count();
    // A target no deeper than the base folder maps to the root.
    if (baseCount >= targetCount) {
        SetSelected(root);
        root->SetExpanded(true);
        root->MakeVisible();
        return;
    }
    // Only a folder inside the base folder has a node.
    if (baseCount > 0 && mw::ComparePidls(target.ParentPidl(targetCount - baseCount), base.ParentPidl(0)) != 0) {
        // 0xFFFFFFFF asks for the simple speaker beep.
        MessageBeep(0xFFFFFFFF);
        return;
    }
    cl::TTreeNode* node = root;
    root->SetExpanded(true);
    for (int i = baseCount; i < targetCount; ++i) {
        TMwShellTreeData* data = ShellData(node);
        IShellFolder* folder = data ? data->Folder() : nullptr;
        if (!folder) break;
        mw::TPidlPtr item = mw::CopyPidl(nullptr, target.Item(i));
        cl::TTreeNode* found = nullptr;
        // A child matches when CompareIDs reports 0 for it and the next item of the target.
        for (cl::TTreeNode* child = node->GetFirstChild(); child && !found; child = child->GetNextSibling())
            if (TMwShellTreeData* c = ShellData(child))
                if (const HRESULT order = folder->CompareIDs(0, c->RelIdList(), item.get()); SUCCEEDED(order) && CompareResult(order) == 0)
                    found = child;
        // A level that was never filled, or a folder not yet shown, gets its node added here and
        // the parent its button.
        if (!found) {
            const HRESULT added = AddShellNode(folder, data->AbsoluteIdList(), item.get(), node, &found);
            if (FAILED(added) || !found) {
                MessageBeep(0xFFFFFFFF);
                break;
            }
            SetHasChildren(node, true);
        }
        // The last folder is opened too when the list leaves its sub-folders to the tree.
        if (i < targetCount - 1 || (list_ && list_->HasOption(mw::sloHideFoldersWhenLinked))) found->SetExpanded(true);
        node = found;
    }
    SetSelected(node);
    node->MakeVisible();
}

// The busy scope makes SelectedFolderChanged only hand the folder to the list instead of selecting
// a node again.
void TMwCustomShellTree::ApplySelection(cl::TTreeNode* node) {
    TMwShellTreeData* data = ShellData(node);
    if (!data) return;
    const TBusy busy(*this);
    selectedFolder_.SetIdList(data->AbsoluteIdList());
    // Also when the selected folder was this one already (it was asked for by its locator).
    HandSelectedFolderToList();
}

// Runs after every selection change of the tree view.
void TMwCustomShellTree::Change(cl::TTreeNode* node) {
    TMwShellTreeData* data = ShellData(node);
    if (!data) return;
    // While busy or loading only the locator is updated, still inside a busy scope.
    if (busyCount_ > 0 || IsLoading()) {
        const TBusy busy(*this);
        selectedFolder_.SetIdList(data->AbsoluteIdList());
        return;
    }
    // Browsing with the keys refills the list only once the selection rests.
    if (userSelect_ || !list_) {
        // A selection made directly cancels any delayed one still pending.
        if (refreshTimer_->Tag() == kTagSelection) {
            refreshTimer_->SetEnabled(false);
            refreshTimer_->SetTag(0);
        }
        ApplySelection(node);
    } else if (refreshTimer_->Tag() != kTagRefresh) {
        StartTimer(kTagSelection, kSelectionDelay);
    }  // else the pending refresh selects the node again, which applies it
    // userSelect_ is good for a single selection change.
    userSelect_ = false;
}

// Disabling first restarts the countdown and replaces any pending tag.
void TMwCustomShellTree::StartTimer(int tag, int interval) {
    refreshTimer_->SetEnabled(false);
    refreshTimer_->SetTag(tag);
    refreshTimer_->SetInterval(interval);
    refreshTimer_->SetEnabled(true);
}

// The tag is cleared before the work runs, so a Fill started by the work sees nothing pending.
void TMwCustomShellTree::TimerTick(cl::TObject*) {
    refreshTimer_->SetEnabled(false);
    const int tag = refreshTimer_->Tag();
    refreshTimer_->SetTag(0);
    if (tag == kTagSelection) ApplySelection(Selected());
    else if (tag == kTagRefresh) Refresh();
}

// The one notification caused by the tree's own rename or new folder is skipped, as are changes
// during a drag; a burst of notifications keeps restarting the delay and so ends in a single
// refresh.
void TMwCustomShellTree::WatcherChanged() {
    if (ignoreNextChange_ || inDrag_) {
        ignoreNextChange_ = false;
        return;
    }
    StartTimer(kTagRefresh, Focused() ? kRefreshDelayFocused : kRefreshDelay);
}

// Made on first use and needs a window, since it posts CM_MWWATCHERCHANGE to the handle.
TChangeHandlerThread& TMwCustomShellTree::Watcher() {
    if (!watcher_) watcher_ = std::make_unique<TChangeHandlerThread>(Handle(), CM_MWWATCHERCHANGE);
    return *watcher_;
}

// Bit 0 of the mask is A, so bit 2 gives "C:\"; only fixed, network and RAM drives are watched.
void TMwCustomShellTree::WatchDrives() {
    Watcher().RemoveAllWatches();
    const DWORD drives = GetLogicalDrives();
    for (int letter = 0; letter < 26; ++letter) {
        if (!(drives & (1u << letter))) continue;
        const std::string root = std::string(1, static_cast<char>('A' + letter)) + ":\\";
        const UINT type = GetDriveTypeA(root.c_str());
        if (type == DRIVE_FIXED || type == DRIVE_REMOTE || type == DRIVE_RAMDISK) WatchDrive(root);
    }
}

// An empty path clears every watch instead of adding one.
void TMwCustomShellTree::WatchDrive(const std::string& path) {
    if (!path.empty()) AddFolderWatch(mw::DriveRootOf(path));
    else if (watcher_) watcher_->RemoveAllWatches();
}

void TMwCustomShellTree::AddFolderWatch(const std::string& folder) {
    // Folder name changes are always watched, file name changes only when files are shown.
    const DWORD filter = FILE_NOTIFY_CHANGE_DIR_NAME | (HasOption(stoIncludeNonFolders) ? FILE_NOTIFY_CHANGE_FILE_NAME : 0);
    int slot = -1;
    Watcher().AddWatch(folder, filter, slot, true);
}

void TMwCustomShellTree::FreeWatcher() { watcher_.reset(); }

// Only device arrival and removal-complete lead to a revalidation of the drives and a refresh.
void TMwCustomShellTree::DeviceChange(TMwDeviceChangeHandler*, cl::TMessage& message) {
    if (message.wParam != DBT_DEVICEARRIVAL && message.wParam != DBT_DEVICEREMOVECOMPLETE) return;
    if (!HandleAllocated() || IsDestroying()) return;
    mw::ValidateDrives();
    const mw::TSuspendValidate suspended;
    Refresh();
}

// An empty tree or a pending fill gets a full Fill; otherwise each top-level node is reconciled
// and the old selection, or its nearest surviving ancestor, is selected again.
void TMwCustomShellTree::Refresh() {
    if (RefreshDeferred()) return;
    if (NodeCount() == 0 || fillWanted_) {
        Fill();
        return;
    }
    const cl::TScopedCursor hourglass;
    {
        const TUpdate update(*this);
        DoFillStart();
        cl::TTreeNode* remembered = Selected();
        {
            const TBusy busy(*this);
            // Clearing the selection under a busy scope keeps node deletions from starting
            // selection work.
            SetSelected(nullptr);
            for (cl::TTreeNode* top = GetFirstNode(); top; top = top->GetNextSibling()) Reconcile(top, remembered);
        }
        // userSelect_ makes the renewed selection apply at once.
        userSelect_ = true;
        if (remembered) SetSelected(remembered);
        userSelect_ = false;
    }
    DoFillComplete();
}

// Filled nodes only, level by level: what the folder no longer holds goes, what it holds anew
// comes. A renamed folder is one of each. Directory links are not gone into: a link to an
// ancestor would make the walk see the same folders again and again.
void TMwCustomShellTree::Reconcile(cl::TTreeNode* top, cl::TTreeNode*& remembered) {
    // Uses an explicit stack of nodes, so deep trees cause no recursion.
    std::vector<cl::TTreeNode*> pending{top};
    while (!pending.empty()) {
        cl::TTreeNode* node = pending.back();
        pending.pop_back();
        TMwShellTreeData* data = ShellData(node);
        // Nodes that were never filled, with a button but no children, are left until they are
        // expanded.
        if (!data || (!node->HasChildren() && HasChildrenButton(node))) continue;
        if (node != top && IsDirectoryLink(data->PathName())) continue;
        IShellFolder* folder = data->Folder();
        if (!folder) continue;

        // A folder that cannot be listed now keeps its nodes.
        std::vector<mw::TPidlPtr> now;
        // A null owner window keeps the enumeration from showing any UI.
        if (!mw::EnumerateShellItems(folder, nullptr, EnumFlags(), now)) continue;

        // The shown children are sorted in the folder's own order; duplicates are accepted so
        // every child node gets an entry.
        TMwPidlList shown;
        shown.SetShellFolder(folder);
        shown.SetDuplicates(TMwDuplicates::dupAccept);
        for (cl::TTreeNode* child = node->GetFirstChild(); child; child = child->GetNextSibling())
            if (TMwShellTreeData* c = ShellData(child)) shown.AddObject(const_cast<LPITEMIDLIST>(c->RelIdList()), child);
        shown.SetSorted(true);

        std::vector<bool> isNew(now.size(), true);
        // Each enumerated item found among the shown ones removes that entry and is marked as not
        // new; whatever remains is gone from the folder.
        for (size_t i = now.size(); i-- > 0;) {
            int index = 0;
            if (shown.Find(now[i].get(), index)) {
                shown.Delete(index);
                isNew[i] = false;
            }
        }
        std::vector<cl::TTreeNode*> gone;
        // The node pointers are copied out before the list is cleared.
        for (int i = 0; i < shown.Count(); ++i) gone.push_back(static_cast<cl::TTreeNode*>(shown.Objects(i)));
        shown.Clear();
        for (auto it = gone.rbegin(); it != gone.rend(); ++it) {
            // When the remembered selection is inside a node being deleted, it moves to that
            // node's parent, which stays.
            if (remembered && IsBelowOrSame(remembered, *it)) remembered = (*it)->Parent();
            (*it)->Delete();
        }
        bool anyAdded = false;
        for (size_t i = 0; i < now.size(); ++i) {
            if (!isNew[i]) continue;
            cl::TTreeNode* added = nullptr;
            if (SUCCEEDED(AddShellNode(folder, data->AbsoluteIdList(), now[i].get(), node, &added)) && added) anyAdded = true;
        }
        // Sorting happens only when something was added; deletions keep the order.
        if (anyAdded) {
            SetHasChildren(node, true);
            SortChildren(node);
        }
        // Children are pushed after the changes, so new ones are visited too and skipped if
        // unfilled.
        for (cl::TTreeNode* child = node->GetFirstChild(); child; child = child->GetNextSibling()) pending.push_back(child);
    }
}

// Moves up at most levels steps and stops at a top-level node.
void TMwCustomShellTree::GoUp(int levels) {
    cl::TTreeNode* node = Selected();
    if (!node) return;
    for (int i = 0; i < levels && node->Parent(); ++i) node = node->Parent();
    userSelect_ = true;
    SetSelected(node);
    userSelect_ = false;
}

// ---- commands ----

bool TMwCustomShellTree::CreateNewFolder() {
    const std::string parent = SelectedPathName();
    // A folder outside the file system has no place for a new folder.
    if (parent.empty()) return false;
    // The watcher notification caused by our own folder is skipped.
    ignoreNextChange_ = true;
    std::string name;
    if (!mw::CreateNewFolder(parent, name)) {
        ignoreNextChange_ = false;  // no change of ours is coming: the next one is real
        return false;
    }

    cl::TTreeNode* node = Selected();
    TMwShellTreeData* data = ShellData(node);
    // A selected folder at the top of the shell namespace gets the longer wait.
    const bool onDesktop = data && mw::GetPidlSize(data->AbsoluteIdList()) <= 2;
    // The shell may need a moment to see the new folder.
    const DWORD limit = onDesktop ? 2100 : 1000;
    const DWORD start = GetTickCount();
    const cl::TScopedCursor hourglass;
    for (;;) {
        Refresh();
        node = Selected();
        // True once the folder exists, even when it never turns up in the tree.
        if (!node) return true;
        SetHasChildren(node, true);
        node->SetExpanded(true);
        for (cl::TTreeNode* child = node->GetFirstChild(); child; child = child->GetNextSibling())
            if (child->Text() == name) {
                child->MakeVisible();
                TreeView_EditLabel(Handle(), child->ItemId());
                return true;
            }
        // The unsigned subtraction stays correct when the tick count wraps.
        if (GetTickCount() - start >= limit) return true;
        Sleep(100);
    }
}

// S_FALSE with no refresh when no verb applies to the node.
HRESULT TMwCustomShellTree::DoCommandForNode(cl::TTreeNode* node, const std::string& verb) {
    const std::optional<HRESULT> result = InvokeNodeVerb(node, verb);
    if (!result) return S_FALSE;
    Refresh();
    return *result;
}

std::optional<HRESULT> TMwCustomShellTree::InvokeNodeVerb(cl::TTreeNode* node, const std::string& verb) {
    TMwShellTreeData* data = ShellData(node);
    // The root and nodes without a record have no parent folder to ask for a menu.
    if (!data || !node->Parent()) return std::nullopt;
    IShellFolder* folder = data->ParentFolder();
    if (!folder) return std::nullopt;
    LPCITEMIDLIST item = data->RelIdList();
    mw::TContextMenuPtr menu;
    // A failed menu request goes through OleCheck.
    mw::OleCheck(folder->GetUIObjectOf(FormWindow(), 1, &item, IID_IContextMenu, nullptr, reinterpret_cast<void**>(menu.Receive())));
    return mw::InvokeVerb(FormWindow(), menu.Get(), verb);
}

bool TMwCustomShellTree::ShortcutKey(WORD key, cl::TShiftState shift) {
    using mw::TShellTreeCommand;
    // Only Shift, Alt and Ctrl count in matching a shortcut.
    const TShellTreeCommand command = shortcuts_.CommandOf(key, shift & (cl::ssShift | cl::ssAlt | cl::ssCtrl));
    cl::TTreeNode* node = Selected();
    switch (command) {
        case TShellTreeCommand::None: return false;
        case TShellTreeCommand::EditLabel:
            if (node) TreeView_EditLabel(Handle(), node->ItemId());
            break;
        case TShellTreeCommand::Refresh: Refresh(); break;
        case TShellTreeCommand::Cut: DoCommandForNode(node, "cut"); break;
        case TShellTreeCommand::Copy: DoCommandForNode(node, "copy"); break;
        // These refresh also where no verb applies (the root), and only once where one does.
        case TShellTreeCommand::Paste:
        case TShellTreeCommand::Delete:
            InvokeNodeVerb(node, command == TShellTreeCommand::Paste ? "paste" : "delete");
            Refresh();
            break;
    }
    // True tells WndProc the key was used, so it is not passed on.
    return true;
}

// ---- label editing ----

bool TMwCustomShellTree::CanEdit(cl::TTreeNode* node) {
    // A read-only tree edits nothing; a node without a record may be edited, which changes only
    // its caption.
    if (ReadOnly()) return false;
    TMwShellTreeData* data = ShellData(node);
    return !data || data->CanRename();
}

void TMwCustomShellTree::Edit(cl::TTreeNode* node, std::string text) {
    // Surrounding blanks are trimmed before OnEdited and the rename see the text.
    text = cl::Trim(text);
    OnEdited(this, node, text);
    TMwShellTreeData* data = ShellData(node);
    if (!data) {
        node->SetText(text);
        return;
    }
    IShellFolder* folder = data->ParentFolder();
    // An empty name or a node without a parent folder renames nothing.
    if (text.empty() || !folder) return;
    const cl::TScopedCursor hourglass;
    // Our rename would trigger the watcher, so its next notification is skipped.
    ignoreNextChange_ = true;
    const TBusy busy(*this);
    const std::u16string name = dragdrop::AnsiToWide(text);
    LPITEMIDLIST renamed = nullptr;
    const HRESULT result = folder->SetNameOf(FormWindow(), data->RelIdList(), reinterpret_cast<const wchar_t*>(name.c_str()),
                                             SHGDN_INFOLDER | SHGDN_FOREDITING, &renamed);
    // Takes ownership of the id list the shell returned.
    mw::TPidlPtr newPidl = mw::AdoptPidl(renamed);
    if (FAILED(result)) {
        ignoreNextChange_ = false;  // nothing changed on disk: the next change is real
    } else if (newPidl) {
        // Every descendant's cached data is reset, since absolute lists are built from the
        // parent's and the parent just changed.
        std::vector<cl::TTreeNode*> below;
        for (cl::TTreeNode* c = node->GetFirstChild(); c; c = c->GetNextSibling()) below.push_back(c);
        while (!below.empty()) {
            cl::TTreeNode* n = below.back();
            below.pop_back();
            if (TMwShellTreeData* d = ShellData(n)) d->ResetCache();
            for (cl::TTreeNode* c = n->GetFirstChild(); c; c = c->GetNextSibling()) below.push_back(c);
        }
        node->SetText(mw::GetRelativeDisplayName(folder, newPidl.get(), mw::TMwNameKind::InFolder));
        data->SetRelIdList(newPidl.get());
        // The selected folder moves with a renamed folder above it too (renamed from its
        // context menu).
        if (cl::TTreeNode* selected = Selected(); selected && IsBelowOrSame(selected, node))
            if (TMwShellTreeData* selectedData = ShellData(selected)) selectedFolder_.SetIdList(selectedData->AbsoluteIdList());
    } else {
        // Success without a new id list: the caption is read back from the shell.
        node->SetText(mw::GetRelativeDisplayName(folder, data->RelIdList(), mw::TMwNameKind::InFolder));
    }
    // Renaming can change the order among siblings.
    SortChildren(node->Parent());
}

// ---- window ----

void TMwCustomShellTree::CreateParams(TCreateParams& params) {
    TMwCustomTreeView::CreateParams(params);
    if (!HasOption(stoOleDrag)) params.style |= TVS_DISABLEDRAGDROP;
}

void TMwCustomShellTree::InitializeWnd() {
    // A new window has no items, so no record may survive from an earlier window.
    FreeAllNodeData();  // a new window has no items
    TMwCustomTreeView::InitializeWnd();
    // Icon indexes come from the shell, so the tree shares the system small image list.
    TreeView_SetImageList(Handle(), mw::GetSystemImageList(mw::TMwImageListSize::Small), TVSIL_NORMAL);
    if (HasOption(stoOleDrop)) RegisterDropTarget();
    // During loading, Loaded does the filling and the hand-over.
    if (IsLoading()) return;
    if (HasOption(stoAutoFill)) PostMessageA(Handle(), CM_MWFILLWHENEMPTY, 0, 0);
    HandSelectedFolderToList();
}

// inLoaded_ makes Notify refuse expansions that the base class's Loaded causes.
void TMwCustomShellTree::Loaded() {
    inLoaded_ = true;
    try {
        TMwCustomTreeView::Loaded();
    } catch (...) {
        inLoaded_ = false;
        throw;
    }
    inLoaded_ = false;
    if (!HasOption(stoAutoFill)) return;
    // Fills only a window that exists and is still empty.
    if (HandleAllocated() && NodeCount() == 0) Fill();
    HandSelectedFolderToList();
}

void TMwCustomShellTree::Notification(cl::TComponent* component, cl::TOperation operation) {
    TMwCustomTreeView::Notification(component, operation);
    // A list that is being destroyed is dropped without calling it.
    if (operation == cl::TOperation::Remove && component == list_) list_ = nullptr;
}

// Registers at most once and only with a window; a target whose registration failed is detached so
// it no longer points at the tree.
void TMwCustomShellTree::RegisterDropTarget() {
    if (dropTarget_ || !HandleAllocated()) return;
    auto target = dragdrop::TComPtr<TDropTarget>::Adopt(TDropTarget::Create(*this));
    if (SUCCEEDED(RegisterDragDrop(Handle(), target.Get()))) dropTarget_ = std::move(target);
    else target->Detach();
}

// Detached before revoking, so no drop call can arrive for a tree that is going away.
void TMwCustomShellTree::RevokeDropTarget() {
    if (!dropTarget_) return;
    dropTarget_->Detach();
    if (HandleAllocated()) RevokeDragDrop(Handle());
    dropTarget_.Reset();
}

bool TMwCustomShellTree::Notify(NMHDR* header, LRESULT& result) {
    switch (header->code) {
        case TVN_DELETEITEMA:
        case TVN_DELETEITEMW:
            // Every item deletion, including those from ClearNodes, frees the records of the whole
            // subtree.
            DeleteNodeData(reinterpret_cast<NMTREEVIEWA*>(header)->itemOld.hItem);
            break;
        case TVN_GETDISPINFOA:
        case TVN_GETDISPINFOW:  // the same item fields as far as the icons go
            FillIconIndexes(*reinterpret_cast<NMTVDISPINFOA*>(header));
            // Handled here; the base class does not see it.
            return true;
        case TVN_ITEMEXPANDINGA:
        case TVN_ITEMEXPANDINGW: {
            auto* nm = reinterpret_cast<NMTREEVIEWA*>(header);
            if (nm->action & TVE_EXPAND) {
                // Expanding is refused while inLoaded_ is set.
                if (inLoaded_) {
                    result = TRUE;
                    return true;
                }
                if (cl::TTreeNode* node = NodeFromItem(nm->itemNew.hItem)) ExpandShellNode(node);
            }
            break;
        }
        case TVN_SELCHANGEDA:
        case TVN_SELCHANGEDW: {
            // The base class runs first so its view of the selection is current before Change.
            const bool handled = TMwCustomTreeView::Notify(header, result);
            Change(NodeFromItem(reinterpret_cast<NMTREEVIEWA*>(header)->itemNew.hItem));
            return handled;
        }
        // The next selection change came from a click, so it applies at once.
        case NM_CLICK: userSelect_ = true; break;
        case TVN_BEGINDRAGA:
        case TVN_BEGINDRAGW:
        case TVN_BEGINRDRAGA:
        case TVN_BEGINRDRAGW: {
            auto* nm = reinterpret_cast<NMTREEVIEWA*>(header);
            const bool right = header->code == TVN_BEGINRDRAGA || header->code == TVN_BEGINRDRAGW;
            if (cl::TTreeNode* node = NodeFromItem(nm->itemNew.hItem))
                BeginDrag(node, right ? mw::TShellDragButton::Right : mw::TShellDragButton::Left);
            // The tree view's own drag is not started.
            return true;
        }
        case TVN_BEGINLABELEDITA:
        case TVN_BEGINLABELEDITW: {
            cl::TTreeNode* node = NodeFromItem(reinterpret_cast<NMTVDISPINFOA*>(header)->item.hItem);
            // TRUE in result vetoes the edit.
            if (!node || !CanEdit(node)) {
                result = TRUE;
                return true;
            }
            inEdit_ = true;
            if (TMwShellTreeData* data = ShellData(node))
                if (HWND edit = TreeView_GetEditControl(Handle()))
                    SetWindowTextA(edit, mw::GetRelativeDisplayName(data->ParentFolder(), data->RelIdList(), mw::TMwNameKind::ForEditing).c_str());
            result = FALSE;
            return true;
        }
        case TVN_ENDLABELEDITA:
        case TVN_ENDLABELEDITW: {
            auto* info = reinterpret_cast<NMTVDISPINFOA*>(header);
            // FALSE keeps the tree view from storing the typed text itself; Edit sets the caption
            // from the shell's answer.
            result = FALSE;
            // A second end notification for the same edit is ignored.
            if (!inEdit_) return true;  // an edit ends once
            inEdit_ = false;
            // The caption is set here, as the shell names the item.
            cl::TTreeNode* node = NodeFromItem(info->item.hItem);
            if (node && info->item.pszText) {
                const std::string text = header->code == TVN_ENDLABELEDITW
                                             ? dragdrop::WideToAnsi(reinterpret_cast<const char16_t*>(info->item.pszText))
                                             : std::string(info->item.pszText);
                try {
                    Edit(node, text);
                } catch (...) {
                    // Any refresh deferred during the edit runs even when Edit throws.
                    RefreshIfWanted();
                    throw;
                }
            }
            RefreshIfWanted();
            return true;
        }
        default: break;
    }
    return TMwCustomTreeView::Notify(header, result);
}

void TMwCustomShellTree::WndProc(cl::TMessage& m) {
    switch (m.msg) {
        case CM_MWWATCHERCHANGE:
            WatcherChanged();
            return;
        case CM_MWFILLWHENEMPTY:
            if (NodeCount() == 0) Fill();
            return;
        case WM_KEYDOWN:
        case WM_SYSKEYDOWN:
            // Keys go to the shortcut table only when it is enabled and no label is being edited.
            if (HasOption(stoDefaultKeyHandling) && !inEdit_ && ShortcutKey(static_cast<WORD>(m.wParam), cl::KeyboardShiftState())) {
                m.result = 0;
                return;
            }
            break;
        case WM_MOUSEWHEEL:
            PagedWheel(m);
            return;
        case WM_PAINT:
            PaintWithBlendedImages(m);
            return;
        case WM_INITMENUPOPUP:
        case WM_DRAWITEM:
        case WM_MEASUREITEM:
        case WM_MENUCHAR:
        case WM_MENUSELECT: {
            TMwCustomTreeView::WndProc(m);
            LRESULT result = 0;
            // The menu handler sees these messages after the base class; when it handles one, its
            // result replaces the base's.
            if (menuHandler_.HandleMessage(m.msg, m.wParam, m.lParam, result)) m.result = result;
            return;
        }
        case WM_GETDLGCODE:
            // Enter, Escape and Tab belong to a label being edited.
            TMwCustomTreeView::WndProc(m);
            if (inEdit_) m.result |= DLGC_WANTALLKEYS;
            return;
        case WM_WINDOWPOSCHANGED:
            // Position changes are not processed while the window is being destroyed.
            if (destroyingWnd_) return;
            break;
        case WM_DESTROY:
            destroyingWnd_ = true;
            // Pending timer work is dropped along with the window.
            refreshTimer_->SetEnabled(false);
            refreshTimer_->SetTag(0);
            break;
        case WM_NCDESTROY:
            // The drop target and watcher both belong to this window, so they go with it.
            RevokeDropTarget();
            FreeWatcher();
            TMwCustomTreeView::WndProc(m);
            destroyingWnd_ = false;
            return;
        default: break;
    }
    TMwCustomTreeView::WndProc(m);
}

// The icons blend with the tree's own colour while it paints.
void TMwCustomShellTree::PaintWithBlendedImages(cl::TMessage& m) {
    // The tree's colour is turned into RGB before the image lists get it.
    const COLORREF colour = cl::ColorToRGB(Color());
    const TImageListBkColor small(mw::GetSystemImageList(mw::TMwImageListSize::Small), colour);
    // Both image lists get their old colours back as the guards go out of scope after painting.
    const TImageListBkColor state(TreeView_GetImageList(Handle(), TVSIL_STATE), colour);
    TMwCustomTreeView::WndProc(m);
}

// Whole notches scroll as the system's wheel setting says: lines, or a page; only when there is
// more than one page to scroll.
void TMwCustomShellTree::PagedWheel(cl::TMessage& m) {
    m.result = 0;
    // Parts of a notch add up: +60 and then +60 make 120, one whole notch up, and leave 0 behind.
    wheelRest_ += GET_WHEEL_DELTA_WPARAM(m.wParam);
    while (wheelRest_ >= WHEEL_DELTA || wheelRest_ <= -WHEEL_DELTA) {
        const bool down = wheelRest_ < 0;
        wheelRest_ += down ? WHEEL_DELTA : -WHEEL_DELTA;
        SCROLLINFO info{};
        info.cbSize = sizeof(info);
        info.fMask = SIF_RANGE | SIF_PAGE;
        // Without scroll info, or when all rows fit in one page, the notch is used up without
        // scrolling.
        if (!GetScrollInfo(Handle(), SB_VERT, &info) || info.nMax - info.nMin + 1 <= static_cast<int>(info.nPage)) continue;
        // 3 lines is kept if the system setting cannot be read.
        UINT lines = 3;
        SystemParametersInfoA(SPI_GETWHEELSCROLLLINES, 0, &lines, 0);
        if (lines == WHEEL_PAGESCROLL) {
            SendMessageA(Handle(), WM_VSCROLL, down ? SB_PAGEDOWN : SB_PAGEUP, 0);
        } else {
            for (UINT i = 0; i < lines; ++i) SendMessageA(Handle(), WM_VSCROLL, down ? SB_LINEDOWN : SB_LINEUP, 0);
        }
    }
}
