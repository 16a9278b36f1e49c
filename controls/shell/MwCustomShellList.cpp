/*
 * Shows the contents of one shell folder in an owner-data report list, with a record per list item
 * in records_ that holds its shell data, its attributes and its cached icon index. A change of
 * folder_ runs FolderChanged and then Fill, whose FillItems enumerates the folder, passes each
 * item through AcceptItem and DoAddItem, adds a record and sorts with CompareItems. The list
 * window then asks for texts, icons and states through LVN_GETDISPINFO, and GetDisplayInfo answers
 * from the records. A watcher thread posts CM_MWWATCHERCHANGE, which restarts a timer whose tick
 * runs Refresh; Refresh deletes vanished items and adds new ones instead of refilling. During a
 * drag or a label edit, Fill and Refresh only set refreshWanted_ and fillWanted_, and the end of
 * the label edit runs the refresh they asked for. A linked tree is kept in step through
 * SelectPidl, EnterFolder and GoUp, and is forgotten through the free notification.
 */
#include "controls/shell/MwCustomShellList.h"

#include <windowsx.h>
#include <dbt.h>
#include <shellapi.h>

#include <algorithm>
#include <cstring>
#include <utility>

#include "classlib/core/ClassBuilder.h"
#include "classlib/core/Restore.h"
#include "classlib/core/TextUtils.h"
#include "classlib/win/Dialogs.h"
#include "classlib/win/Screen.h"
#include "controls/shell/DriveValidation.h"
#include "controls/shell/ForwardingDropTarget.h"
#include "controls/shell/MwChangeHandlerThread.h"
#include "controls/shell/MwDeviceChangeHandler.h"
#include "controls/shell/MwPidlList.h"
#include "controls/shell/MwShellIntf.h"
#include "controls/shell/MwShellTreeData.h"
#include "controls/shell/PidlLayout.h"
#include "controls/shell/QuietErrors.h"
#include "controls/shell/ShellDisplayNames.h"
#include "controls/shell/ShellErrors.h"
#include "controls/shell/ShellItemEnumeration.h"
#include "controls/shell/ShellListColumns.h"
#include "controls/shell/ShellListKeys.h"
#include "controls/shell/ShellMenuCommands.h"
#include "controls/shell/ShellParentFolder.h"
#include "controls/shell/ShellShortcut.h"
#include "controls/shell/ShellStrRet.h"
#include "controls/shell/SystemImageLists.h"
#include "dragdrop/AnsiText.h"

namespace {

// Passed to GetAttributesOf as the set of attributes asked for; the bits that come back are the
// ones that AcceptItem, DoAddItem and the overlays in GetDisplayInfo test.
constexpr ULONG kAcceptAttributes = 0x720B0000;  // file system, folder, ancestor, removable, link, share, ghosted
// Only creating, deleting or renaming files and folders triggers a refresh; changes to a file's
// contents do not.
constexpr DWORD kNameChanges = FILE_NOTIFY_CHANGE_FILE_NAME | FILE_NOTIFY_CHANGE_DIR_NAME;
constexpr UINT kGetShellBrowser = WM_USER + 7;  // 0x0407: the shell asks for its browser
// Upper bound on the detail columns that SetupColumns asks IShellDetails for, so the loop ends
// even if the folder never reports a failure.
constexpr int kMaxColumns = 64;

// The widths of the last file-system folder's columns, for every list of the process.
mw::TColumnWidthMemory& ColumnWidths() {
    // A function-local static, built on first use and shared by every list: SaveColumnWidths
    // writes to it and SetupColumns reads from it.
    static mw::TColumnWidthMemory memory;
    return memory;
}

// Returns the per-user "DirectoryCols" value as raw bytes, at most kDirectoryColsMaxBytes of them;
// if the key cannot be opened or the value cannot be read, the result is empty, and
// OwnColumnWidths gets that empty vector.
std::vector<uint8_t> ReadDirectoryCols() {
    HKEY key = nullptr;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer", 0, KEY_READ, &key) != ERROR_SUCCESS)
        return {};
    // Closes the key on each return path, including the early return after a failed query.
    std::unique_ptr<std::remove_pointer_t<HKEY>, decltype(&RegCloseKey)> owned(key, &RegCloseKey);
    std::vector<uint8_t> bytes(mw::kDirectoryColsMaxBytes);
    DWORD size = static_cast<DWORD>(bytes.size());
    if (RegQueryValueExA(key, "DirectoryCols", nullptr, nullptr, bytes.data(), &size) != ERROR_SUCCESS) return {};
    // size now holds the number of bytes actually written, so the unused tail is dropped.
    bytes.resize(size);
    return bytes;
}

// The list without its last levels items (the desktop at most).
mw::TPidlPtr ParentPidl(LPCITEMIDLIST pidl, int levels) {
    // For example, a three-item list with levels 1 keeps two items; with levels 5 it keeps none,
    // which leaves only the terminator, the desktop.
    const uint8_t* bytes = mw::PidlBytes(pidl);
    const int keep = std::max(0, mw::PidlItemCount(bytes) - levels);
    std::vector<uint8_t> parent(bytes, bytes + mw::PidlPrefixSize(bytes, keep));
    // An ID list ends with a two-byte zero, which the copied prefix does not include.
    parent.push_back(0);
    parent.push_back(0);
    return mw::PidlFromBytes(parent.data(), parent.size());
}

// Pairs BeginUpdate with EndUpdate, so the list redraws again even when the code in between
// throws.
class TUpdateScope {
public:
    explicit TUpdateScope(cl::TListView& list) : list_(list) { list_.BeginUpdate(); }
    ~TUpdateScope() { list_.EndUpdate(); }
    TUpdateScope(const TUpdateScope&) = delete;
    TUpdateScope& operator=(const TUpdateScope&) = delete;

private:
    cl::TListView& list_;
};

}  // namespace

const cl::TClassInfo& TMwCustomShellList::StaticClass() {
    static const auto info = cl::TClassBuilder<TMwCustomShellList>("TMwCustomShellList", TMwCustomListView::StaticClass()).Build();
    return *info;
}

