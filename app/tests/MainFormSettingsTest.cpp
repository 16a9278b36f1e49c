// The main window's settings file, the options dialog, the ".rfa" association, "Open RFA" and
// the about box.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>

#include "app/tests/FormTestSupport.h"
#include "app/QuillonClasses.h"
#include "app/frmAbout.h"
#include "app/frmMainQuillon.h"
#include "app/frmOptions.h"
#include "classlib/core/Exception.h"
#include "classlib/core/Stream.h"
#include "classlib/win/Actions.h"
#include "classlib/win/Application.h"
#include "classlib/win/Dialogs.h"
#include "classlib/win/FileDialogs.h"
#include "classlib/win/Image.h"
#include "classlib/win/IniFile.h"
#include "classlib/win/ListView.h"
#include "classlib/win/Registry.h"
#include "controls/basic/MwBitBtn.h"
#include "controls/basic/MwCheckBox.h"
#include "controls/basic/MwCheckGroup.h"
#include "controls/basic/MwLabel.h"
#include "controls/basic/MwRadioButton.h"
#include "controls/basic/MwTrayIcon.h"
#include "controls/basic/MwURLLabel.h"
#include "controls/navigation/MwTreeView.h"
#include "tools/rfa_writer/RfaWriter.h"

namespace {

using form_test::TempPath;
using form_test::Exists;
using form_test::TModalDriver;

using Clock = std::chrono::steady_clock;

// A value of the settings file as written, "<none>" when it is missing.
std::string IniValue(const char* section, const char* key) {
    char text[256];
    GetPrivateProfileStringA(section, key, "<none>", text, sizeof(text), TfrmMainQuillon::SettingsFile().c_str());
    return text;
}

// The default value of a key of HKEY_CLASSES_ROOT, "<no key>" when the key is missing.
std::string ClassesRootValue(const std::string& key) {
    cl::TRegistry registry;
    registry.SetRootKey(HKEY_CLASSES_ROOT);
    // Opening read-only reports a missing key as "<no key>" without creating it, so a check leaves
    // the registry as it found it.
    if (!registry.OpenKeyReadOnly(key)) return "<no key>";
    // The empty value name reads the key's default value. That is where Windows keeps the class
    // name of an extension and the command of a verb.
    return registry.ReadString("");
}

// Writes the default value of a key under HKEY_CLASSES_ROOT. OpenKey is asked with true to create
// the key when it is missing. A failed ASSERT marks the test failed and returns from this helper
// only.
void SetClassesRootValue(const std::string& key, const std::string& value) {
    cl::TRegistry registry;
    registry.SetRootKey(HKEY_CLASSES_ROOT);
    ASSERT_TRUE(registry.OpenKey(key, true));
    registry.WriteString("", value);
}

// Removes the extension key and the program's class key, the two places an association is written,
// so no test sees keys left by another.
void RemoveAssociationKeys() {
    cl::TRegistry registry;
    registry.SetRootKey(HKEY_CLASSES_ROOT);
    registry.DeleteKey(".rfa");
    registry.DeleteKey("rfa_auto_file");
}

// The open command the program is expected to register: its own path and "%1", each in quotes so a
// path with spaces stays one argument. For example, C:\Apps\q.exe gives "C:\Apps\q.exe" "%1" with
// both parts quoted.
std::string OurOpenCommand() { return "\"" + cl::Application()->ExeName() + "\" \"%1\""; }

// Each test starts with no settings file, no association keys and message boxes answered OK and
// recorded. TearDown puts back the dialog hooks, frees the form and removes the file and keys
// again.
class MainFormSettingsTest : public ::testing::Test {
protected:
    // Runs once for the whole suite, before any test creates a form.
    static void SetUpTestSuite() { RegisterQuillonClasses(); }
    void SetUp() override {
        // Deleted first so the defaults apply; a file left by an earlier run would change what
        // every test expects.
        DeleteFileA(TfrmMainQuillon::SettingsFile().c_str());
        RemoveAssociationKeys();
        // Stands in for the real message box so no test blocks on a modal window. Each text is
        // kept in messages and the answer is always mrOk.
        cl::DialogHooks().messageBox = [this](const std::string& text, cl::TMsgDlgType, cl::TMsgDlgButtons) {
            messages.push_back(text);
            return cl::mrOk;
        };
    }
    void TearDown() override {
        // Resetting to empty hooks brings back the normal dialogs, and no hook that captured this
        // fixture outlives it.
        cl::DialogHooks() = {};
        cl::FileDialogHooks() = {};
        // The form is freed before the file and keys are removed, so anything it writes while
        // closing is removed as well.
        if (form) cl::Free(form);
        DeleteFileA(TfrmMainQuillon::SettingsFile().c_str());
        RemoveAssociationKeys();
    }

