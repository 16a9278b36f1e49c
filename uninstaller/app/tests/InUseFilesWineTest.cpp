// Files in use under Wine: deleted or replaced at the next restart through MoveFileEx (the NT
// family) or WININIT.INI (the platform forced to the other family), and the restart program
// written out of the resources.

#include <gtest/gtest.h>

#include <windows.h>
#include <shlobj.h>

#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "uninstaller/app/AppState.h"
#include "uninstaller/app/InUseFiles.h"
#include "uninstaller/app/WideText.h"
#include "uninstaller/app/WorkCrew.h"
#include "uninstaller/app/tests/PendingOperations.h"
#include "uninstaller/log/ItemStore.h"

using namespace wine_test;

namespace {

// Converts a narrow test path into the wide string that the removal functions take.
std::wstring Wide(const std::string& path)
{
    std::wstring wide;
    WideFromAnsiExact(path.c_str(), &wide);
    return wide;
}

// Passes the same path both as the file and as where it was judged to lead, so the kFileElsewhere
// answer never comes up through this helper; AFileThatLeadsElsewhereIsLeft calls
// DeleteFileOrSchedule directly to get it.
FileRemoval Delete(const std::string& path)
{
    return DeleteFileOrSchedule(Wide(path), Wide(path));
}

class InUseFilesTest : public testing::Test {
protected:
    // Each test starts on the NT family, with in-use deletion off and no WININIT.INI. The tests
    // for the other family compare that file's whole text, so entries left by an earlier test
    // would make them fail.
    void SetUp() override
    {
        ResetAppState();
        g_app.instance = GetModuleHandleA(nullptr);
        g_app.platform = kPlatformNt;
        g_itemStore.deleteInUseFiles = 0;
        folder = TempFolder("unhuse");
        DeleteFileA(WininitPath().c_str());
    }
    void TearDown() override
    {
        // The tests that switch to kPlatformWindows write WININIT.INI, and deleteInUseFiles
        // belongs to the global item store, so both are cleared for whatever test runs next.
        DeleteFileA(WininitPath().c_str());
        g_itemStore.deleteInUseFiles = 0;
    }

    std::string folder;
};

TEST_F(InUseFilesTest, DeletionOfFilesInUse)
{
    const struct {
        const char* name;
        bool allowed;     // "Delete in-use files: On"
        bool locked;
        bool own;         // the program's own file
        bool missing;
        FileRemoval result;
        bool scheduled;
    } cases[] = {
        {"free", false, false, false, false, kFileRemoved, false},
        {"in use, not allowed", false, true, false, false, kFileKept, false},
        {"in use, allowed", true, true, false, false, kFileScheduled, true},
        // The temporary copy deletes the program's own file once the program has ended.
        {"own file in use", true, true, true, false, kFileScheduled, false},
        {"missing", true, false, false, true, kFileMissing, false},
        {"read-only", false, false, false, false, kFileRemoved, false},
    };
    // Numbering the paths gives each case a fresh file, so no lock, attribute or pending operation
    // from an earlier case reaches the next one.
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The restart and own-file flags are checked per case, so app state is reset first and
        // then put back on the NT family, as SetUp does.
        ResetAppState();
        g_app.platform = kPlatformNt;
        g_itemStore.deleteInUseFiles = c.allowed;
        std::string path = folder + "\\In Use File " + std::to_string(++n) + ".dll";
        if (!c.missing)
            WriteFile(path, "data");
        // A file that is both read-only and hidden still gives kFileRemoved, with in-use deletion
        // off, so the removal gets past both attributes on its own.
        if (std::string(c.name) == "read-only")
            SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN);
        // Copying the path into g_app.modulePath makes this file the program's own. It then gets
        // no restart entry of its own, ownFileDeleted is set, and the file stays on disk while it
        // is locked.
        if (c.own)
            std::snprintf(g_app.modulePath, sizeof g_app.modulePath, "%s", path.c_str());
        // Every case builds the lock, so all cases follow the same steps; Release drops it for the
        // cases whose file must be free.
        LockedFile lock(path);
        if (!c.locked)
            lock.Release();

        EXPECT_EQ(Delete(path), c.result);
        EXPECT_EQ(PendingOperation(path, ""), c.scheduled);
        EXPECT_EQ(g_app.restartNeeded, c.scheduled);
        EXPECT_EQ(g_app.ownFileDeleted, c.own);
        // A locked file survives the call whether it was scheduled or kept, and every unlocked
        // file is gone or never existed.
        EXPECT_EQ(Exists(path), c.locked);
    }
}