// The timer starts disabled, and only WatcherChange turns it on; each tick turns it off again.
TMwCustomShellList::TMwCustomShellList(cl::TComponent* owner) : TMwCustomListView(owner), refreshTimer_(nullptr) {
    folder_.OnChange = cl::TNotifyEvent(this, &TMwCustomShellList::FolderChanged);
    refreshTimer_.SetEnabled(false);
    refreshTimer_.SetOnTimer(cl::TNotifyEvent(this, &TMwCustomShellList::RefreshTimerTick));
    // Forwards the status hints of the shell context menu to the OnPopupHint event.
    menu_.onPopupHint = [this](const std::string& hint) { OnPopupHint(this, hint); };
    // With owner data, the list view keeps no texts or images of its own and asks for each of them
    // through LVN_GETDISPINFO.
    SetOwnerData(true);
    SetMultiSelect(true);
    SetViewStyle(cl::TViewStyle::Report);
    // The destructor removes this same listener before doing anything else.
    mw::DeviceChangeHandler()->AddListener(TMwDeviceChangeEvent(this, &TMwCustomShellList::DeviceChange));
}

TMwCustomShellList::~TMwCustomShellList() {
    mw::DeviceChangeHandler()->RemoveListener(TMwDeviceChangeEvent(this, &TMwCustomShellList::DeviceChange));
    // Marked as destroying first, so that ClearShellItems skips clearing the selection.
    Destroying();
    // What the window's destruction does (a list in its destructor no longer hears it), while
    // the window is still there to revoke the target of and to read the widths from.
    WindowGoing();
    // The window asks for texts from the records: it goes before them.
    DestroyHandle();
    // The timer is stopped after the window is gone, so no tick can run Refresh on a list that is
    // half destroyed.
    refreshTimer_.SetEnabled(false);
    // The records go last, after the window that could still ask for texts from them.
    ClearShellItems();
    // The linked tree hears of the list's end through the free notification and lets go.
}

// ---- properties ----

void TMwCustomShellList::SetListOptions(mw::TMwShellListOptions options) {
    // The options are a bit set, and XOR gives the bits that changed: going from
    // sloOleDrop|sloAutoFill to sloAutoFill leaves sloOleDrop, so only the drop target is revoked.
    if (options == options_) return;
    const mw::TMwShellListOptions changed = options ^ options_;
    options_ = options;
    // Without a window, or while loading, only the stored value changes; CreateWnd applies the
    // drop and watch options later.
    if (!HandleAllocated() || IsLoading()) return;
    if (changed & mw::sloOleDrop) {
        if (HasOption(mw::sloOleDrop)) RegisterDropTarget();
        else RevokeDropTarget();
    }
    if (changed & mw::sloDynamicRefresh) {
        if (HasOption(mw::sloDynamicRefresh)) WatchFolder();
        else if (watcher_) watcher_->RemoveAllWatches();
    }
    // These options change which items are accepted, so the list is merged with the folder again.
    if (changed & (mw::sloShowHidden | mw::sloVirtualFolders | mw::sloHideFoldersWhenLinked)) Refresh();
}

void TMwCustomShellList::SetFileFilter(const std::string& filter) {
    if (filter == fileFilter_) return;
    fileFilter_ = filter;
    // The filter is parsed once here; the list is refilled only when a folder is already shown.
    filter_ = mw::TFileFilter(filter);
    if (HandleAllocated() && !IsLoading() && shown_) Fill();
}

void TMwCustomShellList::SetSortColumn(int column) {
    if (column == sortColumn_) return;
    sortColumn_ = column;
    // Existing items are sorted straight away; without a window the column is only stored.
    if (HandleAllocated() && ItemCount() > 0) Sort();
}

// The free notification on the tree's component lets Notification clear tree_ when that component
// is freed.
void TMwCustomShellList::SetShellTree(TMwShellTreeLink* tree) {
    if (tree == tree_) return;
    if (tree_) RemoveFreeNotification(tree_->LinkComponent());
    tree_ = tree;
    if (tree_) FreeNotification(tree_->LinkComponent());
}

void TMwCustomShellList::Notification(cl::TComponent* component, cl::TOperation operation) {
    TMwCustomListView::Notification(component, operation);
    // The linked tree is forgotten once its component goes, so later navigation no longer reaches
    // it.
    if (operation == cl::TOperation::Remove && tree_ && component == tree_->LinkComponent()) tree_ = nullptr;
}

// Returns null for an item that has no record.
TMwShellListData* TMwCustomShellList::ShellData(cl::TListItem* item) const {
    const auto found = records_.find(item);
    return found == records_.end() ? nullptr : found->second.data.get();
}

// ---- window ----

void TMwCustomShellList::CreateWnd() {
    // TRestore puts inCreateWnd_ back when CreateWnd returns or throws; Loaded reads the flag, so
    // an auto fill is not posted twice.
    cl::TRestore<bool> restore(inCreateWnd_);
    inCreateWnd_ = true;
    TMwCustomListView::CreateWnd();
    if (HasOption(mw::sloOleDrop)) RegisterDropTarget();
    // Posted rather than called, so the fill runs after creation has finished; the kFillMessage
    // handler fills only if the list is still empty.
    if (HasOption(mw::sloAutoFill) && ItemCount() == 0 && !IsLoading()) PostMessageA(Handle(), kFillMessage, 0, 0);
    // A window made again (after a style change) keeps following the folder shown.
    if (shown_ && HasOption(mw::sloDynamicRefresh)) WatchFolder();
}

void TMwCustomShellList::InitializeWnd() {
    TMwCustomListView::InitializeWnd();
    // Uses the system image lists, so the icon indexes from GetShellIconIndex can be used directly
    // as image indexes.
    ListView_SetImageList(Handle(), mw::GetSystemImageList(mw::TMwImageListSize::Small), LVSIL_SMALL);
    ListView_SetImageList(Handle(), mw::GetSystemImageList(mw::TMwImageListSize::Large), LVSIL_NORMAL);
    // The overlay, cut and drop-highlight states are asked for through LVIF_STATE in
    // GetDisplayInfo and are not stored in the list.
    ListView_SetCallbackMask(Handle(), LVIS_OVERLAYMASK | LVIS_CUT | LVIS_DROPHILITED);
}

void TMwCustomShellList::Loaded() {
    TMwCustomListView::Loaded();
    // Covers a window that was made while loading, when CreateWnd skipped the auto fill because
    // IsLoading was true.
    if (HandleAllocated() && !inCreateWnd_ && HasOption(mw::sloAutoFill) && ItemCount() == 0)
        PostMessageA(Handle(), kFillMessage, 0, 0);
}

