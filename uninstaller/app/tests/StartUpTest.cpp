// The program's start-up and end run in this process, with the message boxes and the
// open-file dialog replaced by recorders.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "uninstaller/app/AppState.h"
#include "uninstaller/app/Messages.h"
#include "uninstaller/app/ShortLongPath.h"
#include "uninstaller/app/Uninstaller.h"
#include "uninstaller/app/UserPrompts.h"
#include "uninstaller/app/Wizard.h"
#include "uninstaller/app/tests/PendingOperations.h"
#include "uninstaller/app/tests/StringTableFile.h"
#include "uninstaller/app/tests/WineTestSupport.h"

using namespace wine_test;

namespace {

// Drives the uninstaller's start, run and end inside the test process, with message boxes and the
// log-file chooser routed through hooks to recorders. Each ShownBox records one box's text,
// caption, type and owner, with the owner flags fixed at the moment it was shown. The
// UninstallerTest fixture installs the hooks and writes a fresh INSTALL.LOG into a temporary
// folder before each test. Each case calls StartUninstaller, then optionally RunUninstall, then
// EndUninstaller, checking the global g_app and g_wizard state and the recorded boxes between the
// steps. SelfRepairTest adds a Repair key under HKEY_LOCAL_MACHINE, and two further suites cover
// short/long path conversion and message loading with language overrides from an INI file.
struct ShownBox {
    std::string text;
    std::string caption;
    bool ownedByMainWindow;
    bool ownedByWizard;
    bool progressWindowOpen;
    UINT type;
};

// Global because the hook has no context argument; the fixture and each loop clear it so counts
// cover one case only.
std::vector<ShownBox> shownBoxes;
// Every box in a run gets this same answer, so tests change it between steps when later boxes need
// a different one.
int boxAnswer = IDOK;

// The ownership flags are worked out against g_app at call time, because those windows are gone
// once the run ends; a null owner gives false for both.
int RecordMessageBox(HWND owner, const char* text, const char* caption, UINT type)
{
    shownBoxes.push_back({text, caption, owner && owner == g_app.mainWindow, owner && owner == g_app.wizard,
                          IsWindow(g_app.progressDialog) != FALSE, type});
    return boxAnswer;
}

// When empty, the chooser hook answers with answerWithoutLog instead of a path.
std::string offeredLog;
LogFileAnswer answerWithoutLog = kLogFileCancelled;
int fileDialogs;
bool fileDialogOwnedByMainWindow;

// Counts every call and notes the owner; snprintf cuts an over-long path to size and always
// terminates it.
LogFileAnswer OfferLog(HWND owner, char* path, size_t size)
{
    ++fileDialogs;
    fileDialogOwnedByMainWindow = owner && owner == g_app.mainWindow;
    if (offeredLog.empty())
        return answerWithoutLog;
    std::snprintf(path, size, "%s", offeredLog.c_str());
    return kLogFileChosen;
}

// The first test expects the caption "My Game" from this Title line, so the trailing "
// Installation" does not reach the caption.
const char kValidLog[] =
    "*** Installation Started 03/07/2026 10:00 ***\r\n"
    "Title: My Game Installation\r\n"
    "Manufacturer: Halden Games\r\n";

// The buffer starts empty, so a failed call yields an empty string rather than garbage.
std::string ClassOf(HWND window)
{
    char name[64] = "";
    GetClassNameA(window, name, sizeof name);
    return name;
}

// Same pattern as ClassOf: an empty result if the control is missing, with text cut at 255
// characters.
std::string ControlText(HWND dialog, int id)
{
    char text[256] = "";
    GetDlgItemTextA(dialog, id, text, sizeof text);
    return text;
}

class UninstallerTest : public ::testing::Test {
protected:
    // The hooks must be in place before any StartUninstaller call, or the real boxes and dialog
    // would block the test.
    void SetUp() override
    {
        shownBoxes.clear();
        boxAnswer = IDOK;
        offeredLog.clear();
        fileDialogs = 0;
        SetMessageBoxHook(RecordMessageBox);
        SetOpenFileHook(OfferLog);
        folder = TempFolder("unh");
        logPath = folder + "\\INSTALL.LOG";
        WriteFile(logPath, kValidLog);
    }
    // Removing the hooks keeps the recorders out of the suites below, which use no fixture of this
    // kind.
    void TearDown() override
    {
        SetMessageBoxHook(nullptr);
        SetOpenFileHook(nullptr);
    }