TEST_F(InUseFilesTest, DeletionThroughWininitElsewhere)
{
    // On the other family nothing is queued through MoveFileEx, and the deletions go to
    // WININIT.INI instead.
    g_app.platform = kPlatformWindows;
    g_itemStore.deleteInUseFiles = 1;
    std::string first = folder + "\\First Locked.dll", second = folder + "\\Second Locked.dll";
    WriteFile(first, "1");
    WriteFile(second, "2");
    LockedFile firstLock(first), secondLock(second);

    EXPECT_EQ(Delete(first), kFileScheduled);
    EXPECT_EQ(Delete(second), kFileScheduled);
    EXPECT_TRUE(g_app.restartNeeded);
    // Each scheduled deletion is appended to the [rename] section as NUL= followed by the file's
    // short path. The lines follow the order of the calls and each ends in CRLF.
    EXPECT_EQ(ReadFile(WininitPath()), "[rename]\r\nNUL=" + ShortPath(first) + "\r\nNUL=" + ShortPath(second) + "\r\n");
    // The NT queue stays empty, so the two families never both receive an entry for one file.
    EXPECT_FALSE(PendingOperation(first, ""));
}

// A file is deleted only as the file its path was judged to lead to; in use, it is not even
// scheduled then.
TEST_F(InUseFilesTest, AFileThatLeadsElsewhereIsLeft)
{
    g_itemStore.deleteInUseFiles = 1;
    std::string path = folder + "\\Judged.dll";
    WriteFile(path, "data");
    const std::wstring elsewhere = Wide(folder + "\\Other.dll");
    // elsewhere names a file that is never created. Whether the file at path is free or locked, it
    // is left untouched with kFileElsewhere.
    EXPECT_EQ(DeleteFileOrSchedule(Wide(path), elsewhere), kFileElsewhere);
    EXPECT_TRUE(Exists(path));
    LockedFile lock(path);
    EXPECT_EQ(DeleteFileOrSchedule(Wide(path), elsewhere), kFileElsewhere);
    EXPECT_FALSE(PendingOperation(path, ""));
    EXPECT_FALSE(g_app.restartNeeded);
}

// Deleted side by side, each file of a group gets the answer it gets alone; a file named twice
// goes, and neither name fails, whichever thread comes first.
TEST_F(InUseFilesTest, AGroupGivesEachFileTheAnswerItGetsAlone)
{
    g_itemStore.deleteInUseFiles = 1;
    const struct {
        const char* name;
        bool made, locked, readOnly, own, elsewhere;
        FileRemoval result;
    } cases[] = {
        {"free.dat", true, false, false, false, false, kFileRemoved},
        {"read-only.dat", true, false, true, false, false, kFileRemoved},
        {"missing.dat", false, false, false, false, false, kFileMissing},
        {"in use.dll", true, true, false, false, false, kFileScheduled},
        {"own.exe", true, true, false, true, false, kFileScheduled},
        {"judged elsewhere.dat", true, false, false, false, true, kFileElsewhere},
    };
    // paths[i] and leadsTo[i] belong together, and removals[i] answers for paths[i]; the index
    // checks below rely on that order.
    std::vector<std::wstring> paths, leadsTo;
    // The locks sit behind unique_ptr, so growing the vector never moves a held LockedFile, and
    // every lock stays held until the test ends.
    std::vector<std::unique_ptr<LockedFile>> locks;
    for (const auto& c : cases) {
        std::string path = folder + "\\" + c.name;
        if (c.made)
            WriteFile(path, "data");
        if (c.readOnly)
            SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_READONLY);
        if (c.locked)
            locks.push_back(std::make_unique<LockedFile>(path));
        if (c.own)
            std::snprintf(g_app.modulePath, sizeof g_app.modulePath, "%s", path.c_str());
        paths.push_back(Wide(path));
        // Only the elsewhere case names a different file, and that file is never created.
        leadsTo.push_back(Wide(c.elsewhere ? folder + "\\other.dat" : path));
    }

    // Three workers for six files, so several removals run at the same time while each must still
    // get the answer it would get alone.
    WorkCrew crew(3);
    std::vector<FileRemoval> removals;
    DeleteFilesOrSchedule(paths, leadsTo, crew, &removals);
    ASSERT_EQ(removals.size(), std::size(cases));
    for (size_t i = 0; i < removals.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        EXPECT_EQ(removals[i], cases[i].result);
        std::string path = folder + "\\" + cases[i].name;
        // A restart entry exists only for a locked file that is not the program's own, matching
        // the one-at-a-time table of DeletionOfFilesInUse.
        EXPECT_EQ(PendingOperation(path, ""), cases[i].locked && !cases[i].own);
        EXPECT_EQ(Exists(path), cases[i].locked || cases[i].elsewhere);
    }
    EXPECT_TRUE(g_app.ownFileDeleted);
    EXPECT_TRUE(g_app.restartNeeded);

    std::string twice = folder + "\\twice.dat";
    WriteFile(twice, "data");
    const std::vector<std::wstring> names = {Wide(twice), Wide(folder + "\\TWICE.DAT")};
    // The two names differ only in case, so they are the same file on Windows. One worker removes
    // it and the other finds it gone, in either order.
    DeleteFilesOrSchedule(names, names, crew, &removals);
    // removals held six answers before this call, so its size of two shows it is refilled for the
    // new list, not appended to.
    ASSERT_EQ(removals.size(), 2u);
    for (FileRemoval removal : removals)
        EXPECT_TRUE(removal == kFileRemoved || removal == kFileMissing) << removal;
    EXPECT_FALSE(Exists(twice));
}