// The top-level window, used as the owner of shell enumeration, context menus, verbs and renames.
HWND TMwCustomShellList::FormWindow() { return HandleAllocated() ? GetAncestor(Handle(), GA_ROOT) : nullptr; }

// Does nothing if a target is already registered or there is no window; a target that fails to
// register is released, and dropTarget_ stays null.
void TMwCustomShellList::RegisterDropTarget() {
    if (dropTarget_ || !HandleAllocated()) return;
    TDropTarget* target = TDropTarget::Create(*this);
    if (SUCCEEDED(RegisterDragDrop(Handle(), target))) dropTarget_ = target;
    else target->Release();
}

// Shared by WM_DESTROY and the destructor: it saves the widths while the window can still report
// them, stops the watcher that posts to that window, and revokes the drop target.
void TMwCustomShellList::WindowGoing() {
    if (fileSystemColumns_) SaveColumnWidths();
    watcher_.reset();
    RevokeDropTarget();
}

// The target is detached and dropTarget_ is cleared before its reference is released, so a second
// call finds nothing to revoke.
void TMwCustomShellList::RevokeDropTarget() {
    if (!dropTarget_) return;
    if (HandleAllocated()) RevokeDragDrop(Handle());
    dropTarget_->Detach();
    std::exchange(dropTarget_, nullptr)->Release();
}

// ---- filling ----

void TMwCustomShellList::FolderChanged(cl::TObject*) {
    // followingFolder_ stops this method from running again while it is still running, for example
    // during the tree's SelectPidl.
    if (followingFolder_ || IsLoading()) return;
    cl::TRestore<bool> restore(followingFolder_);
    followingFolder_ = true;
    if (tree_) tree_->SelectPidl(folder_.GetIdList());
    if (HandleAllocated()) Fill();
}

// Only a selected node that has data moves the folder; that data is taken to be TMwShellTreeData.
void TMwCustomShellList::SetFolderFromNode(cl::TTreeNode* node) {
    if (!node || IsLoading() || !node->Selected()) return;
    auto* data = static_cast<TMwShellTreeData*>(node->Data());
    if (data) folder_.SetIdList(data->AbsoluteIdList());
}

void TMwCustomShellList::ClearShellItems() {
    // The selection is cleared first while the window exists; this is skipped during destruction.
    if (!IsDestroying() && HandleAllocated()) SetSelected(nullptr);
    ClearItems();
    records_.clear();
}

// The item pointer is taken before DeleteItem, because afterwards the index no longer names that
// item; the record is erased last.
void TMwCustomShellList::DeleteShellItem(int index) {
    cl::TListItem* item = Item(index);
    DeleteItem(index);
    records_.erase(item);
}

void TMwCustomShellList::Fill() {
    // A fill needs the window, so one is made if there is none.
    HandleNeeded();
    // Both flags are set, so the deferred Refresh falls through to a full Fill.
    if (inDrag_ || editing_) {
        refreshWanted_ = true;
        fillWanted_ = true;
        return;
    }
    fillWanted_ = false;
    {
        // The braces end the hourglass before the first item is selected and the view is scrolled.
        cl::TScopedCursor hourglass;
        ClearShellItems();
        FillItems(folder_.GetIdList());
    }
    if (ItemCount() > 0) {
        Item(0)->SetSelected(true);
        Item(0)->SetFocused(true);
    }
    // In the icon views, scrolling by -0x7FFF both ways brings the view back to its origin.
    if (ViewStyle() == cl::TViewStyle::Icon || ViewStyle() == cl::TViewStyle::SmallIcon) ListView_Scroll(Handle(), -0x7FFF, -0x7FFF);
    // Moves the watch to the folder that is now shown.
    if (HasOption(mw::sloDynamicRefresh)) WatchFolder();
}

// A new folder object is swapped in before enumeration; on any exception the items are cleared,
// the previous folder and its columns come back, DoFillComplete still runs and the exception is
// rethrown.
void TMwCustomShellList::FillItems(LPCITEMIDLIST pidl) {
    TUpdateScope update(*this);
    mw::TQuietErrors quiet;
    DoFillStart();
    std::unique_ptr<TMwShellListFolder> previous;
    try {
        // Built before anything is cleared, so if binding the folder throws, the previous folder
        // stays shown.
        auto next = std::make_unique<TMwShellListFolder>(pidl);
        ClearShellItems();
        // previous stays alive until the end of the try, so the catch can restore it.
        previous = std::move(shown_);
        shown_ = std::move(next);
        SetupColumns();
        std::vector<mw::TPidlPtr> items;
        if (mw::EnumerateShellItems(FolderIntf(), FormWindow(), EnumFlags(), items)) {
            // Sorting happens only when at least one item was added.
            if (AddAcceptedItems(items)) Sort();
        }
    } catch (...) {
        ClearShellItems();
        if (previous) {
            shown_ = std::move(previous);
            SetupColumns();
        }
        DoFillComplete();
        throw;
    }
    DoFillComplete();
}

SHCONTF TMwCustomShellList::EnumFlags() const {
    // Hidden items are included only with sloShowHidden.
    return SHCONTF_FOLDERS | SHCONTF_NONFOLDERS | (HasOption(mw::sloShowHidden) ? SHCONTF_INCLUDEHIDDEN : 0);
}

// filterActive_ holds only during the loop and is cleared on every exit; accepted pidls are moved
// out of the vector, and rejected ones stay owned by it.
bool TMwCustomShellList::AddAcceptedItems(std::vector<mw::TPidlPtr>& items) {
    PrepareFilter();
    bool added = false;
    try {
        for (mw::TPidlPtr& item : items) {
            ULONG attributes = 0;
            if (AcceptItem(item.get(), attributes)) {
                AddShellItem(std::move(item), attributes);
                added = true;
            }
        }
    } catch (...) {
        ClearFilter();
        throw;
    }
    ClearFilter();
    return added;
}

