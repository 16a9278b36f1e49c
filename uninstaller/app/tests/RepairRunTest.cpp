// Whole repairs over installations described by a log, in a system held in memory: which files
// are found damaged, what the list files hold, which sources run, the prompts and Cancel.

#include <gtest/gtest.h>

#include <cstring>
#include <deque>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "uninstaller/app/Crc32.h"
#include "uninstaller/app/RepairRun.h"
#include "uninstaller/app/tests/FakeEngineHost.h"
#include "uninstaller/log/InstallLog.h"

using namespace engine_test;

namespace {

// kSourceIdentity is the date, time and size of the file SetUp puts at kSource: 4096 bytes written
// at kSourceWritten. kInstalled is the time RepairData logs for each file.
const char kLogPath[] = "C:\\App\\INSTALL.LOG";
const char kSource[] = "D:\\SETUP.EXE";
const char kSourceIdentity[] = "06-15-2001 | 10:00:00 | 4096";
const LocalStamp kInstalled{2001, 6, 15, 12, 0, 1};
const LocalStamp kSourceWritten{2001, 6, 15, 10, 0, 0};
// An answer the fake source prompt treats as Cancel.
const char kCancel[] = "<cancel>";

// CRC-32 as the repair computes it for files: the table is built on every call, the register
// starts at all ones, and the result is inverted.
std::uint32_t Crc(const std::string& contents)
{
    std::uint32_t table[256];
    BuildCrc32Table(table);
    return ~UpdateCrc32(table, 0xFFFFFFFFu, contents.data(), contents.size());
}

// The logged size and CRC of a file: the data's fourth and fifth fields.
std::string SizeAndCrc(const std::string& contents)
{
    char crc[16];
    std::snprintf(crc, sizeof crc, "%08x", Crc(contents));
    return " " + std::to_string(contents.size()) + " | " + crc;
}

// The verification data an installer logs for a file written at kInstalled.
std::string RepairData(const std::string& contents)
{
    return " 06-15-2001 | 12:00:01 | 0 |" + SizeAndCrc(contents);
}

// For "C:\App\a.dll" with contents "a.dll" this gives "File Copy: C:\App\a.dll | 06-15-2001 |
// 12:00:01 | 0 | 5 | " and the CRC. ReadLog takes the path up to the first " |", so a path here
// must not contain one.
std::string FileLine(const std::string& path, const std::string& contents)
{
    return "File Copy: " + path + " |" + RepairData(contents) + "\n";
}

// The Source line carries the source's path, then " | " and its identity, as SourceLine builds it.
// The text after it is the section's log lines.
std::string Section(const std::string& source, const std::string& body)
{
    return "***  Installation Started ***\nTitle: Test Application\nSource: " + source + "\n" + body;
}

// readable false stands for a file that exists but cannot be opened: LookUpFile reports
// kFileUnreadable and FileCrc32 fails.
struct FakeFile {
    std::string contents;
    LocalStamp written;
    bool readable;
};

// Files are kept under case-insensitive paths and list files by name. Each source run is recorded
// with the contents its list held at that moment, so tests can still check a list after the repair
// has deleted it.
struct FakeRepairSystem : RepairSystem {
    std::map<std::string, FakeFile, NoCaseLess> files;
    std::map<std::string, std::string> lists;               // path -> contents
    int listsCreated = 0;
    std::vector<std::pair<std::string, std::string>> runs;  // source, its list's contents
    std::vector<std::string> registered;
    std::map<std::string, ShortcutInfo> shortcuts;
    bool shortcutsSave = true;
    bool sourcesSucceed = true;
    // Every RegisterFile call returns this, so a case sets the outcome of all its registrations at
    // once.
    WaitOutcome registration = kWaitFinished;

    // A file put this way is always readable, and its default stamp kInstalled matches the time
    // logged for it.
    void Put(const std::string& path, const std::string& contents, LocalStamp written = kInstalled)
    {
        files[path] = FakeFile{contents, written, true};
    }