    // Creation reads the settings file; Show puts the window on screen, the state most tests work
    // on.
    void CreateMainForm() {
        form = app.CreateForm<TfrmMainQuillon>();
        form->Show();
    }

    // The next file dialogs are answered with this file.
    static void AnswerFileDialog(const std::string& fileName) {
        // Stands in for the file dialog: it sets the file name as if the user picked it and
        // returns true as if OK were pressed. It stays in place for every later dialog until
        // TearDown or another hook replaces it.
        cl::FileDialogHooks().execute = [fileName](cl::TOpenDialog& dialog) {
            dialog.SetFileName(fileName);
            return true;
        };
    }
    // Writes through the Windows profile API rather than the form, so the file looks as a previous
    // run would have left it.
    void WriteSettings(const char* section, const char* key, const char* value) {
        ASSERT_TRUE(WritePrivateProfileStringA(section, key, value, TfrmMainQuillon::SettingsFile().c_str()));
    }

    cl::TApplication app;
    TfrmMainQuillon* form = nullptr;
    // Texts of the message boxes shown since SetUp, in order; a test clears it when one case must
    // not see another's.
    std::vector<std::string> messages;
};

TEST_F(MainFormSettingsTest, WithoutASettingsFileTheDefaultsApplyAndNothingIsWritten) {
    // A class name that belongs to another program shows that a start with the option off leaves
    // that association untouched.
    SetClassesRootValue(".rfa", "SomeoneElse.rfa");
    CreateMainForm();

    EXPECT_FALSE(form->optAssociate);
    EXPECT_TRUE(form->optPreview);
    EXPECT_FALSE(form->optMinSysTray);
    EXPECT_FALSE(form->optOPEN);
    EXPECT_TRUE(form->optPlayWav);
    EXPECT_TRUE(form->optSave);
    EXPECT_EQ(form->OpenFolder, "C:\\");
    EXPECT_EQ(form->SaveFolder, "C:\\");
    EXPECT_FALSE(form->MwTrayIcon1->Enabled());
    EXPECT_FALSE(Exists(TfrmMainQuillon::SettingsFile()));
    EXPECT_EQ(ClassesRootValue(".rfa"), "SomeoneElse.rfa");
    EXPECT_TRUE(messages.empty());

    // Freeing the form must not save the defaults either. Setting form to null keeps TearDown from
    // freeing it a second time.
    cl::Free(form);
    form = nullptr;
    EXPECT_FALSE(Exists(TfrmMainQuillon::SettingsFile()));
}

TEST_F(MainFormSettingsTest, ReadsTheSettingsFileWithDefaultsForMissingValues) {
    // Flags are given as the program writes them itself, "-1" for true and "0" for false, as the
    // options dialog test checks.
    WriteSettings("BASIC", "optAssociate", "-1");
    WriteSettings("BASIC", "optPreview", "0");
    WriteSettings("BASIC", "optMinSysTray", "-1");
    WriteSettings("OPEN", "optOPEN", "7");  // any non-zero value is true
    WriteSettings("OPEN", "optSave", "0");
    // Only OpenFolder is given, so SaveFolder keeps "C:\\": each key falls back on its own
    // default.
    WriteSettings("FILES", "OpenFolder", "D:\\Games\\Archives\\");
    CreateMainForm();

    EXPECT_TRUE(form->optAssociate);
    EXPECT_FALSE(form->optPreview);
    EXPECT_TRUE(form->optMinSysTray);
    // Minimising to the tray turns the tray icon on and makes it hide the window on minimise.
    EXPECT_TRUE(form->MwTrayIcon1->Enabled());
    EXPECT_TRUE(form->MwTrayIcon1->HideOnMinimize());
    EXPECT_TRUE(form->optOPEN);
    EXPECT_FALSE(form->optSave);
    EXPECT_TRUE(form->optPlayWav);  // missing: the default
    EXPECT_EQ(form->OpenFolder, "D:\\Games\\Archives\\");
    EXPECT_EQ(form->SaveFolder, "C:\\");
    // The association is written at every start while the file asks for it.
    EXPECT_EQ(ClassesRootValue(".rfa"), "rfa_auto_file");
    EXPECT_EQ(ClassesRootValue("rfa_auto_file\\shell\\open\\command"), OurOpenCommand());
}

// A stored placement holds from creation on: the window is not centred first and opens where
// the user left it.
TEST_F(MainFormSettingsTest, TheWindowReopensWhereItWasLeft) {
    WriteSettings("FormState", "Left", "40");
    WriteSettings("FormState", "Top", "30");
    WriteSettings("FormState", "Width", "700");
    WriteSettings("FormState", "Height", "500");
    // With Saved true, the four numbers are expected back exactly in the window's rectangle.
    WriteSettings("FormState", "Saved", "-1");
    form = app.CreateForm<TfrmMainQuillon>();
    // Checked before Show: a Designed position means the stored placement was taken at creation,
    // with no centring left to apply when the window appears.
    EXPECT_EQ(form->Position(), cl::TPosition::Designed);
    form->Show();
    RECT window;
    // GetWindowRect gives the outer frame in screen coordinates, so width and height compare
    // directly with the stored 700 by 500.
    GetWindowRect(form->Handle(), &window);
    EXPECT_EQ(window.left, 40);
    EXPECT_EQ(window.top, 30);
    EXPECT_EQ(window.right - window.left, 700);
    EXPECT_EQ(window.bottom - window.top, 500);
    EXPECT_TRUE(messages.empty());
}

// The dialog shows the options, the user changes each of them and closes the dialog in one of
// two ways; the options, the file and the association follow.
TEST_F(MainFormSettingsTest, TheOptionsDialogShowsChangesAndSavesTheOptionsHoweverItIsClosed) {
    // Each case names its way of closing for SCOPED_TRACE and holds the action that closes the
    // dialog.
    struct TCase {
        const char* closing;
        std::function<void(TfrmOptions&)> close;
    };
    // Both cases run in turn on one form, so the second starts from the options the first left and
    // flips each of them back.
    const TCase cases[] = {
        {"Save button", [](TfrmOptions& d) { d.MwBitBtn1->Click(); }},
        {"system menu", [](TfrmOptions& d) { PostMessageA(d.Handle(), WM_SYSCOMMAND, SC_CLOSE, 0); }},
    };
    CreateMainForm();
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.closing);
        // Snapshot taken before the dialog opens; after it closes, every option is expected to be
        // the opposite.
        const bool before[] = {form->optAssociate, form->optPreview, form->optMinSysTray, form->optPlayWav};
        const bool openBefore = form->optOPEN;
        // The callback gets the options dialog once it is shown. Acted reports afterwards whether
        // it ran, so a dialog that never opened fails the test instead of passing silently.
        TModalDriver<TfrmOptions> driver([&](TfrmOptions& d) {
            EXPECT_EQ(d.Caption(), "Options");
            EXPECT_EQ(d.ClientWidth(), 337);
            EXPECT_EQ(d.ClientHeight(), 240);
            // The ASSERT ends the callback before Item(i) below could index past a shorter list.
            ASSERT_EQ(d.cgBasic->ItemCount(), 3);
            EXPECT_EQ(d.cgBasic->Item(1)->Caption(), "Automatically open (non binary) files in the preview window");
            EXPECT_EQ(d.cgBasic->ItemChecked(0), before[0]);
            EXPECT_EQ(d.cgBasic->ItemChecked(1), before[1]);
            EXPECT_EQ(d.cgBasic->ItemChecked(2), before[2]);
            EXPECT_EQ(d.cbPlayWav->Checked(), before[3]);
            EXPECT_EQ(d.rbOpen->Checked(), openBefore);
            EXPECT_EQ(d.rbSave->Checked(), !openBefore);
            // Clicked as the user would: each click reaches the control through its window.
            for (int i = 0; i < 3; ++i) SendMessageA(d.cgBasic->Item(i)->Handle(), BM_CLICK, 0, 0);
            SendMessageA(d.cbPlayWav->Handle(), BM_CLICK, 0, 0);
            // The radio button that is not checked is clicked. Clicking the checked one would
            // change nothing.
            SendMessageA((openBefore ? d.rbSave : d.rbOpen)->Handle(), BM_CLICK, 0, 0);
            // After the click exactly one of the two radio buttons is checked.
            EXPECT_NE(d.rbOpen->Checked(), d.rbSave->Checked());
            c.close(d);
        });
        // Returns only when the dialog has closed, which the driver's callback brings about.
        form->actOptionsExecute(nullptr);
        ASSERT_TRUE(driver.Acted());