bool TMwCustomShellList::AcceptItem(LPCITEMIDLIST itemPidl, ULONG& attributes) {
    attributes = kAcceptAttributes;
    // attributes is both in and out; if the call fails it becomes 0, so without sloVirtualFolders
    // the item is rejected.
    if (FAILED(FolderIntf()->GetAttributesOf(1, &itemPidl, &attributes))) attributes = 0;
    // Without sloVirtualFolders, only file-system items and their ancestors are shown.
    if (!HasOption(mw::sloVirtualFolders) && !(attributes & (SFGAO_FILESYSTEM | SFGAO_FILESYSANCESTOR))) return false;
    // With a linked tree and this option, file-system folders are left to the tree.
    if (HasOption(mw::sloHideFoldersWhenLinked) && tree_ && (attributes & SFGAO_FOLDER) && (attributes & SFGAO_FILESYSTEM))
        return false;
    return DoAddItem(FolderIntf(), FolderIdList(), attributes, itemPidl);
}

bool TMwCustomShellList::DoAddItem(IShellFolder* folder, LPCITEMIDLIST parentPidl, ULONG attributes, LPCITEMIDLIST itemPidl) {
    // The filter applies only to non-folders, and only to the file-name part of the parsing name:
    // "C:\Dir\a.txt" is tested as "a.txt".
    if (filterActive_ && !(attributes & SFGAO_FOLDER)) {
        const std::string name = cl::ExtractFileName(mw::GetRelativeDisplayName(folder, itemPidl, mw::TMwNameKind::ForParsing));
        if (!FileMatchesFilter(name, attributes)) return false;
    }
    bool allow = true;
    // An OnAddItem handler can veto the item by setting allow to false.
    OnAddItem(this, folder, parentPidl, itemPidl, attributes, allow);
    return allow;
}

// The record is keyed by the item pointer, and the item's data points at the record's shell data,
// which records_ owns.
cl::TListItem* TMwCustomShellList::AddShellItem(mw::TPidlPtr itemPidl, ULONG attributes) {
    try {
        cl::TListItem* item = AddItem();
        TRecord& record = records_[item];
        record.data = std::make_unique<TMwShellListData>(*shown_, std::move(itemPidl));
        record.attributes = attributes;
        item->SetData(record.data.get());
        return item;
    } catch (...) {
        // Shows the message and rethrows, which sends FillItems or Refresh into its catch.
        cl::ShowMessage("Exception in AddNewShellItem");
        throw;
    }
}

void TMwCustomShellList::PrepareFilter() {
    // The filter is active only in folders that have a file-system path; items of virtual folders
    // are never filtered.
    filterActive_ = filter_.Active() && !mw::PidlToPath(FolderIdList()).empty();
}

bool TMwCustomShellList::FileMatchesFilter(const std::string& name, ULONG attributes) {
    // Folders always pass the filter.
    return (attributes & SFGAO_FOLDER) || filter_.Matches(name);
}

void TMwCustomShellList::ClearFilter() { filterActive_ = false; }

void TMwCustomShellList::Refresh() {
    if (!HandleAllocated()) return;
    if (inDrag_ || editing_) {
        refreshWanted_ = true;
        return;
    }
    refreshWanted_ = false;
    // Falls back to a full Fill when there is nothing to merge with, or when a fill was deferred.
    if (ItemCount() == 0 || !shown_ || fillWanted_) {
        Fill();
        return;
    }
    cl::TScopedCursor hourglass;
    TUpdateScope update(*this);
    DoFillStart();
    try {
        TMwPidlList existing;
        if (mw::PidlToPath(FolderIdList()).empty()) existing.SetShellFolder(FolderIntf());
        // Sorted with duplicates accepted, so Find can look up each enumerated pidl; each entry
        // maps a pidl to its list item.
        existing.SetDuplicates(TMwDuplicates::dupAccept);
        existing.SetSorted(true);
        for (int i = 0; i < ItemCount(); ++i)
            if (TMwShellListData* data = ShellData(Item(i))) existing.AddObject(const_cast<LPITEMIDLIST>(data->RelIdList()), Item(i));
        std::vector<mw::TPidlPtr> fresh;
        if (mw::EnumerateShellItems(FolderIntf(), nullptr, EnumFlags(), fresh)) {
            // Walks backwards, so erasing does not shift entries not yet visited; each match
            // leaves both lists. With a, b, c shown and b, c, d found, existing keeps a and fresh
            // keeps d.
            for (size_t i = fresh.size(); i-- > 0;) {
                int index = 0;
                if (existing.Find(fresh[i].get(), index)) {
                    existing.Delete(index);
                    fresh.erase(fresh.begin() + static_cast<std::ptrdiff_t>(i));
                }
            }
            std::vector<int> gone;
            for (int i = 0; i < existing.Count(); ++i) gone.push_back(static_cast<cl::TListItem*>(existing.Objects(i))->Index());
            existing.Clear();
            // Deleting the highest index first keeps the lower indexes valid: for 2 and 5, item 5
            // goes before item 2.
            std::sort(gone.rbegin(), gone.rend());
            for (int index : gone) DeleteShellItem(index);
            // Only the new items go through the accept rules and the filter.
            if (AddAcceptedItems(fresh)) Sort();
        }
    } catch (...) {
        DoFillComplete();
        throw;
    }
    DoFillComplete();
}

// ---- columns ----

void TMwCustomShellList::SaveColumnWidths() {
    if (!HandleAllocated() || Columns()->Count() == 0) return;
    std::vector<int> widths;
    // The widths are read from the window, so changes the user made by dragging are kept.
    for (int i = 0; i < Columns()->Count(); ++i) widths.push_back(ListView_GetColumnWidth(Handle(), i));
    ColumnWidths().Save(widths);
}