    FileLookup LookUpFile(const char* path, FileFacts* facts) override
    {
        auto found = files.find(path);
        if (found == files.end())
            return kFileAbsent;
        if (!found->second.readable)
            return kFileUnreadable;
        *facts = FileFacts{found->second.written, found->second.contents.size()};
        return kFileReadable;
    }
    bool FileCrc32(const char* path, std::uint32_t* crc) override
    {
        auto found = files.find(path);
        if (found == files.end() || !found->second.readable)
            return false;
        *crc = Crc(found->second.contents);
        return true;
    }
    // List names are numbered by listsCreated, so a test can count the lists the repair made even
    // after they are gone. The result is whatever engine_test::Put returns when copying the name
    // into the caller's buffer.
    bool CreateListFile(char* path, std::size_t size) override
    {
        std::string name = "C:\\TEMP\\VZC" + std::to_string(++listsCreated) + ".TMP";
        lists[name] = "";
        return engine_test::Put(name, path, size);
    }
    // Appending to a list that was never made, or was already deleted, fails.
    bool AppendToListFile(const char* listFile, const char* line) override
    {
        auto found = lists.find(listFile);
        if (found == lists.end())
            return false;
        found->second += line;
        return true;
    }
    void DeleteListFile(const char* listFile) override { lists.erase(listFile); }
    bool SaveShortcut(const char* path, const ShortcutInfo& link) override
    {
        if (shortcutsSave)
            shortcuts[path] = link;
        return shortcutsSave;
    }
    // A source whose list was already deleted is recorded with "<no list>", and sourcesSucceed
    // decides the result of every run at once.
    bool RunSource(const char* source, const char* listFile) override
    {
        runs.emplace_back(source, lists.count(listFile) ? lists[listFile] : "<no list>");
        return sourcesSucceed;
    }
    WaitOutcome RegisterFile(const char* path) override
    {
        registered.push_back(path);
        return registration;
    }
};

// The prompts answer from queues, in order, and fall back to No and to Cancel when a queue is
// empty. Cancelled turns true once ShowChecking has been called cancelAfterChecks times, and never
// while that value is -1.
struct FakeRepairUi : RepairUi {
    std::vector<std::string> checked;
    std::vector<std::string> newerQuestions;
    std::deque<SharedFileChoice> newerAnswers;   // default: No
    std::vector<std::string> sourceQuestions;    // identity and the path offered
    std::deque<std::string> sourceAnswers;       // a path, or kCancel (the default)
    int cancelAfterChecks = -1;
    bool progressView = false;
    unsigned done = 0, total = 0;

    void EnterProgressView() override { progressView = true; }
    void SetProgress(unsigned d, unsigned t) override
    {
        done = d;
        total = t;
    }
    void ShowChecking(const char* path) override { checked.push_back(path); }
    void ServeMessages() override {}
    bool Cancelled() override
    {
        return cancelAfterChecks >= 0 && static_cast<int>(checked.size()) >= cancelAfterChecks;
    }
    void LoadText(unsigned id, char* out, std::size_t size) override
    {
        // Only id 77 gets a format. In the newer-file test it comes out as "'C:\App\d.dll' was
        // 06-15-2001  12:00:01 , is 01-01-2002  08:30:00 . 100%?", so both stamps arrive with
        // spaces around them, and the doubled percent sign shows the text went through a format
        // call.
        Put(id == 77 ? "'%s' was%s, is%s. 100%%?" : "#" + std::to_string(id), out, size);
    }
    SharedFileChoice AskReplaceNewerFile(const char* message) override
    {
        newerQuestions.push_back(message);
        if (newerAnswers.empty())
            return kChoiceNo;
        SharedFileChoice answer = newerAnswers.front();
        newerAnswers.pop_front();
        return answer;
    }
    // Records the identity with the path as offered, then writes the answer back into path. It
    // returns false on Cancel or when Put fails.
    bool AskSourcePath(const char* identity, char* path, std::size_t size) override
    {
        sourceQuestions.push_back(std::string(identity) + " @ " + path);
        std::string answer = sourceAnswers.empty() ? kCancel : sourceAnswers.front();
        if (!sourceAnswers.empty())
            sourceAnswers.pop_front();
        return answer != kCancel && Put(answer, path, size);
    }
};

class RepairRunTest : public testing::Test {
protected:
    // Every test starts with the source file present and matching kSourceIdentity, and with fresh
    // item tables for the log to be read into.
    void SetUp() override
    {
        system.Put(kSource, std::string(4096, 's'), kSourceWritten);
        AllocateItemTables();
    }
    void TearDown() override { FreeItemStore(); }