        EXPECT_EQ(form->optAssociate, !before[0]);
        EXPECT_EQ(form->optPreview, !before[1]);
        EXPECT_EQ(form->optMinSysTray, !before[2]);
        EXPECT_EQ(form->MwTrayIcon1->Enabled(), form->optMinSysTray);
        EXPECT_EQ(form->optPlayWav, !before[3]);
        EXPECT_EQ(form->optOPEN, !openBefore);
        // optSave is always the opposite of optOPEN; one radio pair sets both.
        EXPECT_EQ(form->optSave, openBefore);
        // The dialog writes its flags as "-1" and "0", the same form the reading test feeds in.
        EXPECT_EQ(IniValue("BASIC", "optAssociate"), form->optAssociate ? "-1" : "0");
        EXPECT_EQ(IniValue("BASIC", "optPreview"), form->optPreview ? "-1" : "0");
        EXPECT_EQ(IniValue("OPEN", "optSave"), form->optSave ? "-1" : "0");
        EXPECT_EQ(IniValue("OPEN", "optPlayWav"), form->optPlayWav ? "-1" : "0");
        // The first run turns the association on, the second takes it back.
        if (form->optAssociate) {
            EXPECT_EQ(ClassesRootValue(".rfa"), "rfa_auto_file");
            EXPECT_EQ(ClassesRootValue("rfa_auto_file\\shell\\open\\command"), OurOpenCommand());
        } else {
            EXPECT_EQ(ClassesRootValue(".rfa"), "<no key>");
            EXPECT_EQ(ClassesRootValue("rfa_auto_file"), "<no key>");
        }
    }
}