TEST_F(InUseFilesTest, BackupPutBack)
{
    std::string target = folder + "\\Shared Library.dll", backup = folder + "\\Backup.dll";
    WriteFile(target, "new");
    WriteFile(backup, "old");
    // A target that is not in use is overwritten at once with the backup's contents, and no
    // restart is asked for.
    EXPECT_EQ(CopyBackupOver(Wide(backup), Wide(target)), kBackupCopied);
    EXPECT_EQ(ReadFile(target), "old");
    EXPECT_FALSE(g_app.restartNeeded);
}

// Builds the name a replacement's temporary copy gets. Number 26 gives "~VZU001a.TMP": four
// lower-case hex digits after the prefix.
std::string TemporaryName(unsigned number)
{
    char name[16];
    std::snprintf(name, sizeof name, "~VZU%04x.TMP", number);
    return name;
}

// The file of folder whose name is "~VZUnnnn.TMP"; its number in number.
std::string FindTemporary(const std::string& folder, unsigned* number)
{
    WIN32_FIND_DATAA found;
    HANDLE find = FindFirstFileA((folder + "\\~VZU*.TMP").c_str(), &found);
    if (find == INVALID_HANDLE_VALUE)
        return "";
    FindClose(find);
    std::sscanf(found.cFileName + 4, "%x", number);
    return folder + "\\" + found.cFileName;
}

TEST_F(InUseFilesTest, BackupReplacesAFileInUseAtRestart)
{
    std::string sub1 = folder + "\\One", sub2 = folder + "\\Two";
    CreateDirectoryA(sub1.c_str(), nullptr);
    CreateDirectoryA(sub2.c_str(), nullptr);
    std::string target1 = sub1 + "\\Game Engine.dll", backup1 = folder + "\\backup1.dll";
    WriteFile(target1, "new");
    WriteFile(backup1, "old");
    LockedFile lock1(target1);

    // A locked target is left as it is. The backup's contents go to a new temporary in the
    // target's own folder, and two restart operations are queued: one deletes the target and one
    // moves the temporary onto it.
    ASSERT_EQ(CopyBackupOver(Wide(backup1), Wide(target1)), kBackupAtRestart);
    unsigned number = 0;
    std::string temporary1 = FindTemporary(sub1, &number);
    ASSERT_NE(temporary1, "");
    EXPECT_EQ(ReadFile(temporary1), "old");
    EXPECT_TRUE(Exists(target1));
    EXPECT_TRUE(g_app.restartNeeded);
    EXPECT_TRUE(PendingOperation(target1, ""));
    EXPECT_TRUE(PendingOperation(temporary1, target1));

    // The next replacement, in another folder where the next name is taken, skips that name.
    WriteFile(sub2 + "\\" + TemporaryName(number + 1), "someone else's");
    std::string target2 = sub2 + "\\Game Engine.dll", backup2 = folder + "\\backup2.dll";
    WriteFile(target2, "new");
    WriteFile(backup2, "old 2");
    LockedFile lock2(target2);
    ASSERT_EQ(CopyBackupOver(Wide(backup2), Wide(target2)), kBackupAtRestart);
    // The expected number shows that the numbering carries on from the first replacement instead
    // of starting again in the second folder, and a taken name costs one number.
    std::string temporary2 = sub2 + "\\" + TemporaryName(number + 2);
    EXPECT_EQ(ReadFile(temporary2), "old 2");
    EXPECT_TRUE(PendingOperation(temporary2, target2));
}