void TMwCustomShellList::SetupColumns() {
    // The outgoing columns are saved only if they belonged to a file-system folder.
    if (Columns()->Count() > 0 && fileSystemColumns_) SaveColumnWidths();
    const bool fileSystem = !mw::PidlToPath(FolderIdList()).empty();
    struct TColumn {
        std::string caption;
        int width;
        cl::TAlignment alignment;
    };
    std::vector<TColumn> columns;
    IShellDetails* details = ShellDetails();
    if (!details) {
        // Without IShellDetails there are four fixed columns, with widths taken from the shared
        // memory together with the registry value.
        const std::vector<int> widths = ColumnWidths().OwnColumnWidths(ReadDirectoryCols());
        columns = {{"Name", widths[0], cl::TAlignment::LeftJustify},
                   {"Size", widths[1], cl::TAlignment::RightJustify},
                   {"Type", widths[2], cl::TAlignment::LeftJustify},
                   {"Modified", widths[3], cl::TAlignment::LeftJustify}};
    } else {
        // Saved widths are used only for file-system folders.
        const bool useSaved = fileSystem && ColumnWidths().HasSaved();
        for (int i = 0; i < kMaxColumns; ++i) {
            SHELLDETAILS column{};
            // Stops at the first column the folder does not report, or at kMaxColumns.
            if (FAILED(details->GetDetailsOf(nullptr, static_cast<UINT>(i), &column))) break;
            const cl::TAlignment alignment = column.fmt == LVCFMT_RIGHT    ? cl::TAlignment::RightJustify
                                             : column.fmt == LVCFMT_CENTER ? cl::TAlignment::Center
                                                                           : cl::TAlignment::LeftJustify;
            // 50 is a placeholder that the saved widths replace; otherwise the width is cxChar
            // times 7, so a cxChar of 20 gives 140.
            columns.push_back({mw::StrRetToString(column.str, nullptr), useSaved ? 50 : column.cxChar * 7, alignment});
        }
        if (useSaved) {
            // The saved widths can cover fewer columns than are shown; only the covered ones
            // change.
            const std::vector<int> saved = ColumnWidths().SavedFor(columns.size());
            for (size_t i = 0; i < saved.size(); ++i) columns[i].width = saved[i];
        }
    }
    Columns()->Clear();
    for (const TColumn& c : columns) {
        auto* column = static_cast<cl::TListColumn*>(Columns()->Add());
        column->SetCaption(c.caption);
        column->SetWidth(c.width);
        column->SetAlignment(c.alignment);
    }
    // Recorded, so that the next SetupColumns and WindowGoing know whether to save widths.
    fileSystemColumns_ = fileSystem;
    // sortColumn_ is a signed, one-based column number, with 0 for name order; one out of range
    // goes back to 1, so -7 with 4 columns becomes 1.
    if (std::abs(sortColumn_) > Columns()->Count()) sortColumn_ = 1;
}

// ---- sorting ----

int TMwCustomShellList::CompareItems(cl::TListItem* a, cl::TListItem* b) const {
    TMwShellListData* first = ShellData(a);
    TMwShellListData* second = ShellData(b);
    // Items without a record compare as equal.
    if (!first || !second) return 0;
    // Column 0 sorts by display name, ignoring case.
    if (sortColumn_ == 0) return cl::CompareText(first->DisplayName(), second->DisplayName());
    // sortColumn_ -3 gives column 2 to CompareIDs, and the result is negated, so the order is
    // descending.
    const LPARAM column = std::abs(sortColumn_) - 1;
    const HRESULT result = FolderIntf()->CompareIDs(column, first->RelIdList(), second->RelIdList());
    if (FAILED(result)) return 0;
    // CompareIDs returns its order inside the HRESULT, and CompareIdsResult turns that into a
    // signed order.
    const int order = mw::CompareIdsResult(static_cast<int32_t>(result));
    return sortColumn_ < 0 ? -order : order;
}

void TMwCustomShellList::Sort() {
    if (!shown_ || ItemCount() < 2) return;
    // The comparer is put in place for this sort only; TRestore brings back the user's OnCompare.
    cl::TRestore<cl::TLVCompareEvent> restore(OnCompare);
    OnCompare = cl::TLVCompareEvent::FromFunction(
        [this](cl::TObject*, cl::TListItem* a, cl::TListItem* b, int, int& result) { result = CompareItems(a, b); });
    CustomSort(0);
}

void TMwCustomShellList::ColClick(int column) {
    const int byColumn = column + 1;
    // A click on a new column sorts ascending, and the next click on the same one sorts
    // descending: column 2 gives 3, then -3, then 3.
    sortColumn_ = sortColumn_ == byColumn ? -byColumn : byColumn;
    Sort();
    // The base ColClick runs after the sort, so its handlers see the new order.
    TMwCustomListView::ColClick(column);
}

// ---- display ----

void TMwCustomShellList::GetDisplayInfo(LVITEMA& info) {
    // An owner-data request for an index outside the list gets nothing filled in.
    if (info.iItem < 0 || info.iItem >= ItemCount()) return;
    cl::TListItem* item = Item(info.iItem);
    const auto found = records_.find(item);
    if (found == records_.end()) return;
    TRecord& record = found->second;
    if ((info.mask & LVIF_TEXT) && info.pszText && info.cchTextMax > 0) {
        std::string text;
        if (info.iSubItem == 0) {
            // The caption is filled on first display and kept, so later requests use the stored
            // text.
            if (item->Caption().empty()) item->SetCaption(record.data->DisplayName());
            text = item->Caption();
        } else {
            const int sub = info.iSubItem - 1;
            // Sub-item text that was set on the item wins over the shell's column text; iSubItem 1
            // reads SubItems()[0].
            if (sub < item->SubItems().Count()) text = item->SubItems()[sub];
            if (text.empty()) text = record.data->ColumnText(info.iSubItem);
        }
        // The text is cut to fit the buffer with room for the NUL: with cchTextMax 5, "abcdefg"
        // becomes "abcd".
        const size_t length = std::min(text.size(), static_cast<size_t>(info.cchTextMax) - 1);
        std::memcpy(info.pszText, text.data(), length);
        info.pszText[length] = '\0';
    }
    if (info.mask & LVIF_IMAGE) {
        int image = -1;
        OnGetImageIndex(this, item, image);
        // The handler's index is used only when it is 1 or more; otherwise the shell icon is
        // looked up once and cached, with -1 meaning not yet looked up.
        if (image < 1) {
            if (record.image < 0) record.image = mw::GetShellIconIndex(record.data->AbsoluteIdList(), SHGFI_SMALLICON);
            image = record.image;
        }
        info.iImage = image;
    }
    if (info.mask & LVIF_STATE) {
        // A shared item gets overlay 1 and a link overlay 2, never both; ghosted items are drawn
        // as cut.
        if (record.attributes & SFGAO_SHARE) info.state |= INDEXTOOVERLAYMASK(1);
        else if (record.attributes & SFGAO_LINK) info.state |= INDEXTOOVERLAYMASK(2);
        if (record.attributes & SFGAO_GHOSTED) info.state |= LVIS_CUT;
        if (info.iItem == dropHighlight_) info.state |= LVIS_DROPHILITED;
        // The state mask has to include these bits, or the list ignores the states set here.
        info.stateMask |= LVIS_OVERLAYMASK | LVIS_CUT | LVIS_DROPHILITED;
    }
    if (info.mask & LVIF_PARAM) info.lParam = reinterpret_cast<LPARAM>(item);
}

