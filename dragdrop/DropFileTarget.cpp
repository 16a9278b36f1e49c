/*
 * Fills a drop target's file list and name list from dropped or pasted data. The CF_HDROP block
 * gives the paths, turned into ANSI, and an optional name map gives one name per path, with the
 * ANSI map preferred over the UTF-16 one. ReadDroppedData starts from emptied lists and keeps the
 * map only when its count matches the files. PasteClipboard fills the files alone from the
 * clipboard and returns the clipboard's preferred drop effect.
 */
#include "dragdrop/DropFileTarget.h"

#include <shlobj.h>

#include "classlib/core/ClassBuilder.h"
#include "dragdrop/AnsiText.h"
#include "dragdrop/GlobalMemory.h"
#include "dragdrop/OleSession.h"

const cl::TClassInfo& TDropFileTarget::StaticClass() {
    // Built once, on the first call, as a creatable class derived from TDropTarget's class
    // information.
    static const auto info = cl::TClassBuilder<TDropFileTarget>("TDropFileTarget", TDropTarget::StaticClass()).Creatable().Build();
    return *info;
}

namespace {

std::vector<std::string> ToAnsi(const std::vector<std::u16string>& names) {
    std::vector<std::string> converted;
    // Uses the best-fit conversion, not the exact one, so a name the code page lacks still gives
    // one entry and the count still matches the files.
    for (const std::u16string& name : names) converted.push_back(dragdrop::WideToAnsi(name));
    return converted;
}

// The paths of a DROPFILES block, ANSI or UTF-16.
std::vector<std::string> PathsOfDropFiles(const dragdrop::TBytes& block) {
    const auto layout = dragdrop::ReadDropFilesHeader(block.data(), block.size());
    if (!layout) return {};
    const uint8_t* names = block.data() + layout->namesOffset;
    const size_t size = block.size() - layout->namesOffset;
    if (!layout->wide) return dragdrop::ParseAnsiNameList(names, size);
    std::vector<std::string> paths;
    // A wide path that has no exact ANSI spelling, long or short, is left out, so the result can
    // hold fewer paths than the block.
    for (const std::u16string& path : dragdrop::ParseWideNameList(names, size))
        if (auto ansi = dragdrop::AnsiPathOf(path)) paths.push_back(std::move(*ansi));
    return paths;
}

}  // namespace

bool TDropFileTarget::ReadDroppedData() {
    DiscardData();
    IDataObject* data = DataObject();
    if (!data) return false;
    if (const auto block = dragdrop::GetGlobalData(data, CF_HDROP)) files_.Assign(PathsOfDropFiles(*block));

    const dragdrop::TClipboardFormats& formats = dragdrop::ClipboardFormats();
    if (const auto map = dragdrop::GetGlobalData(data, formats.fileNameMap))
        mappedNames_.Assign(dragdrop::ParseAnsiNameList(map->data(), map->size()));
    else if (const auto wideMap = dragdrop::GetGlobalData(data, formats.fileNameMapW))
        mappedNames_.Assign(ToAnsi(dragdrop::ParseWideNameList(wideMap->data(), wideMap->size())));
    // A map that does not fit is dropped whole, which also happens when a wide path was left out
    // above and the file list became shorter.
    if (mappedNames_.Count() != files_.Count()) mappedNames_.Clear();
    return files_.Count() > 0;
}

void TDropFileTarget::DiscardData() {
    files_.Clear();
    mappedNames_.Clear();
}

bool TDropFileTarget::AcceptsData() {
    IDataObject* data = DataObject();
    FORMATETC request{CF_HDROP, nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL};
    return data && data->QueryGetData(&request) == S_OK;
}

int TDropFileTarget::PasteClipboard() {
    dragdrop::TOpenClipboard clipboard;
    const auto block = clipboard.Get(CF_HDROP);
    if (!block) return 0;
    files_.Assign(PathsOfDropFiles(*block));
    if (files_.Count() == 0) return 0;
    const int effect = PreferredDropEffect(clipboard);
    // Falls back to copy when the clipboard states no preferred effect.
    return effect != 0 ? effect : DROPEFFECT_COPY;
}
