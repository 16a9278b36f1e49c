// The data object and drop source of drags from the shell controls, and the effects the
// dragged items allow.

#include <gtest/gtest.h>

#include <ole2.h>

#include <string>
#include <vector>

#include "controls/shell/MwShellDataObject.h"
#include "controls/shell/MwShellDropSource.h"
#include "controls/shell/ShellControlsSetup.h"
#include "controls/shell/ShellDropEffects.h"
#include "controls/shell/tests/ShellTestSupport.h"
#include "dragdrop/AnsiText.h"
#include "dragdrop/ComPtr.h"
#include "dragdrop/GlobalMemory.h"
#include "utils/tests/ScratchFolder.h"

namespace {

// Fixture: a scratch folder holding a file and a sub-folder, that folder bound as a shell folder,
// and a data object dragging both items, note before sub. The tests read that order back out of
// both formats.
class ShellDataObjectTest : public ::testing::Test {
protected:
    // A fatal assertion here ends the setup early, and the test body is then not run. Binding must
    // succeed before the two names can be parsed inside the folder.
    void SetUp() override {
        ut_test::WriteTextFile(scratch / "note.txt", "text");
        ut_test::MakeFolder(scratch / "sub");
        folderPidl = test::PidlOfPath(scratch.Path());
        ASSERT_TRUE(SUCCEEDED(mw::BindToFolder(folderPidl.get(), folder)));
        note = test::ParseIn(folder.Get(), "note.txt");
        sub = test::ParseIn(folder.Get(), "sub");
        ASSERT_TRUE(note && sub);
        // The items are passed relative to folderPidl, and their order here sets the order of the
        // entries in each format.
        data = dragdrop::TComPtr<IDataObject>::Adopt(mw::TMwShellDataObject::Create(folderPidl.get(), {note.get(), sub.get()}));
        ASSERT_TRUE(data);
    }