// ---- opening ----

std::vector<cl::TListItem*> TMwCustomShellList::SelectedShellItems() const {
    std::vector<cl::TListItem*> items;
    if (!HandleAllocated()) return items;
    HWND window = const_cast<TMwCustomShellList*>(this)->Handle();
    for (int i = ListView_GetNextItem(window, -1, LVNI_SELECTED); i >= 0; i = ListView_GetNextItem(window, i, LVNI_SELECTED)) {
        // An index past ItemCount ends the loop; items without a record are skipped, so RelIdLists
        // can rely on every item having one.
        if (i >= ItemCount()) break;
        if (ShellData(Item(i))) items.push_back(Item(i));
    }
    return items;
}

std::vector<LPCITEMIDLIST> TMwCustomShellList::RelIdLists(const std::vector<cl::TListItem*>& items) const {
    std::vector<LPCITEMIDLIST> pidls;
    for (cl::TListItem* item : items) pidls.push_back(ShellData(item)->RelIdList());
    return pidls;
}

bool TMwCustomShellList::DblClickOpenAllowed() {
    bool handled = false;
    // A handler sets handled to take over the opening, which stops the default command.
    OnDblClickOpen(this, handled);
    return !handled;
}

void TMwCustomShellList::OpenSelected() {
    const std::vector<cl::TListItem*> items = SelectedShellItems();
    // A single item goes through OpenItem, which can navigate; several items run the default
    // command together and never navigate.
    if (items.size() < 2) {
        if (!items.empty()) OpenItem(items.front());
    } else if (DblClickOpenAllowed()) {
        RunDefaultCommand(items);
    }
}

void TMwCustomShellList::EnterFolder(LPCITEMIDLIST absolutePidl) {
    if (HasOption(mw::sloNeverNavigate)) return;
    // Copied before ClearShellItems, because the pidl passed in can belong to a record that
    // ClearShellItems frees.
    const mw::TPidlPtr target = mw::CopyPidl(nullptr, absolutePidl);
    ClearShellItems();
    // With a tree, navigation goes through the tree; otherwise changing folder_ runs
    // FolderChanged, which fills the list.
    if (tree_) tree_->EnterFolder(target.get());
    else folder_.SetIdList(target.get());
}

void TMwCustomShellList::OpenItem(cl::TListItem* item) {
    TMwShellListData* data = ShellData(item);
    if (!data) return;
    cl::TScopedCursor hourglass;
    // Folders are entered, not opened.
    if (records_.at(item).attributes & SFGAO_FOLDER) {
        EnterFolder(data->AbsoluteIdList());
        return;
    }
    if (data->IsLink()) {
        mw::TMwShortcutInfo shortcut;
        shortcut.resolveOption = mw::TMwResolveOption::Silent;
        // The shortcut is resolved silently, and a shortcut to a directory is entered like a
        // folder.
        if (SUCCEEDED(mw::ReadShortcut(data->PathName(), shortcut, true)) && shortcut.targetPidl) {
            const DWORD target = GetFileAttributesA(shortcut.targetPath.c_str());
            if (target != INVALID_FILE_ATTRIBUTES && (target & FILE_ATTRIBUTE_DIRECTORY)) {
                EnterFolder(shortcut.targetPidl.get());
                return;
            }
        }
    }
    if (DblClickOpenAllowed()) RunDefaultCommand({item});
}

void TMwCustomShellList::RunDefaultCommand(const std::vector<cl::TListItem*>& items) {
    std::vector<LPCITEMIDLIST> pidls = RelIdLists(items);
    mw::TContextMenuPtr contextMenu;
    cl::TMenuHandle menu;
    // Menu ids start at kFirstShellCommand; if the menu cannot be had, nothing runs.
    if (FAILED(mw::GetContextMenu(FormWindow(), FolderIntf(), static_cast<UINT>(pidls.size()), pidls.data(), contextMenu, menu, CMF_EXPLORE,
                                  mw::kFirstShellCommand)))
        return;
    const UINT id = GetMenuDefaultItem(menu.Get(), FALSE, 0);
    // Without a default item, or with one below the shell's range, nothing runs; the id minus
    // kFirstShellCommand is the command offset that InvokeVerb gets.
    if (id == static_cast<UINT>(-1) || id < mw::kFirstShellCommand) return;
    mw::InvokeVerb(FormWindow(), contextMenu.Get(), id - mw::kFirstShellCommand);
}

void TMwCustomShellList::GoUp(int levels) {
    if (HasOption(mw::sloNeverNavigate) || levels <= 0) return;
    if (tree_) {
        tree_->GoUp(levels);
        return;
    }
    // Without a tree, the parent pidl is built here: levels 2 from a folder three levels deep
    // leaves one level.
    const mw::TPidlPtr parent = ParentPidl(folder_.GetIdList(), levels);
    folder_.SetIdList(parent.get());
}

void TMwCustomShellList::SelectAll() {
    if (!HandleAllocated()) return;
    TUpdateScope update(*this);
    // Index -1 applies the state to every item.
    ListView_SetItemState(Handle(), -1, LVIS_SELECTED, LVIS_SELECTED);
}

// ---- commands ----

HRESULT TMwCustomShellList::GetUIObjectOfSelection(REFIID iid, void** object) {
    *object = nullptr;
    std::vector<LPCITEMIDLIST> pidls = RelIdLists(SelectedShellItems());
    // Only selected items that have records count; with none, or without a folder, E_FAIL.
    if (pidls.empty() || !FolderIntf()) return E_FAIL;
    return FolderIntf()->GetUIObjectOf(FormWindow(), static_cast<UINT>(pidls.size()), pidls.data(), iid, nullptr, object);
}

HRESULT TMwCustomShellList::DoCommandForSelection(const std::string& verb) {
    mw::TContextMenuPtr contextMenu;
    HRESULT result = GetUIObjectOfSelection(IID_IContextMenu, reinterpret_cast<void**>(contextMenu.Receive()));
    // A failure code is passed on, and a success that gives no menu becomes E_FAIL.
    if (FAILED(result) || !contextMenu) return FAILED(result) ? result : E_FAIL;
    result = mw::InvokeVerb(FormWindow(), contextMenu.Get(), verb);
    // The list refreshes after the verb, whether or not it succeeded.
    Refresh();
    return result;
}