    // The test executable's own module handle stands in as the program instance.
    static HINSTANCE Instance() { return GetModuleHandleA(nullptr); }

    std::string folder;
    std::string logPath;
};

// Matches when an entry ends with the upper-cased path, so text placed before the path in an entry
// does not stop the match.
bool ScheduledForDeletion(const std::string& path)
{
    std::string wanted = Upper(path);
    for (const std::string& entry : PendingRenames())
        if (entry.size() >= wanted.size() && entry.compare(entry.size() - wanted.size(), wanted.size(), wanted) == 0)
            return true;
    return false;
}

// Each run that showed the progress window costs about two seconds under Wine without a window
// manager (hiding a window waits for one), so the cases are few.
TEST_F(UninstallerTest, MainWindowTakesTheProductTitleAndTheRunEndsCleanly)
{
    // The first case takes the caption from the log's Title line; the second gives a quoted title
    // after the quoted log path, and that title wins.
    const struct {
        std::string arguments;
        const char* caption;
    } cases[] = {
        {"/A " + logPath, "My Game"},
        {"\"" + logPath + "\" \"Another Title\"", "Another Title"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments);
        shownBoxes.clear();
        CreateDirectoryA(folder.c_str(), nullptr);   // an Automatic run deletes its log and folder
        // Rewritten for each case because the previous automatic run removed it.
        WriteFile(logPath, kValidLog);
        ASSERT_EQ(StartUninstaller(Instance(), c.arguments.c_str()), kStartReady);
        HWND main = g_app.mainWindow;
        ASSERT_TRUE(IsWindow(main));
        EXPECT_EQ(ClassOf(main), "VZBSUninstall");
        EXPECT_EQ(WindowText(main), c.caption);
        EXPECT_FALSE(IsWindowVisible(main));   // "No Background" defaults to 1

        HWND progress = g_app.progressDialog;
        ASSERT_TRUE(IsWindow(progress));
        EXPECT_EQ(WindowText(progress), "Uninstall");
        // 1002 is the progress dialog's status control as the program numbers it.
        EXPECT_EQ(ControlText(progress, 1002), "Initializing Halden Uninstall Wizard...");
        EXPECT_EQ(ControlText(progress, IDCANCEL), "Cancel");

        // The temporary copy of the program, scheduled for deletion at restart.
        std::string copy = g_app.temporaryCopyPath;
        char temp[MAX_PATH];
        GetTempPathA(sizeof temp, temp);
        // Compared upper-cased because the temporary folder's spelling may differ in case from the
        // stored path.
        EXPECT_EQ(Upper(copy), Upper(std::string(temp) + "VZB1A2B.EXE"));
        EXPECT_TRUE(Exists(copy));
        EXPECT_TRUE(ScheduledForDeletion(copy));

        g_wizard.finished = true;   // as if Finish were pressed at once: the wizard has tests of its own
        RunUninstall();
        // RunUninstall is expected to close the progress window itself.
        EXPECT_FALSE(IsWindow(progress));
        // EndUninstaller returns 0 here and destroys the main window; the single recorded box is
        // the closing report.
        EXPECT_EQ(EndUninstaller(), 0);
        EXPECT_FALSE(IsWindow(main));
        ASSERT_EQ(shownBoxes.size(), 1u);
        EXPECT_EQ(shownBoxes[0].text, "The My Game has been uninstalled.");
        // The run did not delete the program's own file, so the copy was not needed.
        EXPECT_FALSE(Exists(copy));
    }
}

TEST_F(UninstallerTest, NoCopyWithUpperOrLowerCaseZ)
{
    // For "/z" the string is two characters long, so prefix[2] is the terminator and no log path
    // is appended; "/Z /S " gets the path after it.
    for (const char* prefix : {"/Z /S ", "/z"}) {
        std::string arguments = std::string(prefix) + (prefix[2] ? logPath : "");
        SCOPED_TRACE(arguments);
        // Set for both cases so that, when "/z" alone opens the chooser, it gets the log and the
        // start can succeed.
        offeredLog = logPath;
        ASSERT_EQ(StartUninstaller(Instance(), arguments.c_str()), kStartReady);
        EXPECT_STREQ(g_app.temporaryCopyPath, "");
        // Stop before the end sequence, which would delete this test program's file.
        g_app.cancelled = true;
        RunUninstall();
        EndUninstaller();
    }
    EXPECT_EQ(fileDialogs, 1);   // "/z" alone asks for the log like a normal start
}

TEST_F(UninstallerTest, WithoutALogTheFileDialogAsks)
{
    // Each row pairs the chooser's behaviour with the start outcome and the box expected; a null
    // message means no box at all.
    const struct {
        bool offer;
        LogFileAnswer answerWithoutLog;
        StartOutcome outcome;
        const char* message;
    } cases[] = {
        {true, kLogFileCancelled, kStartReady, nullptr},
        // Cancel is the user's choice to uninstall nothing: the program ends without a word.
        {false, kLogFileCancelled, kStartExit, nullptr},
        {false, kLogFileFailed, kStartFailed, "Could not open INSTALL.LOG file."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.offer);
        SCOPED_TRACE(c.answerWithoutLog);
        shownBoxes.clear();
        fileDialogs = 0;
        // With a log offered, the hook returns kLogFileChosen and answerWithoutLog is not used.
        offeredLog = c.offer ? logPath : "";
        answerWithoutLog = c.answerWithoutLog;
        // Empty arguments give no log path, which forces the chooser.
        ASSERT_EQ(StartUninstaller(Instance(), ""), c.outcome);
        EXPECT_EQ(fileDialogs, 1);
        // The chooser's owner is the main window, so that window must already exist when the
        // program asks.
        EXPECT_TRUE(fileDialogOwnedByMainWindow);
        EXPECT_FALSE(IsWindow(g_app.progressDialog));
        if (c.message) {
            ASSERT_EQ(shownBoxes.size(), 1u);
            EXPECT_EQ(shownBoxes[0].text, c.message);
            EXPECT_EQ(shownBoxes[0].caption, "Halden Uninstall");
        } else {
            EXPECT_TRUE(shownBoxes.empty());
        }
        // An exit start has already destroyed the main window, so EndUninstaller is not called for
        // it.
        if (c.outcome == kStartExit) {
            EXPECT_FALSE(IsWindow(g_app.mainWindow));
            continue;
        }
        if (c.outcome == kStartReady) {
            EXPECT_EQ(WindowText(g_app.mainWindow), "My Game");
            g_wizard.finished = true;
            RunUninstall();
        }
        // A failed start still ends through EndUninstaller, which returns 0.
        EXPECT_EQ(EndUninstaller(), 0);
    }
}

// The end of a run says what was done, or what was left; a silent run says nothing.
TEST_F(UninstallerTest, TheEndSaysWhatTheRunDid)
{
    // This file is named in one log and held open during the run, so the uninstall cannot remove
    // it.
    const std::string inUse = folder + "\\engine.dll";
    const struct {
        const char* name;
        std::string switches, log;
        const char* said;   // null: nothing
        UINT icon;
    } cases[] = {
        {"uninstalled", "/A", kValidLog, "The My Game has been uninstalled.", MB_ICONINFORMATION},
        {"rolled back", "/A /R",
         std::string(kValidLog) + "*** Upgrade Started ***\r\nFile Copy: " + folder + "\\new.dll\r\n",
         "The last installation or upgrade of the My Game has been rolled back.", MB_ICONINFORMATION},
        {"a file in use is kept", "/A",
         std::string(kValidLog) + "Delete in-use files: Off\r\nFile Copy: " + inUse + "\r\n",
         "The uninstall of the My Game is not complete: some items were left in place.\n\nKept 1: ", MB_ICONWARNING},
        {"silent", "/S", kValidLog, nullptr, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CreateDirectoryA(folder.c_str(), nullptr);
        WriteFile(logPath, c.log);
        // Both files are recreated because an earlier case's run may have removed them.
        WriteFile(folder + "\\new.dll", "new");
        WriteFile(inUse, "engine");
        shownBoxes.clear();
        {
            // The lock lasts through RunUninstall and is released before EndUninstaller reports.
            LockedFile lock(inUse);
            ASSERT_EQ(StartUninstaller(Instance(), (c.switches + " \"" + logPath + "\"").c_str()), kStartReady);
            RunUninstall();
        }
        EndUninstaller();
        if (!c.said) {
            EXPECT_TRUE(shownBoxes.empty());
            continue;
        }
        ASSERT_EQ(shownBoxes.size(), 1u);
        // Only the prefix is compared, because the report continues after "Kept 1: " with what was
        // kept.
        EXPECT_EQ(shownBoxes[0].text.substr(0, std::strlen(c.said)), c.said);
        EXPECT_EQ(shownBoxes[0].caption, "Uninstall");
        // The type must be exactly MB_OK plus the icon, with no other flags.
        EXPECT_EQ(shownBoxes[0].type, MB_OK | c.icon);
        EXPECT_TRUE(shownBoxes[0].ownedByWizard);
    }
}

// A log named relative to the current folder is the same file after the run has moved to the
// root: "folder\INSTALL.LOG" as much as "INSTALL.LOG".
TEST_F(UninstallerTest, RelativeLogPathNamesTheSameLogThroughoutTheRun)
{
    // The current directory belongs to the whole process, so it is saved here and restored after
    // the loop for later tests.
    char previous[MAX_PATH];
    GetCurrentDirectoryA(sizeof previous, previous);
    std::string parent = folder.substr(0, folder.rfind('\\'));
    std::string name = folder.substr(parent.size() + 1);
    const struct {
        std::string current, arguments;
    } cases[] = {
        {parent, "/S " + name + "\\INSTALL.LOG"},
        {folder, "/S .\\INSTALL.LOG"},
        {folder, "/S INSTALL.LOG"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments);
        CreateDirectoryA(folder.c_str(), nullptr);
        WriteFile(logPath, kValidLog);
        ASSERT_TRUE(SetCurrentDirectoryA(c.current.c_str()));
        ASSERT_EQ(StartUninstaller(Instance(), c.arguments.c_str()), kStartReady);
        // Every relative form must resolve to the same full path, compared without regard to case.
        EXPECT_EQ(Upper(g_app.logPath), Upper(logPath));
        RunUninstall();
        EndUninstaller();
        // The log is gone only if the path stored at start still named it after the run changed
        // directory.
        EXPECT_FALSE(Exists(logPath));
        EXPECT_STREQ(g_app.keptReport, "");
    }
    SetCurrentDirectoryA(previous);
}

// Shared between the test thread and the watcher thread; the test reads it only after the watcher
// has finished.
struct ChooserWatch {
    bool centred = false;
    RECT shown{};
};

// Waits for this process's open-file dialog, notes whether it sits in the screen's middle, then
// cancels it as the user would.
DWORD WINAPI WatchTheChooser(void* context)
{
    ChooserWatch& watch = *static_cast<ChooserWatch*>(context);
    HWND dialog = nullptr;
    // "#32770" is the standard dialog class; if no dialog appears within 30 seconds the watcher
    // gives up without cancelling.
    if (!WaitUntil([&] { return (dialog = FindProcessWindow(GetCurrentProcessId(), "#32770")) != nullptr; }, 30000))
        return 0;
    // Allows one pixel either way for halving odd sizes; for example, a 1024-wide screen has its
    // middle at 512, and a dialog from 100 to 925 has (100+925)/2 = 512, so dx is 0.
    watch.centred = WaitUntil(
        [&] {
            GetWindowRect(dialog, &watch.shown);
            int dx = (watch.shown.left + watch.shown.right) / 2 - GetSystemMetrics(SM_CXSCREEN) / 2;
            int dy = (watch.shown.top + watch.shown.bottom) / 2 - GetSystemMetrics(SM_CYSCREEN) / 2;
            return dx >= -1 && dx <= 1 && dy >= -1 && dy <= 1;
        },
        5000);
    // Posted rather than sent, so the watcher does not wait on the dialog's thread; the cancel
    // goes out whether or not the dialog was centred.
    PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
    return 0;
}

TEST_F(UninstallerTest, TheLogChooserOpensCentredAndCancelIsACancel)
{
    // The real chooser is used here, and the state is reset by hand because StartUninstaller is
    // not called.
    SetOpenFileHook(nullptr);
    ResetAppState();
    g_app.instance = Instance();
    // A hidden owner at the screen's corner, as the main window is without its background.
    HWND owner = CreateWindowA("STATIC", "", WS_POPUP, 0, 0, 640, 480, nullptr, nullptr, Instance(), nullptr);
    ChooserWatch watch;
    HANDLE watcher = CreateThread(nullptr, 0, WatchTheChooser, &watch, 0, nullptr);
    ASSERT_NE(watcher, nullptr);
    // Prefilled so the test can see that a cancel clears the buffer.
    char path[MAX_PATH] = "left over";
    EXPECT_EQ(AskForLogFile(owner, path, sizeof path), kLogFileCancelled);
    // The watch fields are read only after the watcher has ended.
    WaitForSingleObject(watcher, INFINITE);
    CloseHandle(watcher);
    DestroyWindow(owner);
    EXPECT_TRUE(watch.centred) << watch.shown.left << "," << watch.shown.top << " " << watch.shown.right << ","
                               << watch.shown.bottom;
    EXPECT_STREQ(path, "");
}

TEST_F(UninstallerTest, UnreadableLogGivesTheErrorText)
{
    const struct {
        const char* name;
        const char* text;      // null: no file
        const char* switches;
        const char* message;   // null: nothing shown
    } cases[] = {
        {"no title", "*** Installation Started ***\r\nProduct: My Game\r\n", "", "Invalid INSTALL.LOG file."},
        {"missing", nullptr, "", "Could not open INSTALL.LOG file."},
        // A path too long for its field is refused rather than cut into another path.
        {"overlong", nullptr, "", "Could not open INSTALL.LOG file."},
        {"silent", "Title: My Game\r\n", "/S ", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        shownBoxes.clear();
        // The "missing" case's file is never written.
        std::string path = folder + "\\" + c.name + ".LOG";
        if (std::string(c.name) == "overlong")
            path = folder + "\\" + std::string(300, 'x') + "\\INSTALL.LOG";
        if (c.text)
            WriteFile(path, c.text);
        std::string arguments = std::string(c.switches) + "\"" + path + "\"";
        ASSERT_EQ(StartUninstaller(Instance(), arguments.c_str()), kStartFailed);
        if (c.message) {
            ASSERT_EQ(shownBoxes.size(), 1u);
            EXPECT_EQ(shownBoxes[0].text, c.message);
            EXPECT_EQ(shownBoxes[0].caption, "Halden Uninstall");
            EXPECT_TRUE(shownBoxes[0].ownedByMainWindow);
            // The error box comes before the progress window exists.
            EXPECT_FALSE(shownBoxes[0].progressWindowOpen);
        } else {
            EXPECT_TRUE(shownBoxes.empty());
        }
        // Even a failed start ends with 0 and leaves no main window.
        EXPECT_EQ(EndUninstaller(), 0);
        EXPECT_FALSE(IsWindow(g_app.mainWindow));
    }
}

// The self-repair check: a Repair key whose REG_DWORD value names a missing file marks the
// installation damaged; shortcut 3 names an application that does not exist, so starting it
// shows the system's error with the path as caption.
class SelfRepairTest : public UninstallerTest {
protected:
    // Registry key names use the backslash as a separator, so the log path's backslashes become
    // slashes to form a single key name.
    void SetUp() override
    {
        UninstallerTest::SetUp();
        std::string logKey = logPath;
        for (char& ch : logKey)
            if (ch == '\\')
                ch = '/';
        keyPath = "Software\\Halden Solutions\\Halden Installation System\\Repair\\" + logKey;
        applicationPath = folder + "\\NoSuchGame.exe";
    }
    void TearDown() override
    {
        // Deletes the whole key, including Icons\3, so cases do not see each other's values.
        RegDeleteTreeA(HKEY_LOCAL_MACHINE, keyPath.c_str());
        UninstallerTest::TearDown();
    }

    // Writes two values into the key, a REG_DWORD named by a file path and an empty string value,
    // plus an Icons\3 subkey whose Path names the application. Only the file named by the
    // REG_DWORD differs: a missing one when damaged is true, otherwise the existing log.
    void CreateRepairKey(bool damaged)
    {
        HKEY key, icon;
        ASSERT_EQ(RegCreateKeyExA(HKEY_LOCAL_MACHINE, keyPath.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key,
                                  nullptr),
                  ERROR_SUCCESS);
        DWORD one = 1;
        std::string file = damaged ? folder + "\\Missing.dll" : logPath;
        RegSetValueExA(key, file.c_str(), 0, REG_DWORD, reinterpret_cast<BYTE*>(&one), sizeof one);
        const char present[] = "";
        RegSetValueExA(key, "2\\Software\\Halden Solutions\\\\", 0, REG_SZ, reinterpret_cast<const BYTE*>(present), 1);
        ASSERT_EQ(RegCreateKeyExA(key, "Icons\\3", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &icon, nullptr), ERROR_SUCCESS);
        // The size includes the terminating zero.
        RegSetValueExA(icon, "Path", 0, REG_SZ, reinterpret_cast<const BYTE*>(applicationPath.c_str()),
                       static_cast<DWORD>(applicationPath.size() + 1));
        RegCloseKey(icon);
        RegCloseKey(key);
    }

    // Gives 0 when the key cannot be opened, as well as when it has no values.
    DWORD ValuesLeft()
    {
        HKEY key;
        DWORD values = 0;
        if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, keyPath.c_str(), 0, KEY_READ, &key) == ERROR_SUCCESS) {
            RegQueryInfoKeyA(key, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &values, nullptr, nullptr,
                             nullptr, nullptr);
            RegCloseKey(key);
        }
        return values;
    }

    std::string keyPath;
    std::string applicationPath;
};

TEST_F(SelfRepairTest, WithoutTheRepairKeyNothingStarts)
{
    // Another installation's key beside the one this log would have.
    const char* parent = "Software\\Halden Solutions\\Halden Installation System\\Repair";
    HKEY key;
    ASSERT_EQ(RegCreateKeyExA(HKEY_LOCAL_MACHINE, parent, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr),
              ERROR_SUCCESS);
    DWORD one = 1;
    RegSetValueExA(key, "C:\\Missing\\Other.dll", 0, REG_DWORD, reinterpret_cast<BYTE*>(&one), sizeof one);
    RegCloseKey(key);

    // Both with and without a log path, the start exits with no main window and no box.
    for (std::string arguments : {"/W3 " + logPath, std::string("/W3")}) {
        SCOPED_TRACE(arguments);
        ASSERT_EQ(StartUninstaller(Instance(), arguments.c_str()), kStartExit);
        EXPECT_EQ(g_app.mainWindow, nullptr);
        EXPECT_TRUE(shownBoxes.empty());
    }
    RegDeleteKeyA(HKEY_LOCAL_MACHINE, parent);
}

TEST_F(SelfRepairTest, AnswersToTheDamageQuestion)
{
    const struct {
        const char* name;
        bool damaged;
        int answer;
        StartOutcome outcome;
        DWORD valuesLeft;
    } cases[] = {
        {"intact", false, IDOK, kStartExit, 2},
        {"no", true, IDNO, kStartExit, 2},
        {"cancel", true, IDCANCEL, kStartExit, 0},
        {"yes", true, IDYES, kStartReady, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RegDeleteTreeA(HKEY_LOCAL_MACHINE, keyPath.c_str());
        CreateRepairKey(c.damaged);
        shownBoxes.clear();
        // The damage question gets this answer; the application-start error that follows gets it
        // too.
        boxAnswer = c.answer;
        ASSERT_EQ(StartUninstaller(Instance(), ("/W3 " + logPath).c_str()), c.outcome);
        if (c.outcome == kStartReady) {
            EXPECT_FALSE(IsWindowVisible(g_app.mainWindow));
            // This start creates no progress window.
            EXPECT_EQ(g_app.progressDialog, nullptr);
            RunUninstall();
            EXPECT_EQ(g_wizard.method, kMethodRepair);
            EXPECT_EQ(g_wizard.page, kWizardLastPage);
            // Any box shown during the end gets OK.
            boxAnswer = IDOK;
            EndUninstaller();
        }
        // For example, "yes" expects 1 question + 1 repaired report + 1 application error = 3
        // boxes, and "intact" expects 0 + 0 + 1 = 1.
        size_t question = c.damaged ? 1 : 0, repaired = c.outcome == kStartReady ? 1 : 0;
        ASSERT_EQ(shownBoxes.size(), question + repaired + 1);
        if (c.damaged) {
            // Only the first 38 characters are checked.
            EXPECT_EQ(shownBoxes[0].text.substr(0, 38), "This application is damaged and should");
            EXPECT_EQ(shownBoxes[0].caption, "Perform Repair");
        }
        if (repaired) {
            EXPECT_EQ(shownBoxes[question].text, "The My Game has been repaired.");
        }
        // The application is started in every case; here it does not exist.
        EXPECT_EQ(shownBoxes[question + repaired].caption, applicationPath);
        EXPECT_EQ(ValuesLeft(), c.valuesLeft);
    }
}

// A log path with spaces becomes a short path without them, which names the same file.
TEST(ShortLongPath, ShortAndLongFormsOnThisSystem)
{
    // Spaces in both the folder and the file name make the short form differ from the long one.
    std::string folder = TempFolder("unhpath") + "\\My Game Folder";
    ASSERT_TRUE(CreateDirectoryA(folder.c_str(), nullptr));
    std::string log = folder + "\\Install Log.txt";
    WriteFile(log, "x");

    char shortPath[MAX_PATH], longPath[MAX_PATH];
    // A return of 0 is the success these tests expect.
    ASSERT_EQ(ToShortPath(log.c_str(), shortPath, sizeof shortPath), 0);
    EXPECT_EQ(std::string(shortPath).find(' '), std::string::npos) << shortPath;
    EXPECT_TRUE(Exists(shortPath));
    ASSERT_EQ(ToLongPath(shortPath, longPath, sizeof longPath), 0);
    EXPECT_EQ(Upper(longPath), Upper(log));

    // Paths without "~" are left to themselves by the long form.
    ASSERT_EQ(ToLongPath("C:\\NO\\SUCH\\PATH", longPath, sizeof longPath), 0);
    EXPECT_STREQ(longPath, "C:\\NO\\SUCH\\PATH");
}

// Resets state and points the INI at a new temporary folder; no INI exists until a test writes
// one.
class MessagesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetAppState();
        g_app.instance = GetModuleHandleA(nullptr);
        folder = TempFolder("unhmsg");
        std::snprintf(g_app.iniPath, sizeof g_app.iniPath, "%s\\UNHALDEN32.INI", folder.c_str());
    }
    std::string folder;
};

