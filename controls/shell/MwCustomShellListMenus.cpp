// The shell list's context menus and the modal loops that menus and drags run.

#include "controls/shell/MwCustomShellList.h"

#include "controls/shell/MwShellDataObject.h"
#include "controls/shell/SendToList.h"
#include "controls/shell/ShellMenuCommands.h"

// ---- modal loops ----

bool TMwCustomShellList::RunModal(const std::function<void()>& loop) {
    // A weak copy of alive_ lets the code tell, after the loop returns or throws, whether the
    // shared flag it watches has been released in the meantime; when it has, no member is touched
    // any more and false goes back to the caller.
    const std::weak_ptr<bool> alive = alive_;
    // While inDrag_ is set, ShowContextMenu and ShowItemContextMenu fall back to the base class
    // menus, so no second shell menu can open inside a running menu or drag loop.
    inDrag_ = true;
    try {
        loop();
    } catch (...) {
        if (!alive.expired()) inDrag_ = false;
        throw;
    }
    // False tells the caller that the list went away during the loop, so it must return at once
    // without touching members.
    if (alive.expired()) return false;
    inDrag_ = false;
    return true;
}

// TPM_RETURNCMD makes TrackPopupMenu return the chosen id (0 when the menu is dismissed) instead
// of posting WM_COMMAND; menu_ holds the context menu for as long as the loop runs.
bool TMwCustomShellList::TrackMenu(IContextMenu* contextMenu, HMENU menu, cl::TPoint screen, UINT& id) {
    menu_.SetContextMenu(contextMenu);
    const HWND owner = Handle();
    if (!RunModal([&] { id = static_cast<UINT>(TrackPopupMenu(menu, TPM_RETURNCMD | TPM_RIGHTBUTTON, screen.x, screen.y, 0, owner, nullptr)); }))
        return false;
    // Cleared only once the loop has come back with the list still alive.
    menu_.ClearContextMenu();
    return true;
}

// ---- context menus ----

void TMwCustomShellList::ShowContextMenu(cl::TPoint pos) {
    // With items selected, or with shell menus switched off or a loop running, the base class menu
    // is shown instead.
    if (!HasOption(mw::sloContextMenus) || inDrag_ || SelectedShellItems().size() > 0) {
        TMwCustomListView::ShowContextMenu(pos);
        return;
    }
    // Over empty space: the folder's own menu (view, paste, new...).
    mw::TContextMenuPtr contextMenu;
    if (!FolderIntf() ||
        FAILED(FolderIntf()->CreateViewObject(FormWindow(), IID_IContextMenu, reinterpret_cast<void**>(contextMenu.Receive()))) ||
        !contextMenu) {
        TMwCustomListView::ShowContextMenu(pos);
        return;
    }
    cl::TMenuHandle menu(CreatePopupMenu());
    // Shell command ids start at kFirstShellCommand; when QueryContextMenu fails no menu at all is
    // shown.
    if (FAILED(contextMenu->QueryContextMenu(menu.Get(), 0, mw::kFirstShellCommand, mw::kLastShellCommand, CMF_NORMAL))) return;
    const cl::TPoint screen = ClientToScreen(pos);
    UINT id = 0;
    if (!TrackMenu(contextMenu.Get(), menu.Get(), screen, id)) return;
    // Ids below kFirstShellCommand, 0 for a dismissed menu among them, invoke nothing; a chosen id
    // of kFirstShellCommand + 3 invokes verb offset 3.
    if (id >= mw::kFirstShellCommand) {
        mw::InvokeVerb(FormWindow(), contextMenu.Get(), id - mw::kFirstShellCommand);
        Refresh();
    } else if (refreshWanted_) {
        Refresh();
    }
}

void TMwCustomShellList::ShowItemContextMenu(cl::TPoint pos) {
    if (!HasOption(mw::sloContextMenus) || inDrag_) {
        TMwCustomListView::ShowItemContextMenu(pos);
        return;
    }
    ItemMenu(pos);
}

void TMwCustomShellList::ItemMenu(cl::TPoint clientPos) {
    // An empty selection shows no menu.
    std::vector<LPCITEMIDLIST> pidls = RelIdLists(SelectedShellItems());
    if (pidls.empty()) return;
    cl::TListItem* focused = ItemFocused();
    TMwShellListData* focusedData = focused ? ShellData(focused) : nullptr;
    UINT flags = CMF_EXPLORE;
    // Renaming is offered only for a focused item with a file-system path and only while the list
    // is not read-only.
    if (focusedData && !focusedData->PathName().empty() && !ReadOnly()) flags |= CMF_CANRENAME;
    mw::TContextMenuPtr contextMenu;
    cl::TMenuHandle menu;
    if (FAILED(mw::GetContextMenu(FormWindow(), FolderIntf(), static_cast<UINT>(pidls.size()), pidls.data(), contextMenu, menu, flags,
                                  mw::kFirstShellCommand)))
        return;
    const cl::TPoint screen = ClientToScreen(clientPos);
    UINT id = 0;
    if (!TrackMenu(contextMenu.Get(), menu.Get(), screen, id)) return;
    // The returned id is sorted into rename, shell verb, Send To entry or nothing.
    const mw::TMenuCommand command = mw::ClassifyMenuCommand(id);
    switch (command.kind) {
    case mw::TMenuCommandKind::Rename:
        if (focused) ListView_EditLabel(Handle(), focused->Index());
        break;
    case mw::TMenuCommandKind::Shell:
        mw::InvokeVerb(FormWindow(), contextMenu.Get(), command.value);
        // Network folders report no changes.
        if (mw::PidlToPath(FolderIdList()).rfind("\\\\", 0) == 0) Refresh();
        break;
    case mw::TMenuCommandKind::SendTo: SendSelectionTo(command.value); break;
    case mw::TMenuCommandKind::None: break;
    }
    // Any refresh deferred while the menu loop ran is carried out here.
    if (refreshWanted_) Refresh();
}

IDataObject* TMwCustomShellList::SelectionDataObject() {
    std::vector<LPCITEMIDLIST> pidls = RelIdLists(SelectedShellItems());
    // An empty selection yields null; otherwise the caller owns the new object, which
    // SendSelectionTo adopts.
    return pidls.empty() ? nullptr : mw::TMwShellDataObject::Create(FolderIdList(), pidls);
}

void TMwCustomShellList::SendSelectionTo(unsigned entry) {
    const auto& entries = mw::SendToList();
    // An index past the end of the Send To list is ignored.
    if (entry >= entries.size()) return;
    dragdrop::TComPtr<IDataObject> data = dragdrop::TComPtr<IDataObject>::Adopt(SelectionDataObject());
    if (data) mw::SendTo(entries[entry].name, data.Get());
}