// Turning the association off takes back only what opens archives with this program.
TEST_F(MainFormSettingsTest, RemovingTheAssociationLeavesOtherProgramsAssociationsAlone) {
    struct TCase {
        const char* name;
        const char* extensionClass;
        std::string command;
        const char* extensionClassAfter;
        bool commandKept;
    };
    // "ours" removes both keys. In "taken over", .rfa names another class, so it stays while our
    // class loses its command. In "another program's", the class bears our name but its command
    // runs another program, so nothing is removed.
    const TCase cases[] = {
        {"ours", "rfa_auto_file", OurOpenCommand(), "<no key>", false},
        {"ours, but .rfa taken over since", "Other.rfa", OurOpenCommand(), "Other.rfa", false},
        {"another program's", "rfa_auto_file", "\"C:\\Tools\\other.exe\" \"%1\"", "rfa_auto_file", true},
    };
    CreateMainForm();
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        SetClassesRootValue(".rfa", c.extensionClass);
        SetClassesRootValue("rfa_auto_file\\shell\\open\\command", c.command);
        // Called directly, without the dialog, so only the removal rules are exercised.
        form->ApplyAssociation(false);
        EXPECT_EQ(ClassesRootValue(".rfa"), c.extensionClassAfter);
        EXPECT_EQ(ClassesRootValue("rfa_auto_file\\shell\\open\\command"), c.commandKept ? c.command : "<no key>");
        // Cleared between cases so each starts with only its own keys.
        RemoveAssociationKeys();
    }
}