HRESULT TMwCustomShellList::DoCommandForFolder(const std::string& verb) {
    mw::TContextMenuPtr contextMenu;
    mw::OleCheck(mw::GetUIObjectOfPidl(FolderIdList(), IID_IContextMenu, reinterpret_cast<void**>(contextMenu.Receive())));
    const HRESULT result = mw::OleCheck(mw::InvokeVerb(FormWindow(), contextMenu.Get(), verb));
    Refresh();
    return result;
}

// ---- label editing ----

void TMwCustomShellList::BeginLabelEdit(NMLVDISPINFOA& info, LRESULT& result) {
    const int index = info.item.iItem;
    TMwShellListData* data = index >= 0 && index < ItemCount() ? ShellData(Item(index)) : nullptr;
    // Cancels (TRUE) when the base handler already cancelled, when the item has no record, or when
    // the item cannot be renamed.
    if (result || !data || !data->CanRename()) {
        result = TRUE;
        return;
    }
    // While editing_ is set, fills and refreshes are deferred and the default key handling is
    // skipped, until LVN_ENDLABELEDIT.
    editing_ = true;
    if (HWND edit = ListView_GetEditControl(Handle())) {
        // The edit box gets the name for editing, which can differ from the name shown.
        const std::string name = mw::GetRelativeDisplayName(FolderIntf(), data->RelIdList(), mw::TMwNameKind::ForEditing);
        SetWindowTextA(edit, name.c_str());
    }
}

void TMwCustomShellList::EndLabelEdit(const std::string& text, int index) {
    if (index < 0 || index >= ItemCount()) return;
    cl::TListItem* item = Item(index);
    TMwShellListData* data = ShellData(item);
    const std::string name = cl::Trim(text);
    if (!data || name.empty()) return;
    cl::TScopedCursor hourglass;
    const std::u16string wide = dragdrop::AnsiToWide(name);
    if (wide.empty()) return;
    // The rename produces a change notice of its own; the next notice is skipped, and the flag is
    // reset on failure so a real change is not lost.
    ignoreNextChange_ = true;
    LPITEMIDLIST renamed = nullptr;
    const HRESULT result = FolderIntf()->SetNameOf(FormWindow(), data->RelIdList(), reinterpret_cast<const wchar_t*>(wide.c_str()),
                                                   SHGDN_INFOLDER | SHGDN_FOREDITING, &renamed);
    if (FAILED(result)) {
        // renamed is freed even when the call fails.
        mw::ShellFree(renamed);
        ignoreNextChange_ = false;
        return;
    }
    // Takes over the new pidl if there is one, or else resets the cached names; the icon cache is
    // reset as well.
    if (renamed) data->SetRelIdList(mw::AdoptPidl(renamed));
    else data->ResetCache();
    records_.at(item).image = -1;
    item->SetCaption(data->DisplayName());
}

// ---- watching ----

void TMwCustomShellList::WatchFolder() {
    refreshTimer_.SetEnabled(false);
    if (!HandleAllocated()) return;
    // The thread is made once per window and posts CM_MWWATCHERCHANGE to it; later calls only
    // replace its watch. A folder without a path gets no watch.
    if (!watcher_) watcher_ = std::make_unique<TChangeHandlerThread>(Handle(), CM_MWWATCHERCHANGE);
    else watcher_->RemoveAllWatches();
    const std::string path = mw::PidlToPath(FolderIdList());
    int slot = -1;
    if (!path.empty()) watcher_->AddWatch(path, kNameChanges, slot, false);
}

void TMwCustomShellList::WatcherChange() {
    // Skips a single notice after a rename of our own, and any notices during a drag.
    if (ignoreNextChange_ || inDrag_) {
        ignoreNextChange_ = false;
        return;
    }
    refreshTimer_.SetEnabled(false);
    // Every notice restarts the timer, so a burst of changes ends in one Refresh, 400 ms after the
    // last notice when focused and 2000 ms otherwise.
    refreshTimer_.SetInterval(Focused() ? 400 : 2000);
    refreshTimer_.SetEnabled(true);
}

void TMwCustomShellList::RefreshTimerTick(cl::TObject*) {
    // One-shot: the timer is turned off before the refresh.
    refreshTimer_.SetEnabled(false);
    Refresh();
}

void TMwCustomShellList::DeviceChange(TMwDeviceChangeHandler*, cl::TMessage& message) {
    // Only device arrival and completed removal matter here.
    if (message.wParam != DBT_DEVICEARRIVAL && message.wParam != DBT_DEVICEREMOVECOMPLETE) return;
    mw::ValidateDrives();
    // The drives are validated in any case, but the list refills only while it shows the drives
    // folder.
    if (!HandleAllocated() || !shown_ || mw::FindSpecialFolder(FolderIdList()) != CSIDL_DRIVES) return;
    // Validation stays suspended during the fill.
    const mw::TSuspendValidate suspended;
    Fill();
}

// ---- keys ----

void TMwCustomShellList::KeyDown(WORD& key, cl::TShiftState shift) {
    if (!HasOption(mw::sloDefaultKeyHandling) || editing_) return;
    const mw::TKeyModifiers modifiers{(shift & cl::ssShift) != 0, (shift & cl::ssCtrl) != 0, (shift & cl::ssAlt) != 0};
    const mw::TShellListKeyCommand command = mw::ShellListKeyCommand(key, modifiers);
    switch (command) {
    case mw::TShellListKeyCommand::None: return;
    case mw::TShellListKeyCommand::GoUp: GoUp(1); break;
    case mw::TShellListKeyCommand::Open: OpenSelected(); break;
    case mw::TShellListKeyCommand::Edit:
        if (cl::TListItem* focused = ItemFocused()) ListView_EditLabel(Handle(), focused->Index());
        break;
    case mw::TShellListKeyCommand::Refresh: Refresh(); break;
    case mw::TShellListKeyCommand::SelectAll: SelectAll(); break;
    case mw::TShellListKeyCommand::Copy: DoCommandForSelection("copy"); break;
    case mw::TShellListKeyCommand::Cut: DoCommandForSelection("cut"); break;
    case mw::TShellListKeyCommand::Paste: DoCommandForFolder("paste"); break;
    case mw::TShellListKeyCommand::Delete: DoCommandForSelection("delete"); break;
    }
    // Setting key to 0 tells WndProc that the key was handled, so the default handling is skipped.
    key = 0;
}