TEST_F(InUseFilesTest, BackupReplacesAFileInUseThroughWininitElsewhere)
{
    g_app.platform = kPlatformWindows;
    std::string target = folder + "\\Game Engine.dll", backup = folder + "\\backup.dll";
    WriteFile(target, "new");
    WriteFile(backup, "old");
    LockedFile lock(target);

    ASSERT_EQ(CopyBackupOver(Wide(backup), Wide(target)), kBackupAtRestart);
    unsigned number = 0;
    std::string temporary = FindTemporary(folder, &number);
    ASSERT_NE(temporary, "");
    char value[MAX_PATH] = "";
    // On the other family the replacement goes into the [rename] section under the target's short
    // path, with the temporary's short path as the value. Both are upper-cased so the comparison
    // ignores case.
    GetPrivateProfileStringA("rename", ShortPath(target).c_str(), "", value, sizeof value, WininitPath().c_str());
    EXPECT_EQ(Upper(value), Upper(ShortPath(temporary)));
    EXPECT_TRUE(g_app.restartNeeded);
}

// The callback is a plain function pointer with no context, so what it hears is kept in this
// global; the test that installs it clears it first.
std::vector<std::string> shellEvents;

// Records each notification as its kind followed by the item read as a wide path. Only folder
// updates and deletions get their own names; anything else is recorded as "other".
void WINAPI RecordShellEvent(LONG event, UINT, LPCVOID item, LPCVOID)
{
    std::string path;
    AnsiFromWideExact(static_cast<const wchar_t*>(item), &path);
    shellEvents.push_back((event == SHCNE_UPDATEDIR ? "update " : event == SHCNE_DELETE ? "delete " : "other ") + path);
}

// The shell hears once per folder of the files deleted in it.
TEST_F(InUseFilesTest, ShellHearsOfDeletionsOncePerFolder)
{
    g_app.shellFlag = true;
    g_app.shChangeNotify = RecordShellEvent;
    shellEvents.clear();
    std::string other = folder + "\\Other";
    CreateDirectoryA(other.c_str(), nullptr);
    // The deletions go folder, folder, Other, folder. Consecutive deletions in one folder share a
    // notice, so three updates are expected, with folder twice. The missing file adds nothing, and
    // the second NotifyShellOfDeletedFiles adds nothing either, so a call reports each deletion
    // once.
    for (const std::string& path : {folder + "\\a.txt", folder + "\\b.txt", other + "\\c.txt", folder + "\\d.txt"}) {
        WriteFile(path, "x");
        EXPECT_EQ(Delete(path), kFileRemoved);
    }
    EXPECT_EQ(Delete(folder + "\\missing.txt"), kFileMissing);
    NotifyShellOfDeletedFiles();
    NotifyShellOfDeletedFiles();
    EXPECT_EQ(shellEvents, (std::vector<std::string>{"update " + folder, "update " + other, "update " + folder}));
    // The hook is cleared so later tests do not call into this recorder.
    g_app.shChangeNotify = nullptr;
}

TEST_F(InUseFilesTest, RestartProgramIsWrittenFromTheResources)
{
    std::string expected = WindowsFolder() + "\\_MSRSTRT.EXE";
    WriteFile(expected, std::string(100000, 'x'));   // an older, larger file is replaced whole
    char path[MAX_PATH];
    // Returns 0 and fills path with where the program was written, in the Windows folder.
    ASSERT_EQ(WriteRestartProgram(path, sizeof path), 0);
    EXPECT_EQ(Upper(path), Upper(expected));
    // The written bytes must equal the program built for the test and begin with the executable's
    // MZ mark, so none of the 100000 older bytes remain past its end.
    std::string program = ReadFile(expected);
    EXPECT_EQ(program, ReadFile(RESTART_PROGRAM_EXE));
    EXPECT_EQ(program.substr(0, 2), "MZ");

    char tooSmall[8];
    // An eight-byte buffer cannot hold the path, so the call returns 1 and leaves the buffer empty
    // rather than holding a cut path.
    EXPECT_EQ(WriteRestartProgram(tooSmall, sizeof tooSmall), 1);
    EXPECT_STREQ(tooSmall, "");
    // The program lands in the real Windows folder, so it is removed here.
    DeleteFileA(expected.c_str());
}

}  // namespace