// A user without administrator rights: the machine's classes refuse the association. The
// user's own classes take it; when they refuse it too, the user is told and the option goes off.
TEST_F(MainFormSettingsTest, AnAssociationTheRegistryRefusesIsToldAndTheOptionTurnedOff) {
    // A volatile key stands for classes the user may not change: the registry refuses to
    // keep lasting keys below it.
    const std::string testKey = "Software\\QuillonAssociationTest";
    // Old keys are removed first because RegCreateKeyExA opens an existing key as it is. A
    // leftover Refusing key would keep its old volatility and values.
    RegDeleteTreeA(HKEY_CURRENT_USER, testKey.c_str());
    HKEY writable = nullptr;
    ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, (testKey + "\\User").c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                              &writable, nullptr),
              ERROR_SUCCESS);
    HKEY refusing = nullptr;
    // Windows will not create a lasting subkey under a volatile key, so every write meant to last
    // below Refusing fails.
    ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, (testKey + "\\Refusing").c_str(), 0, nullptr, REG_OPTION_VOLATILE,
                              KEY_ALL_ACCESS, nullptr, &refusing, nullptr),
              ERROR_SUCCESS);
    // AssociationPlaces() hands back a list that can be assigned to and is shared by the class, so
    // the original is kept here and put back at the end.
    const std::vector<TfrmMainQuillon::TClassesPlace> defaultPlaces = TfrmMainQuillon::AssociationPlaces();
    // Reads default values below the writable key, which plays the user's own classes.
    auto userValue = [&](const std::string& key) {
        cl::TRegistry registry;
        registry.SetRootKey(writable);
        return registry.OpenKeyReadOnly(key) ? registry.ReadString("") : std::string("<no key>");
    };
    // The exact text the user must be shown when no place accepts the association.
    const char kRefused[] = "Quillon could not be made the program that opens RFA files: the registry refused the change.";

    // The option is off in the file, so creation writes no association before the place list is
    // replaced.
    WriteSettings("BASIC", "optAssociate", "0");
    CreateMainForm();
    // Each place is a root key and a prefix for the paths below it. The first case is refused at
    // its first place and accepted at its second; the second case is refused at both, the second
    // with the prefix "Classes\\".
    const struct {
        const char* name;
        std::vector<TfrmMainQuillon::TClassesPlace> places;
        bool associated;
    } cases[] = {
        {"the user's classes take it", {{refusing, ""}, {writable, ""}}, true},
        {"refused everywhere", {{refusing, ""}, {refusing, "Classes\\"}}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TfrmMainQuillon::AssociationPlaces() = c.places;
        messages.clear();
        // Reset to false so the click on item 0 turns the option on in each case, whatever the
        // previous case left.
        form->optAssociate = false;
        TModalDriver<TfrmOptions> driver([](TfrmOptions& d) {
            SendMessageA(d.cgBasic->Item(0)->Handle(), BM_CLICK, 0, 0);
            d.MwBitBtn1->Click();
        });
        form->actOptionsExecute(nullptr);
        ASSERT_TRUE(driver.Acted());
        EXPECT_EQ(form->optAssociate, c.associated);
        EXPECT_EQ(IniValue("BASIC", "optAssociate"), c.associated ? "-1" : "0");
        // Success shows no message; a refusal shows exactly the one text.
        EXPECT_EQ(messages, c.associated ? std::vector<std::string>{} : std::vector<std::string>{kRefused});
        EXPECT_EQ(userValue(".rfa"), c.associated ? "rfa_auto_file" : "<no key>");
        // HKEY_CLASSES_ROOT is never touched because the replaced list does not include it.
        EXPECT_EQ(ClassesRootValue(".rfa"), "<no key>");
        // Removing through the same list cleans the writable key, so the next case starts without
        // our class.
        form->ApplyAssociation(false);
        EXPECT_EQ(userValue("rfa_auto_file"), "<no key>");
    }
    // Restored before the handles are closed, because the list held those raw handles.
    TfrmMainQuillon::AssociationPlaces() = defaultPlaces;
    RegCloseKey(refusing);
    RegCloseKey(writable);
    RegDeleteTreeA(HKEY_CURRENT_USER, testKey.c_str());
}