    // A fresh system and store for the next case of a table.
    void Reset()
    {
        TearDown();
        system = FakeRepairSystem{};
        files = FakeFiles{};
        registry = FakeRegistry{};
        ui = FakeRepairUi{};
        logSystem = FakeLogSystem{};
        SetUp();
    }

    // Every file the log names is taken as installed when the log is read.
    void ReadLog(const std::string& text)
    {
        log = WithCrLf(text);
        logSystem.existingFiles.insert(kLogPath);
        for (size_t at = log.find("File Copy: "); at != std::string::npos; at = log.find("File Copy: ", at + 1)) {
            size_t start = at + 11;
            logSystem.existingFiles.insert(log.substr(start, log.find(" |", start) - start));
        }
        MemoryLogInput input(log.data(), log.size());
        ASSERT_EQ(ReadInstallLogFrom(input, kLogPath, logSystem, logUi), 0);
    }

    RepairOutcome Run(bool silent = false)
    {
        // Each run protects the Windows folder and one user profile, and kept is emptied first, so
        // it holds only what this run left unwritten.
        ProtectedFolderRules folders;
        folders.Add("C:\\WINDOWS", kProtectWindowsFolder);
        folders.AddProfile("C:\\Users\\ann");
        RepairOptions options{silent, folders, kLogPath};
        RepairHost host{system, registry, ui, files};
        kept = KeptItems();
        return RunRepair(g_itemStore, options, host, &kept);
    }

    // The log is read with CRLF line ends: "a\nb" becomes "a\r\nb".
    static std::string WithCrLf(const std::string& text)
    {
        std::string result;
        for (char c : text) {
            if (c == '\n')
                result += '\r';
            result += c;
        }
        return result;
    }

    // Gives "D:\SETUP.EXE | 06-15-2001 | 10:00:00 | 4096", which matches the file SetUp puts at
    // kSource.
    std::string SourceLine() const { return std::string(kSource) + " | " + kSourceIdentity; }