TEST_F(MessagesTest, StringTableMatchesItsTextFile)
{
    // The text file, whose path comes from the UNHALDEN_STRINGS_TXT macro, must hold exactly ids 1
    // to 95, each compared with the loaded message.
    std::map<int, std::string> table = ReadStringTableFile(UNHALDEN_STRINGS_TXT);
    ASSERT_EQ(table.size(), 95u);
    for (int id = 1; id <= 95; ++id) {
        char text[1024];
        LoadMessage(id, text, sizeof text);
        EXPECT_EQ(text, table[id]) << id;
    }
}

TEST_F(MessagesTest, LanguageOverrides)
{
    // The cases below show which overrides take effect: "~" becomes a space (2), "|" becomes CRLF
    // (3), an entry with one %s is kept (7), entries with %d, with no placeholder or with two %s
    // fall back to the default (13, 38, 45), an empty entry gives empty text (48), and a missing
    // entry gives the default (49).
    WriteFile(g_app.iniPath,
              "[Language]\r\n"
              "Msg2=Halden~Deinstallation\r\n"
              "Msg3=Zeile eins|Zeile zwei\r\n"
              "Msg7=Willkommen bei %s.\r\n"
              "Msg13=Bereit, %d zu entfernen\r\n"
              "Msg38=Ohne Platzhalter\r\n"
              "Msg45=%s und %s\r\n"
              "Msg48=\r\n");
    const struct {
        unsigned id;
        const char* expected;
    } cases[] = {
        {2, "Halden Deinstallation"},
        {3, "Zeile eins\r\nZeile zwei"},
        {7, "Willkommen bei %s."},
        {13, "You are now ready to uninstall the %s from your system."},
        {38, "The system indicates that the following shared file is no longer used by any programs and may be "
             "deleted.\n\n%s\n\nIf any programs are still using this file and it is removed those programs may not "
             "function. "},
        {45, "Performing uninstall of %s...\n\nPress the Cancel button to cancel the uninstall process and exit this "
             "program."},
        {48, ""},
        {49, "Select &All"},
    };
    for (const auto& c : cases) {
        char text[1024];
        LoadMessage(c.id, text, sizeof text);
        EXPECT_STREQ(text, c.expected) << c.id;
    }
    char small[8];
    // An 8-byte buffer holds 7 characters plus the terminator, so the call returns 7 and the text
    // is cut to "Zeile e".
    EXPECT_EQ(LoadMessage(3, small, sizeof small), 7u);
    EXPECT_STREQ(small, "Zeile e");
}

}  // namespace