// ---- notifications and messages ----

bool TMwCustomShellList::Notify(NMHDR* header, LRESULT& result) {
    switch (header->code) {
    case LVN_GETDISPINFOA:
        GetDisplayInfo(reinterpret_cast<NMLVDISPINFOA*>(header)->item);
        return true;
    // The wide request is answered through the ANSI path with a 1024-byte buffer and then
    // converted; if the conversion fails, the text is empty.
    case LVN_GETDISPINFOW: {
        LVITEMW& wide = reinterpret_cast<NMLVDISPINFOW*>(header)->item;
        char text[1024] = "";
        LVITEMA narrow{};
        narrow.mask = wide.mask;
        narrow.iItem = wide.iItem;
        narrow.iSubItem = wide.iSubItem;
        narrow.pszText = text;
        narrow.cchTextMax = sizeof text;
        GetDisplayInfo(narrow);
        if (narrow.mask & LVIF_IMAGE) wide.iImage = narrow.iImage;
        if (narrow.mask & LVIF_STATE) {
            wide.state = narrow.state;
            wide.stateMask = narrow.stateMask;
        }
        if ((wide.mask & LVIF_TEXT) && wide.pszText && wide.cchTextMax > 0 &&
            !MultiByteToWideChar(CP_ACP, 0, text, -1, wide.pszText, wide.cchTextMax))
            wide.pszText[0] = L'\0';
        return true;
    }
    case LVN_ODFINDITEMA:
        // Typing a name looks through every caption: make the ones not drawn yet.
        for (int i = 0; i < ItemCount(); ++i)
            if (Item(i)->Caption().empty())
                if (TMwShellListData* data = ShellData(Item(i))) Item(i)->SetCaption(data->DisplayName());
        break;
    case NM_DBLCLK:
        OpenSelected();
        return true;
    case LVN_BEGINDRAG:
    case LVN_BEGINRDRAG:
        // Without sloOleDrag, the base class handles the drag.
        if (!HasOption(mw::sloOleDrag)) break;
        BeginShellDrag(header->code == LVN_BEGINDRAG ? mw::TShellDragButton::Left : mw::TShellDragButton::Right);
        return true;
    case LVN_BEGINLABELEDITA:
    case LVN_BEGINLABELEDITW:
        // The base handler runs first, and a nonzero result from it cancels the edit in
        // BeginLabelEdit.
        TMwCustomListView::Notify(header, result);
        // Both notifications are read as NMLVDISPINFOA; BeginLabelEdit uses only the item index.
        BeginLabelEdit(*reinterpret_cast<NMLVDISPINFOA*>(header), result);
        return true;
    case LVN_ENDLABELEDITA:
    case LVN_ENDLABELEDITW: {
        editing_ = false;
        const auto& item = reinterpret_cast<NMLVDISPINFOA*>(header)->item;
        std::string text;
        if (item.pszText) {
            if (header->code == LVN_ENDLABELEDITA) text = item.pszText;
            else text = dragdrop::WideToAnsi(reinterpret_cast<const char16_t*>(item.pszText));
            EndLabelEdit(text, item.iItem);
        }
        // FALSE keeps the list view from applying the typed text itself; EndLabelEdit has already
        // set the caption from the shell's new name.
        result = FALSE;
        // Runs the refresh that was deferred during the edit.
        if (refreshWanted_) Refresh();
        return true;
    }
    default: break;
    }
    return TMwCustomListView::Notify(header, result);
}

void TMwCustomShellList::WndProc(cl::TMessage& m) {
    switch (m.msg) {
    case kFillMessage:
        // A posted fill is dropped if the list got items in the meantime.
        if (ItemCount() == 0) Fill();
        return;
    case CM_MWWATCHERCHANGE:
        WatcherChange();
        return;
    case WM_KEYDOWN: {
        WORD key = static_cast<WORD>(m.wParam);
        KeyDown(key, cl::KeyboardShiftState());
        if (key == 0) {
            m.result = 0;
            return;
        }
        break;
    }
    case WM_GETDLGCODE: {
        TMwCustomListView::WndProc(m);
        // lParam can be null, so the MSG is checked before it is read.
        const auto* msg = reinterpret_cast<const MSG*>(m.lParam);
        // During editing, every key goes to the list so Enter and Escape reach the edit box; with
        // a selection, Enter is kept so that it opens the selection inside a dialog.
        if (editing_ || (msg && msg->message == WM_KEYDOWN && msg->wParam == VK_RETURN && !SelectedShellItems().empty()))
            m.result |= DLGC_WANTALLKEYS;
        return;
    }
    case WM_MOUSEWHEEL:
        if (ViewStyle() == cl::TViewStyle::List) {
            // List view scrolls sideways: each wheel message moves 64 units, rightwards when
            // turning down.
            ListView_Scroll(Handle(), GET_WHEEL_DELTA_WPARAM(m.wParam) < 0 ? 64 : -64, 0);
            m.result = 0;
            return;
        }
        break;
    case WM_INITMENUPOPUP:
    case WM_DRAWITEM:
    case WM_MEASUREITEM:
    case WM_MENUCHAR:
    case WM_MENUSELECT: {
        // The base handler runs first, then the shell menu gets these messages for its owner-drawn
        // and sub-menus.
        TMwCustomListView::WndProc(m);
        LRESULT result = 0;
        if (menu_.HandleMessage(m.msg, m.wParam, m.lParam, result)) m.result = result;
        return;
    }
    case WM_RBUTTONUP:
        // A right-button release during a drag goes straight to default handling.
        if (inDrag_) {
            DefaultHandler(m);
            return;
        }
        break;
    case WM_DESTROY:
        // Runs the cleanup while the window still exists, then passes the message on.
        WindowGoing();
        break;
    case kGetShellBrowser: {
        m.result = 0;
        IUnknown* explorer = nullptr;
        if (SUCCEEDED(SHGetInstanceExplorer(&explorer)) && explorer) {
            IShellBrowser* browser = nullptr;
            // The shell expects the pointer without a reference of its own.
            if (SUCCEEDED(explorer->QueryInterface(IID_IShellBrowser, reinterpret_cast<void**>(&browser))) && browser) {
                browser->Release();
                m.result = reinterpret_cast<LRESULT>(browser);
            }
            explorer->Release();
        }
        return;
    }
    default: break;
    }
    TMwCustomListView::WndProc(m);
}