    FakeRepairSystem system;
    FakeFiles files;   // where shortcuts are judged
    KeptItems kept;    // what the last run left unwritten
    FakeRegistry registry;
    FakeRepairUi ui;
    FakeLogSystem logSystem;
    FakeLogUi logUi;
    std::string log;
};

// One installed file in each state; the list shows which ones the source is to restore.
TEST_F(RepairRunTest, FilesThatDifferFromTheLogAreListed)
{
    const std::string contents = "hello";
    // A file one second older than logged counts as unchanged. One second newer brings the
    // newer-file question, and its default answer No keeps the file off the list. A changed size
    // or content, absence, or being unreadable each put the file on the list.
    const struct {
        const char* name;
        bool present;
        bool readable;
        std::string contents;
        LocalStamp written;
        bool listed;
        bool asked;
    } cases[] = {
        {"intact", true, true, contents, kInstalled, false, false},
        {"one byte changed", true, true, "hellO", kInstalled, true, false},
        {"other size", true, true, "hello!", kInstalled, true, false},
        {"missing", false, true, contents, kInstalled, true, false},
        {"cannot be opened", true, false, contents, kInstalled, true, false},
        {"a day older", true, true, contents, {2001, 6, 14, 12, 0, 1}, true, false},
        {"same two seconds", true, true, contents, {2001, 6, 15, 12, 0, 0}, false, false},
        {"one second newer", true, true, contents, {2001, 6, 15, 12, 0, 2}, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        // Each case reads the same one-file log. When present is false, app.exe stays out of the
        // system although the log reader was told it exists.
        ReadLog(Section(SourceLine(), FileLine("C:\\App\\app.exe", contents)));
        if (c.present)
            system.files["C:\\App\\app.exe"] = FakeFile{c.contents, c.written, c.readable};

        EXPECT_EQ(Run(), kRepairDone);
        EXPECT_EQ(ui.newerQuestions.size(), c.asked ? 1u : 0u);
        if (c.listed) {
            ASSERT_EQ(system.runs.size(), 1u);
            EXPECT_EQ(system.runs[0].first, kSource);
            // Whatever was damaged, the list line carries the logged size and CRC of the original
            // contents rather than the file's current ones, and ends in CRLF.
            EXPECT_EQ(system.runs[0].second, "C:\\App\\app.exe|10959|24576|" + SizeAndCrc(contents) + "\r\n");
        } else {
            EXPECT_TRUE(system.runs.empty());
        }
        // The list is deleted once its source has run, and no list is left behind when nothing was
        // listed.
        EXPECT_TRUE(system.lists.empty());
    }
}

TEST_F(RepairRunTest, NewerFilesAreReplacedOnlyWhenTheUserAgrees)
{
    const LocalStamp newer{2002, 1, 1, 8, 30, 0};
    std::string body;
    for (const char* name : {"a.dll", "b.dll", "c.dll", "d.dll"})
        body += FileLine(std::string("C:\\App\\") + name, name);
    ReadLog(Section(SourceLine(), body));
    for (const char* name : {"a.dll", "b.dll", "c.dll", "d.dll"})
        system.Put(std::string("C:\\App\\") + name, name, newer);

    // Private files are checked from the last to the first.
    ui.newerAnswers = {kChoiceYes, kChoiceNo, kChoiceNoToAll};
    // With these answers, d.dll is asked about first and gets Yes, c.dll gets No, and b.dll gets
    // No to All, which keeps b.dll and a.dll without asking. That makes three questions and a list
    // with only d.dll on it.
    EXPECT_EQ(Run(), kRepairDone);
    ASSERT_EQ(ui.newerQuestions.size(), 3u);
    EXPECT_EQ(ui.newerQuestions[0], "'C:\\App\\d.dll' was 06-15-2001  12:00:01 , is 01-01-2002  08:30:00 . 100%?");
    ASSERT_EQ(system.runs.size(), 1u);
    EXPECT_EQ(system.runs[0].second.find("C:\\App\\d.dll|"), 0u);
    EXPECT_EQ(system.runs[0].second.find("\r\n"), system.runs[0].second.size() - 2);   // one line

    // Yes to All asks once; a silent run asks nobody and keeps every newer file.
    const struct {
        const char* name;
        bool silent;
        size_t questions;
        size_t runs;
    } cases[] = {{"Yes to All", false, 1, 1}, {"silent", true, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The newer files stay in the system, so each case runs on the same state; only the
        // prompts and the recorded runs are reset.
        ui = FakeRepairUi{};
        system.runs.clear();
        ui.newerAnswers = {kChoiceYesToAll};
        EXPECT_EQ(Run(c.silent), kRepairDone);
        EXPECT_EQ(ui.newerQuestions.size(), c.questions);
        ASSERT_EQ(system.runs.size(), c.runs);
        if (c.runs) {
            // Yes to All at the first question also lists a.dll, the last file checked, without
            // asking about it.
            EXPECT_NE(system.runs[0].second.find("C:\\App\\a.dll|"), std::string::npos);
        }
    }
}

// Sections with the same source (in whatever case) share one list and run it once; another
// source gets its own list, and the highest section's source runs first.
TEST_F(RepairRunTest, OneListPerSource)
{
    const std::string other = "E:\\PATCH.EXE | 07-01-2001 | 09:00:00 | 100";
    // The patch's file is put at its logged stamp and size, so its source is found without a
    // prompt.
    system.Put("E:\\PATCH.EXE", std::string(100, 'p'), {2001, 7, 1, 9, 0, 0});
    ReadLog(Section(SourceLine(), FileLine("C:\\App\\one.dll", "1")) +
            Section("d:\\setup.exe | " + std::string(kSourceIdentity), FileLine("C:\\App\\two.dll", "2")) +
            Section(other, FileLine("C:\\App\\three.dll", "3")));

    EXPECT_EQ(Run(), kRepairDone);
    ASSERT_EQ(system.runs.size(), 2u);
    // PATCH.EXE's section is the last one written and its source runs first. The first two
    // sections differ only in the case of their paths, so they share one list holding both files,
    // and the run uses the spelling of the later section.
    EXPECT_EQ(system.runs[0].first, "E:\\PATCH.EXE");
    EXPECT_EQ(system.runs[0].second.find("C:\\App\\three.dll|"), 0u);
    EXPECT_EQ(system.runs[1].first, "d:\\setup.exe");   // the highest section of that source
    EXPECT_NE(system.runs[1].second.find("C:\\App\\one.dll|"), std::string::npos);
    EXPECT_NE(system.runs[1].second.find("C:\\App\\two.dll|"), std::string::npos);
    // Two lists were made, one per source, and both were deleted after their runs.
    EXPECT_EQ(system.listsCreated, 2);
    EXPECT_TRUE(system.lists.empty());
}

TEST_F(RepairRunTest, TheSourceIsLookedForUntilFoundOrCancelled)
{
    // Each answer is tried as the source, and a path with no file, such as D:\NONE.EXE, brings the
    // prompt again. D:\OTHER.EXE, put at the source's own stamp, differs from the identity only in
    // size (five bytes against 4096) and is refused. A silent run never prompts and fails.
    const struct {
        const char* name;
        const char* logged;                 // the source text's path
        std::deque<std::string> answers;
        bool silent;
        RepairOutcome outcome;
        size_t questions;
        const char* ran;                    // null: no source ran
    } cases[] = {
        {"where the log says", kSource, {}, false, kRepairDone, 0, kSource},
        {"found after two answers", "D:\\OLD\\SETUP.EXE", {"D:\\NONE.EXE", kSource}, false, kRepairDone, 2, kSource},
        {"a file that is not the source", "D:\\OTHER.EXE", {kCancel}, false, kRepairCancelled, 1, nullptr},
        {"cancelled", "D:\\OLD\\SETUP.EXE", {kCancel}, false, kRepairCancelled, 1, nullptr},
        {"silent", "D:\\OLD\\SETUP.EXE", {}, true, kRepairFailed, 0, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        system.Put("D:\\OTHER.EXE", "other", kSourceWritten);
        ui.sourceAnswers = c.answers;
        ReadLog(Section(std::string(c.logged) + " | " + kSourceIdentity, FileLine("C:\\App\\gone.dll", "x")));

        EXPECT_EQ(Run(c.silent), c.outcome);
        ASSERT_EQ(ui.sourceQuestions.size(), c.questions);
        if (c.questions) {
            // The first question shows the identity and the logged path, whatever was answered
            // afterwards.
            EXPECT_EQ(ui.sourceQuestions[0], std::string(kSourceIdentity) + " @ " + c.logged);
        }
        if (c.ran) {
            ASSERT_EQ(system.runs.size(), 1u);
            EXPECT_EQ(system.runs[0].first, c.ran);
        } else {
            EXPECT_TRUE(system.runs.empty());
        }
        // Every list made is deleted, whether the repair was done, cancelled or failed.
        EXPECT_TRUE(system.lists.empty());
    }
}

// A Cancel in the source prompt ends the repair: lower sections' sources do not run either.
TEST_F(RepairRunTest, CancelledPromptEndsTheRepair)
{
    // Neither file is in the system, so both sections need their sources. PATCH.EXE's section is
    // higher and its file is absent, so it is prompted for first; Cancel there ends the repair
    // before D:\SETUP.EXE, which exists, can run.
    ReadLog(Section(SourceLine(), FileLine("C:\\App\\one.dll", "1")) +
            Section("E:\\PATCH.EXE | 07-01-2001 | 09:00:00 | 100", FileLine("C:\\App\\two.dll", "2")));
    EXPECT_EQ(Run(), kRepairCancelled);
    EXPECT_EQ(ui.sourceQuestions.size(), 1u);
    EXPECT_TRUE(system.runs.empty());
    EXPECT_TRUE(system.lists.empty());
}

// The wizard's Cancel during the check runs no source and leaves no list behind.
TEST_F(RepairRunTest, CancelDuringTheCheck)
{
    ReadLog(Section(SourceLine(), FileLine("C:\\App\\one.dll", "1") + FileLine("C:\\App\\two.dll", "2") +
                                      FileLine("C:\\App\\three.dll", "3") +
                                      "RegDB Key: Software\\Test\nRegDB Val: v\nRegDB Name: N\nRegDB Root: 2\n"));
    // Checks go from the last file up, so the wizard reports Cancel after three.dll and two.dll.
    // one.dll is never checked and the registry value is never written.
    ui.cancelAfterChecks = 2;
    EXPECT_EQ(Run(), kRepairCancelled);
    EXPECT_EQ(ui.checked, (std::vector<std::string>{"C:\\App\\three.dll", "C:\\App\\two.dll"}));
    EXPECT_TRUE(system.runs.empty());
    EXPECT_TRUE(system.lists.empty());
    EXPECT_EQ(registry.Text(kRootLocalMachine, "Software\\Test", "N"), "");
}

// Registry values are written again, shortcuts made again and registering files registered
// again; a file whose section names no source cannot be repaired.
TEST_F(RepairRunTest, ValuesShortcutsAndRegistration)
{
    // server.dll and plain.dll are present and intact, while patch.dll sits in a section with no
    // Source line and cannot be restored. The run therefore fails without running a source or
    // making a list, yet the shortcut, values and registration below are still done.
    ReadLog(Section(SourceLine(),
                    FileLine("C:\\App\\server.dll", "s") + "Self-Register: C:\\App\\server.dll\n" +
                        FileLine("C:\\App\\plain.dll", "p") +
                        "Shell Link: C:\\Menu\\App.lnk\nLink Info: C:\\App\\app.exe|C:\\App|C:\\App\\app.exe|1|3|0|-v\n"
                        "RegDB Key: Software\\Test\\Created\nRegDB Val: 42\nRegDB Name: Count\nRegDB Type: 3\n"
                        "RegDB Root: 2\n"
                        "RegDB Key: Software\\Test\\Changed\nRegDB Val: new\nRegDB Name: Mode\nRegDB Root: 1\n"
                        "RegDB Old: old\n"
                        // Values of the system are never written, whatever the log says.
                        "RegDB Key: Software\\Microsoft\\Windows NT\\CurrentVersion\\Winlogon\n"
                        "RegDB Val: C:\\evil.exe\nRegDB Name: Shell\nRegDB Root: 2\nRegDB Old: explorer.exe\n"
                        "RegDB Key: Software\\Microsoft\\Windows\\CurrentVersion\\Run\n"
                        "RegDB Val: C:\\evil.exe\nRegDB Name: Evil\nRegDB Root: 2\n") +
            "***  Patch ***\nFile Copy: C:\\App\\patch.dll |" + RepairData("q") + "\n");
    system.Put("C:\\App\\server.dll", "s");
    system.Put("C:\\App\\plain.dll", "p");
    // The user's later change is overwritten with the value the log records.
    registry.SetString(kRootCurrentUser, "Software\\Test\\Changed", "Mode", "changed by the user");

    EXPECT_EQ(Run(), kRepairFailed);   // patch.dll has no source to come from
    EXPECT_TRUE(system.runs.empty());
    EXPECT_EQ(system.listsCreated, 0);

    ASSERT_EQ(system.shortcuts.count("C:\\Menu\\App.lnk"), 1u);
    const ShortcutInfo& link = system.shortcuts["C:\\Menu\\App.lnk"];
    // The arguments come from the seventh field of Link Info and the show command from the fifth.
    EXPECT_STREQ(link.target, "C:\\App\\app.exe");
    EXPECT_STREQ(link.arguments, "-v");
    EXPECT_EQ(link.showCommand, 3);

    // Root 2 lands under kRootLocalMachine and Root 1 under kRootCurrentUser.
    EXPECT_EQ(registry.Text(kRootLocalMachine, "Software\\Test\\Created", "Count"), "42");
    EXPECT_EQ(registry.Text(kRootCurrentUser, "Software\\Test\\Changed", "Mode"), "new");
    EXPECT_EQ(registry.Text(kRootLocalMachine, "Software\\Microsoft\\Windows NT\\CurrentVersion\\Winlogon", "Shell"),
              "");
    EXPECT_FALSE(registry.HasKey(kRootLocalMachine, "Software\\Microsoft\\Windows\\CurrentVersion\\Run"));
    // The two system values are neither written nor created, and each is reported in kept with its
    // own reason.
    EXPECT_EQ(kept.Summary(255), "Kept 2: HKLM\\Software\\Microsoft\\Windows NT\\CurrentVersion\\Winlogon: Shell "
                                 "(the system's own); HKLM\\Software\\Microsoft\\Windows\\CurrentVersion\\Run: Evil "
                                 "(would start a program not the installation's)");
    // Only the file named on a Self-Register line is registered.
    EXPECT_EQ(system.registered, std::vector<std::string>{"C:\\App\\server.dll"});
    EXPECT_TRUE(ui.progressView);
    EXPECT_EQ(ui.total, 9u);   // four files, four values, one registration
    EXPECT_EQ(ui.done, ui.total);

    // A shortcut that cannot be saved, or a source that fails, is a failed repair.
    Reset();
    // A shortcut that cannot be saved fails the repair even though there is no file to restore.
    system.shortcutsSave = false;
    ReadLog(Section(SourceLine(), "Shell Link: C:\\Menu\\App.lnk\nLink Info: C:\\App\\app.exe||||||\n"));
    EXPECT_EQ(Run(), kRepairFailed);

    Reset();
    // A failing source is run once, and its list is still deleted.
    system.sourcesSucceed = false;
    ReadLog(Section(SourceLine(), FileLine("C:\\App\\gone.dll", "g")));
    EXPECT_EQ(Run(), kRepairFailed);
    EXPECT_EQ(system.runs.size(), 1u);
    EXPECT_TRUE(system.lists.empty());
}

// Registering runs the file's code: a file the installation may not write is not run, and is
// reported as kept.
TEST_F(RepairRunTest, OnlyFilesTheGuardLetsBeWrittenAreRegisteredAgain)
{
    const struct {
        const char* name;
        const char* path;
        bool systemComponent;
        bool registered;
    } cases[] = {
        {"the installation's own", "C:\\App\\server.dll", false, true},
        {"through a link into Windows", "C:\\App\\Via\\server.dll", false, false},
        {"a part of the system", "C:\\Tools\\shared.dll", true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        // Via is a link into the Windows folder, so a path through it reaches a protected place
        // although it reads like one of the installation's.
        files.AddLink("C:\\App\\Via", "C:\\WINDOWS");
        files.AddFile(c.path, "s");
        if (c.systemComponent)
            files.systemComponents.insert(c.path);
        system.Put(c.path, "s");
        ReadLog(Section(SourceLine(), FileLine(c.path, "s") + "Self-Register: " + c.path + "\n"));
        // A refused registration fails the repair and names the file in kept.
        EXPECT_EQ(Run(), c.registered ? kRepairDone : kRepairFailed);
        EXPECT_EQ(system.registered.size(), c.registered ? 1u : 0u);
        EXPECT_EQ(kept.Summary(255).find(c.path) != std::string::npos, !c.registered) << kept.Summary(255);
    }
}

// A registration given up on at the time limit, or one that crashed, is no repair: it is
// reported, and the rest of the repair goes on.
TEST_F(RepairRunTest, RegistrationsThatDidNotEndAreReported)
{
    const struct {
        WaitOutcome outcome;
        RepairOutcome repair;
        const char* report;
    } cases[] = {
        {kWaitFinished, kRepairDone, ""},
        {kWaitGaveUp, kRepairFailed, "Kept 1: registration of C:\\App\\server.dll (did not end in time)"},
        {kWaitCrashed, kRepairFailed, "Kept 1: registration of C:\\App\\server.dll (crashed)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.report);
        Reset();
        files.AddFile("C:\\App\\server.dll", "s");
        system.Put("C:\\App\\server.dll", "s");
        // The value after the Self-Register line is written in every case. Only a finished
        // registration leaves kept empty; the other outcomes each give their own reason in
        // parentheses.
        system.registration = c.outcome;
        ReadLog(Section(SourceLine(), FileLine("C:\\App\\server.dll", "s") +
                                          "Self-Register: C:\\App\\server.dll\nRegDB Key: Software\\Test\n"
                                          "RegDB Val: 1\nRegDB Name: Count\nRegDB Root: 2\n"));
        EXPECT_EQ(Run(), c.repair);
        EXPECT_EQ(system.registered.size(), 1u);
        EXPECT_EQ(registry.Text(kRootLocalMachine, "Software\\Test", "Count"), "1");
        EXPECT_EQ(kept.Summary(255), c.report);
    }
}

// A shortcut is made again only as a ".lnk" file where the installation's files may be, over
// nothing or over a shortcut; anything else the log names as a shortcut is kept as it is.
TEST_F(RepairRunTest, ShortcutsAreWrittenOnlyAsShortcutsOfTheInstallation)
{
    // The contents of the existing desktop shortcut, built with an explicit length because they
    // hold zero bytes.
    const std::string shortcutData("\x4C\0\0\0\x01\x14\x02\0\0\0\0\0\xC0\0\0\0\0\0\0\x46 rest", 25);
    const struct {
        const char* name;
        const char* path;
        std::string existing;   // "" for no file
        bool written;
    } cases[] = {
        {"a new shortcut in the start menu", "C:\\Menu\\App.lnk", "", true},
        {"over a shortcut on the desktop", "C:\\Users\\ann\\Desktop\\App.lnk", shortcutData, true},
        {"the system's settings", "C:\\WINDOWS\\WIN.INI", "[windows]", false},
        {"a shortcut in the Windows folder", "C:\\WINDOWS\\App.lnk", "", false},
        {"a document named as a shortcut", "C:\\Users\\ann\\Documents\\Letter\\letter.lnk", "letter", false},
        {"a shortcut through a link into Windows", "C:\\Menu\\Via\\App.lnk", "", false},
        // Its folders are made along the path as logged: none may be made on a way out.
        {"a way out of the Windows folder", "C:\\WINDOWS\\New\\..\\..\\Menu\\App.lnk", "", false},
        {"a way out with forward slashes", "C:\\WINDOWS/New/../../Menu\\App.lnk", "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        files.AddLink("C:\\Menu\\Via", "C:\\WINDOWS");
        // The fake resolves each ".." path to an allowed shortcut place, so a refusal can come
        // only from the path as logged and not from where it leads.
        if (std::strstr(c.path, ".."))
            files.canonical[c.path] = "C:\\Menu\\App.lnk";
        if (!c.existing.empty())
            files.AddFile(c.path, c.existing);
        ReadLog(Section(SourceLine(), std::string("Shell Link: ") + c.path +
                                          "\nLink Info: C:\\App\\app.exe|C:\\App|C:\\App\\app.exe|1|3|0|-v\n"));
        // A refused shortcut fails the repair, and nothing is saved at its path.
        EXPECT_EQ(Run(), c.written ? kRepairDone : kRepairFailed);
        EXPECT_EQ(system.shortcuts.count(c.path), c.written ? 1u : 0u);
    }
}

}  // namespace