    ut_test::ScratchFolder scratch;
    mw::TPidlPtr folderPidl;
    mw::TShellFolderPtr folder;
    mw::TPidlPtr note;
    mw::TPidlPtr sub;
    dragdrop::TComPtr<IDataObject> data;
};

TEST_F(ShellDataObjectTest, OffersTheIdListArrayThenTheFileNames) {
    dragdrop::TComPtr<IEnumFORMATETC> formats;
    ASSERT_EQ(data->EnumFormatEtc(DATADIR_GET, formats.Receive()), S_OK);
    FORMATETC entries[3] = {};
    ULONG fetched = 0;
    // Asking for three entries when only two exist makes Next return S_FALSE with fetched set to
    // 2. This shows the enumerator stops after exactly two formats.
    EXPECT_EQ(formats->Next(3, entries, &fetched), S_FALSE);
    ASSERT_EQ(fetched, 2u);
    EXPECT_EQ(entries[0].cfFormat, mw::ShellIdListClipboardFormat());
    EXPECT_EQ(entries[1].cfFormat, CF_HDROP);
    IEnumFORMATETC* none = nullptr;
    // Only the formats for getting can be enumerated; the set direction answers E_NOTIMPL.
    EXPECT_EQ(data->EnumFormatEtc(DATADIR_SET, &none), E_NOTIMPL);
}

TEST_F(ShellDataObjectTest, FileNamesAreTheFullPaths) {
    const auto block = dragdrop::GetGlobalData(data.Get(), CF_HDROP);
    ASSERT_TRUE(block);
    const auto header = dragdrop::ReadDropFilesHeader(block->data(), block->size());
    ASSERT_TRUE(header);
    // Narrow names, so the list after namesOffset is read as ANSI strings.
    EXPECT_FALSE(header->wide);
    EXPECT_EQ(dragdrop::ParseAnsiNameList(block->data() + header->namesOffset, block->size() - header->namesOffset),
              (std::vector<std::string>{scratch / "note.txt", scratch / "sub"}));
}

// A name the ANSI code page cannot spell must not come out as another file's: converted by
// best fit, "Ārchive.txt" would read "Archive.txt", a file beside it.
TEST_F(ShellDataObjectTest, FileNamesNameTheDraggedFilesOrAreLeftOut) {
    // A real Archive.txt with different contents, so a best-fit name pointing at it reads "other"
    // instead of "dragged".
    ut_test::WriteTextFile(scratch / "Archive.txt", "other");
    const std::u16string lookalike = dragdrop::AnsiToWide(scratch.Path()) + u"\\\u0100rchive.txt";
    // The wide API is needed because the ANSI code page cannot spell the first letter of this
    // name.
    const HANDLE made = CreateFileW(reinterpret_cast<const wchar_t*>(lookalike.c_str()), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(made, INVALID_HANDLE_VALUE);
    DWORD written = 0;
    WriteFile(made, "dragged", 7, &written, nullptr);
    CloseHandle(made);
    std::u16string name = u"\u0100rchive.txt";
    ITEMIDLIST* parsed = nullptr;
    ASSERT_TRUE(SUCCEEDED(folder->ParseDisplayName(nullptr, nullptr, reinterpret_cast<LPWSTR>(&name[0]), nullptr, &parsed, nullptr)));
    const mw::TPidlPtr item = mw::AdoptPidl(parsed);

    // The look-alike comes first and note.txt last, so the last name is always expected to be
    // note's full path.
    auto dragged = dragdrop::TComPtr<IDataObject>::Adopt(mw::TMwShellDataObject::Create(folderPidl.get(), {item.get(), note.get()}));
    ASSERT_TRUE(dragged);
    const auto block = dragdrop::GetGlobalData(dragged.Get(), CF_HDROP);
    ASSERT_TRUE(block);
    const auto header = dragdrop::ReadDropFilesHeader(block->data(), block->size());
    ASSERT_TRUE(header);
    const std::vector<std::string> names =
        dragdrop::ParseAnsiNameList(block->data() + header->namesOffset, block->size() - header->namesOffset);
    ASSERT_FALSE(names.empty());
    EXPECT_EQ(names.back(), scratch / "note.txt");
    // Every name before the last must open a file reading "dragged". A name that lands on
    // Archive.txt fails this check. A list holding only note.txt passes, because leaving the
    // look-alike out is allowed.
    for (size_t i = 0; i + 1 < names.size(); ++i) {
        const HANDLE file = CreateFileA(names[i].c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
        ASSERT_NE(file, INVALID_HANDLE_VALUE) << names[i];
        char text[8] = {};
        DWORD read = 0;
        ReadFile(file, text, 7, &read, nullptr);
        CloseHandle(file);
        EXPECT_EQ(std::string(text, read), "dragged") << names[i];
    }
    dragged.Reset();
    DeleteFileW(reinterpret_cast<const wchar_t*>(lookalike.c_str()));
}

// The block has the CIDA layout: a count, then count+1 offsets. Slot 0 is the folder and the slots
// after it are the items. With two items that is 4 + 3×4 = 16 bytes of header, so anything larger
// also holds the ID lists.
TEST_F(ShellDataObjectTest, IdListArrayHoldsTheFolderAndItsItems) {
    const auto block = dragdrop::GetGlobalData(data.Get(), mw::ShellIdListClipboardFormat());
    ASSERT_TRUE(block && block->size() > 16);
    const auto* words = reinterpret_cast<const uint32_t*>(block->data());
    ASSERT_EQ(words[0], 2u);
    const auto at = [&](int slot) { return reinterpret_cast<LPCITEMIDLIST>(block->data() + words[1 + slot]); };
    EXPECT_EQ(mw::ComparePidls(at(0), folderPidl.get()), 0);
    // The items must match byte for byte; the folder only has to compare equal.
    EXPECT_EQ(test::BytesOf(at(1)), test::BytesOf(note.get()));
    EXPECT_EQ(test::BytesOf(at(2)), test::BytesOf(sub.get()));
}

TEST_F(ShellDataObjectTest, AnswersOnlyItsFormatsInGlobalMemory) {
    struct Case {
        CLIPFORMAT format;
        DWORD aspect;
        DWORD media;
        HRESULT expected;
    };
    // HGLOBAL|ISTREAM is accepted because the HGLOBAL bit is present. ISTREAM alone gives
    // DV_E_TYMED. An icon aspect or an unoffered format gives DV_E_FORMATETC.
    const Case cases[] = {
        {CF_HDROP, DVASPECT_CONTENT, TYMED_HGLOBAL | TYMED_ISTREAM, S_OK},
        {mw::ShellIdListClipboardFormat(), DVASPECT_CONTENT, TYMED_HGLOBAL, S_OK},
        {CF_HDROP, DVASPECT_CONTENT, TYMED_ISTREAM, DV_E_TYMED},
        {CF_HDROP, DVASPECT_ICON, TYMED_HGLOBAL, DV_E_FORMATETC},
        {CF_TEXT, DVASPECT_CONTENT, TYMED_HGLOBAL, DV_E_FORMATETC},
    };
    for (const Case& c : cases) {
        // lindex -1 asks for all of the content, and a null ptd means no target device.
        FORMATETC format = {c.format, nullptr, c.aspect, -1, c.media};
        EXPECT_EQ(data->QueryGetData(&format), c.expected) << c.format;
        STGMEDIUM medium = {};
        const HRESULT got = data->GetData(&format, &medium);
        EXPECT_EQ(got, c.expected) << c.format;
        // The medium is filled only on success, so it is released only then.
        if (got == S_OK) ReleaseStgMedium(&medium);
    }
}

TEST_F(ShellDataObjectTest, NothingToDragGivesNoObject) {
    // An empty item list gives null, not an object with no items.
    EXPECT_EQ(mw::TMwShellDataObject::Create(folderPidl.get(), {}), nullptr);
}

TEST_F(ShellDataObjectTest, EffectsAreThoseEveryItemAllows) {
    LPCITEMIDLIST items[] = {note.get(), sub.get()};
    // SFGAO_CANCOPY, CANMOVE and CANLINK share the values 1, 2 and 4 of the three DROPEFFECT bits.
    // The folder's answer masked by 7 is therefore the effect expected.
    SFGAOF attributes = DROPEFFECT_COPY | DROPEFFECT_MOVE | DROPEFFECT_LINK;
    ASSERT_TRUE(SUCCEEDED(folder->GetAttributesOf(2, items, &attributes)));
    EXPECT_EQ(mw::DropEffectOfItems(data.Get()), attributes & 7);

    // Data without the shell's item list restrict nothing.
    ASSERT_TRUE(SUCCEEDED(OleSetClipboard(nullptr)));
    dragdrop::TComPtr<IDataObject> empty;
    // Once the clipboard is cleared, the object it hands back lacks the shell ID list format, so
    // all three effects (7) are allowed.
    ASSERT_TRUE(SUCCEEDED(OleGetClipboard(empty.Receive())));
    EXPECT_EQ(mw::DropEffectOfItems(empty.Get()), DWORD(7));
}

// With a right-button drag, holding the right button continues the drag and releasing it drops.
// Pressing the left button too, or Escape, cancels the drag. Feedback leaves the cursors to the
// system.
TEST(ShellDropSourceTest, FollowsTheDraggingButton) {
    dragdrop::TComPtr<IDropSource> source = dragdrop::TComPtr<IDropSource>::Adopt(mw::TMwShellDropSource::Create(mw::TShellDragButton::Right));
    EXPECT_EQ(source->QueryContinueDrag(FALSE, MK_RBUTTON), S_OK);
    EXPECT_EQ(source->QueryContinueDrag(FALSE, 0), DRAGDROP_S_DROP);
    EXPECT_EQ(source->QueryContinueDrag(FALSE, MK_RBUTTON | MK_LBUTTON), DRAGDROP_S_CANCEL);
    EXPECT_EQ(source->QueryContinueDrag(TRUE, MK_RBUTTON), DRAGDROP_S_CANCEL);
    EXPECT_EQ(source->GiveFeedback(DROPEFFECT_COPY), DRAGDROP_S_USEDEFAULTCURSORS);
}

}  // namespace
