/*
 * Builds a data object for shell items that sit in one folder. It offers them in two formats: the
 * shell's ID-list array and a CF_HDROP file list. Create binds the folder, takes each item's
 * ID-list bytes and ANSI parsing name, and builds both blocks once. BlockOf maps a clipboard
 * format to its block, and both QueryGetData and GetData use it. Each GetData call hands out a
 * fresh global-memory copy of the block.
 */
#include "controls/shell/MwShellDataObject.h"

#include <cwchar>
#include <optional>
#include <string>

#include "controls/shell/MwShellIntf.h"
#include "controls/shell/ShellControlsSetup.h"
#include "controls/shell/ShellFolders.h"
#include "controls/shell/ShellPidl.h"
#include "controls/shell/ShellStrRet.h"
#include "dragdrop/AnsiText.h"
#include "dragdrop/EnumFormatEtc.h"
#include "dragdrop/GlobalMemory.h"

namespace mw {

namespace {

// A null list becomes two zero bytes, which form an empty ID list.
dragdrop::TBytes BytesOfPidl(LPCITEMIDLIST pidl) {
    static const uint8_t kEmpty[2] = {0, 0};
    if (!pidl) return dragdrop::TBytes(kEmpty, kEmpty + 2);
    return dragdrop::TBytes(PidlBytes(pidl), PidlBytes(pidl) + GetPidlSize(pidl));
}

// The item's full parsing name as an ANSI path of the same item (see AnsiPathOf); nothing
// when the shell gives none or the code page cannot spell it.
std::optional<std::string> AnsiParsingName(IShellFolder* folder, LPCITEMIDLIST item) {
    STRRET name{};
    if (FAILED(folder->GetDisplayNameOf(item, SHGDN_FORPARSING, &name))) return std::nullopt;
    // Offset and ANSI forms go through StrRetToString; an empty result counts as no name.
    if (name.uType != STRRET_WSTR) {
        std::string ansi = StrRetToString(name, item);
        if (ansi.empty()) return std::nullopt;
        return ansi;
    }
    if (!name.pOleStr) return std::nullopt;
    // The wide string is copied before it is freed, since the STRRET holds the only reference to
    // it.
    const std::u16string wide(reinterpret_cast<const char16_t*>(name.pOleStr), wcslen(name.pOleStr));
    CoTaskMemFree(name.pOleStr);
    if (wide.empty()) return std::nullopt;
    return dragdrop::AnsiPathOf(wide);
}

}  // namespace

// Items are relative to folderPidl. An empty item list or a folder that cannot be bound gives
// null. An item without a usable name still enters the ID-list array, so the two formats can
// differ in count.
IDataObject* TMwShellDataObject::Create(LPCITEMIDLIST folderPidl, const std::vector<LPCITEMIDLIST>& items) {
    if (items.empty()) return nullptr;
    TShellFolderPtr folder;
    if (FAILED(BindToFolder(folderPidl, folder)) || !folder) return nullptr;

    std::vector<dragdrop::TBytes> itemBytes;
    std::vector<std::string> names;
    for (LPCITEMIDLIST item : items) {
        itemBytes.push_back(BytesOfPidl(item));
        // An empty name would end the file list early.
        if (std::optional<std::string> name = AnsiParsingName(folder.Get(), item)) names.push_back(std::move(*name));
    }
    dragdrop::TBytes idListArray = dragdrop::BuildIdListArray(BytesOfPidl(folderPidl), itemBytes);
    // Sized to the names, however long: nothing is cut off or written past the block.
    dragdrop::TBytes dropFiles = dragdrop::BuildDropFiles(names);
    auto* object = new TMwShellDataObject;
    object->idListArray_ = std::move(idListArray);
    object->dropFiles_ = std::move(dropFiles);
    // The order of these Add calls is the order EnumFormatEtc reports. An lindex of -1 asks for
    // the whole data.
    object->formats_.Add(ShellIdListClipboardFormat(), nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL);
    object->formats_.Add(CF_HDROP, nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL);
    return object;
}

const dragdrop::TBytes* TMwShellDataObject::BlockOf(CLIPFORMAT format) const {
    if (format == ShellIdListClipboardFormat()) return &idListArray_;
    if (format == CF_HDROP) return &dropFiles_;
    return nullptr;
}

// Only the content aspect, a known format and a tymed that includes HGLOBAL pass. For example,
// TYMED_HGLOBAL | TYMED_ISTREAM gives S_OK, and TYMED_ISTREAM alone gives DV_E_TYMED.
HRESULT TMwShellDataObject::QueryGetData(FORMATETC* format) {
    if (!format) return E_INVALIDARG;
    if (format->dwAspect != DVASPECT_CONTENT) return DV_E_FORMATETC;
    if (!BlockOf(format->cfFormat)) return DV_E_FORMATETC;
    return (format->tymed & TYMED_HGLOBAL) ? S_OK : DV_E_TYMED;
}

HRESULT TMwShellDataObject::GetData(FORMATETC* format, STGMEDIUM* medium) {
    if (!medium) return E_INVALIDARG;
    // The caller gets the exact refusal code from QueryGetData.
    const HRESULT offered = QueryGetData(format);
    if (offered != S_OK) return offered;
    try {
        // The caller owns this copy: pUnkForRelease is null, so releasing the medium frees the
        // memory.
        HGLOBAL copy = dragdrop::GlobalFromBytes(*BlockOf(format->cfFormat));
        if (!copy) return E_OUTOFMEMORY;
        medium->tymed = TYMED_HGLOBAL;
        medium->hGlobal = copy;
        medium->pUnkForRelease = nullptr;
        return S_OK;
    } catch (...) {
        return E_OUTOFMEMORY;
    }
}

// The output's ptd is cleared even though E_NOTIMPL is returned.
HRESULT TMwShellDataObject::GetCanonicalFormatEtc(FORMATETC*, FORMATETC* out) {
    if (out) out->ptd = nullptr;
    return E_NOTIMPL;
}

// Only the get direction is listed, because the object takes no SetData formats.
HRESULT TMwShellDataObject::EnumFormatEtc(DWORD direction, IEnumFORMATETC** formats) {
    if (!formats) return E_POINTER;
    *formats = nullptr;
    if (direction != DATADIR_GET) return E_NOTIMPL;
    try {
        *formats = dragdrop::TEnumFormatEtc::Create(formats_, 0);
        return *formats ? S_OK : E_OUTOFMEMORY;
    } catch (...) {
        return E_OUTOFMEMORY;
    }
}

}  // namespace mw