TEST_F(MainFormSettingsTest, OpenRfaLoadsTheChosenArchiveNamesItAndRemembersItsFolder) {
    CreateMainForm();
    const std::string archive = TempPath("levels.rfa");
    // An archive of two entries under one folder, written fresh for this test.
    rfa_test::WriteArchive(archive, {rfa_test::TestEntry::FromData("bf1942/levels/a.con", {'a'}),
                                     rfa_test::TestEntry::FromData("bf1942/levels/b.con", {'b'})});
    std::string initialDir;
    // Records the folder the dialog was opened in, then answers with the archive.
    cl::FileDialogHooks().execute = [&](cl::TOpenDialog& dialog) {
        initialDir = dialog.InitialDir();
        dialog.SetFileName(archive);
        return true;
    };
    form->actOpenRFAExecute(nullptr);

    // The first dialog starts in the default folder, "C:\\".
    EXPECT_EQ(initialDir, "C:\\");
    EXPECT_EQ(form->Caption(), "Col. Dalverin's BF1942 Quillon - levels.rfa");
    EXPECT_EQ(form->Entries->Count(), 2);
    EXPECT_TRUE(form->actSearch->Visible());
    // The remembered folder is the archive's folder, compared with TempPath(""), and it reaches
    // the settings file at once.
    EXPECT_EQ(form->OpenFolder, TempPath(""));
    EXPECT_EQ(IniValue("FILES", "OpenFolder"), TempPath(""));

    // Cancelled: nothing changes.
    cl::FileDialogHooks().execute = [&](cl::TOpenDialog& dialog) {
        initialDir = dialog.InitialDir();
        return false;
    };
    form->actOpenRFAExecute(nullptr);
    // A cancelled dialog still opened in the remembered folder, and the archive already loaded
    // stays.
    EXPECT_EQ(initialDir, TempPath(""));
    EXPECT_EQ(form->Entries->Count(), 2);
    EXPECT_EQ(form->Caption(), "Col. Dalverin's BF1942 Quillon - levels.rfa");
}

TEST_F(MainFormSettingsTest, ADamagedArchiveLeavesTheWindowEmptyWithThePlainCaption) {
    CreateMainForm();
    const std::string damaged = TempPath("damaged.rfa");
    {
        // A four-byte file that the reader rejects as an archive.
        HANDLE file = CreateFileA(damaged.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
        DWORD written = 0;
        WriteFile(file, "RFA?", 4, &written, nullptr);
        CloseHandle(file);
    }
    AnswerFileDialog(damaged);
    // The reader's exception passes out of the action to its caller.
    EXPECT_THROW(form->actOpenRFAExecute(nullptr), cl::Exception);
    EXPECT_EQ(form->Caption(), "Col. Dalverin's BF1942 Quillon");
    EXPECT_EQ(form->Entries->Count(), 0);
    EXPECT_FALSE(form->actSearch->Visible());
    // No folder is remembered after a failed open, so the settings file is still not written.
    EXPECT_FALSE(Exists(TfrmMainQuillon::SettingsFile()));
}

// A name that cannot be opened (mistyped, or a damaged file) leaves the archive shown and its
// build list as they were, and entries are still read from that archive.
TEST_F(MainFormSettingsTest, AnArchiveThatCannotBeOpenedLeavesTheOpenOneAndItsBuildList) {
    CreateMainForm();
    const std::string archive = TempPath("levels.rfa");
    rfa_test::WriteArchive(archive, {rfa_test::TestEntry::FromData("bf1942/levels/a.con", {'a'}),
                                     rfa_test::TestEntry::FromData("bf1942/levels/b.con", {'b'})});
    const std::string damaged = TempPath("damaged.rfa");
    cl::TFileStream(damaged, cl::FileMode::Create).WriteBuffer("RFA?", 4);
    const std::string added = TempPath("added.con");
    cl::TFileStream(added, cl::FileMode::Create).WriteBuffer("new", 3);
    // Confirmations are answered Yes and every other box OK, so opening another archive may drop
    // the build list.
    cl::DialogHooks().messageBox = [this](const std::string& text, cl::TMsgDlgType type, cl::TMsgDlgButtons) {
        messages.push_back(text);
        return type == cl::TMsgDlgType::Confirmation ? cl::mrYes : cl::mrOk;  // the build list may go
    };
    // Two ways of failing: a name that does not exist and a file that is not a readable archive.
    for (const std::string& chosen : {TempPath("levelz.rfa"), damaged}) {
        SCOPED_TRACE(chosen);
        // Reopened in each round so every case starts from the archive loaded and one file added
        // to the build.
        form->OpenArchiveFile(archive);
        form->tvFolders->GetNodeFromPath("bf1942\\levels")->SetSelected(true);
        form->AddFileToBuild(added);
        AnswerFileDialog(chosen);
        EXPECT_THROW(form->actOpenRFAExecute(nullptr), cl::Exception);

        EXPECT_EQ(form->Caption(), "Col. Dalverin's BF1942 Quillon - levels.rfa");
        // The dialog's file name is still the open archive, not the name that failed.
        EXPECT_EQ(form->OpenDialog1->FileName(), archive);
        EXPECT_EQ(form->Entries->ToVector(),
                  (std::vector<std::string>{"bf1942/levels/a.con", "bf1942/levels/b.con", "bf1942/levels/*added.con"}));
        EXPECT_TRUE(form->BuildDirty);
        EXPECT_EQ(form->lvFiles->ItemCount(), 3);
        // A failed open does not move OpenFolder.
        EXPECT_EQ(form->OpenFolder, "C:\\");
        cl::TListItem* item = form->lvFiles->FindCaption(0, "b.con", false, true, false);
        ASSERT_NE(item, nullptr);
        form->CurrentEntry = TfrmMainQuillon::ItemEntry(item);
        const std::string extracted = TempPath("extracted.con");
        // Extracting reads b.con from the open archive on disk; getting back its single byte 'b'
        // shows the archive still works after the failed open.
        form->ExtractEntry(extracted);
        cl::TMemoryStream stream;
        stream.LoadFromFile(extracted);
        EXPECT_EQ(stream.Bytes(), std::vector<uint8_t>{'b'});
    }
}

// Remembering a folder comes last: a settings file that cannot be written is told, and the
// archive is open and the file saved all the same.
TEST_F(MainFormSettingsTest, ASettingsFileThatCannotBeWrittenUndoesNeitherOpeningNorSaving) {
    CreateMainForm();
    const std::string archive = TempPath("levels.rfa");
    rfa_test::WriteArchive(archive, {rfa_test::TestEntry::FromData("bf1942/levels/a.con", {'a'})});
    // A folder where the file should be: no write reaches it.
    ASSERT_TRUE(CreateDirectoryA(TfrmMainQuillon::SettingsFile().c_str(), nullptr));
    // The destructor removes the directory when the test ends, even when an ASSERT returns early;
    // TearDown's DeleteFileA would not remove a directory.
    struct TRemove {
        ~TRemove() { RemoveDirectoryA(TfrmMainQuillon::SettingsFile().c_str()); }
    } remove;

    AnswerFileDialog(archive);
    // The exception comes only after the archive is open, as the checks below show.
    EXPECT_THROW(form->actOpenRFAExecute(nullptr), cl::EIniFileException);
    EXPECT_EQ(form->Caption(), "Col. Dalverin's BF1942 Quillon - levels.rfa");
    EXPECT_EQ(form->Entries->Count(), 1);
    EXPECT_TRUE(form->actSearch->Visible());

    form->tvFolders->GetNodeFromPath("bf1942\\levels")->SetSelected(true);
    form->lvFiles->Item(0)->SetSelected(true);
    const std::string saved = TempPath("saved.con");
    DeleteFileA(saved.c_str());
    AnswerFileDialog(saved);
    // The file is saved and reported before remembering the folder throws.
    EXPECT_THROW(form->actExtractFileExecute(nullptr), cl::EIniFileException);
    EXPECT_TRUE(Exists(saved));
    EXPECT_EQ(messages, std::vector<std::string>{"a.con: Saved."});
    DeleteFileA(saved.c_str());
}

// The banner is decoded from the form resource and painted; the button closes the box.
TEST_F(MainFormSettingsTest, TheAboutBoxShowsItsDecodedBannerAndClosesWithItsButton) {
    CreateMainForm();
    // A point of the banner and the colour expected there.
    struct TProbe {
        int x, y;
        COLORREF expected;  // as drawn before JPEG compression
    };
    const TProbe probes[] = {
        {2, 2, RGB(17, 31, 79)},       // dark blue top of the background
        {62, 50, RGB(222, 228, 236)},  // the sword's blade
        {62, 112, RGB(214, 170, 62)},  // its pommel
        {149, 25, RGB(250, 250, 255)}, // the top of the title's "Q"
    };
    // A tolerance of 24 on each channel absorbs the colour shifts of the lossy JPEG, so the exact
    // drawn colours are not required.
    auto similar = [](COLORREF a, COLORREF b) {
        return std::abs(GetRValue(a) - GetRValue(b)) <= 24 && std::abs(GetGValue(a) - GetGValue(b)) <= 24 &&
               std::abs(GetBValue(a) - GetBValue(b)) <= 24;
    };
    TModalDriver<TfrmAbout> driver([&](TfrmAbout& about) {
        EXPECT_EQ(about.ClientWidth(), 500);
        EXPECT_EQ(about.ClientHeight(), 450);
        EXPECT_EQ(about.Image1->Picture()->Width(), 500);
        EXPECT_EQ(about.Image1->Picture()->Height(), 125);
        EXPECT_EQ(about.Image1->Top(), 0);
        EXPECT_EQ(about.Image1->Height(), 125);
        EXPECT_FALSE(about.MwLabel1->Caption().empty());
        EXPECT_FALSE(about.MwURLLabel1->URL().empty());
        // What the screen shows of the picture, and the picture itself.
        UpdateWindow(about.Handle());
        // Coordinates on this device context are relative to the image control, so they match the
        // picture's own coordinates.
        HDC screen = GetDC(about.Image1->Handle());
        HDC memory = CreateCompatibleDC(screen);
        // The bitmap is selected into a memory context so GetPixel reads the decoded picture
        // itself. The old object is selected back before DeleteDC.
        HGDIOBJ old = SelectObject(memory, about.Image1->Picture()->Bitmap());
        for (const TProbe& p : probes) {
            EXPECT_TRUE(similar(GetPixel(memory, p.x, p.y), p.expected)) << p.x << "," << p.y;
            // At each probe the screen shows exactly the picture's pixel, so the banner is drawn
            // unscaled.
            EXPECT_EQ(GetPixel(screen, p.x, p.y), GetPixel(memory, p.x, p.y)) << p.x << "," << p.y;
        }
        SelectObject(memory, old);
        DeleteDC(memory);
        ReleaseDC(about.Image1->Handle(), screen);
        about.MwBitBtn1->Click();
    });
    // Shows the about box modally; the driver's callback checks it and closes it with its button.
    form->actHelpExecute(nullptr);
    EXPECT_TRUE(driver.Acted());
    EXPECT_EQ(FindWindowA("TfrmAbout", nullptr), nullptr);  // freed with its window
}

}  // namespace
