/*
 * Carries out the engine's file operations on Windows. Most methods take UTF-8 paths and turn them
 * through Exact into the wide form the UTF-16 file functions receive; an empty result stands for
 * failure, so the file is kept, the entry reads as missing or the call returns false. FileExists,
 * the INI methods and PathFromAnsi work with ANSI text instead. Deletion, folder removal, backup
 * copying and link resolution go to helper routines, and RemoveFiles hands them the shared
 * deletions_ crew. ReplaceWholeFile writes a temporary file beside the target and then moves it
 * over the target.
 */
#include "uninstaller/app/WindowsEngineFiles.h"

#include <windows.h>

#include <cstring>
#include <vector>

#include "uninstaller/app/Handles.h"
#include "uninstaller/app/InUseFiles.h"
#include "uninstaller/app/LinkResolution.h"
#include "uninstaller/app/ShortLongPath.h"
#include "uninstaller/app/WideText.h"

namespace {

// The path as the file functions take it exactly; empty when it is no valid UTF-8.
std::wstring Exact(const char* path)
{
    std::wstring wide;
    return WideFromUtf8(path, &wide) ? ExactPathName(wide) : std::wstring();
}

// The long form of what exists of path; the rest stays as it is.
std::wstring LongFormOf(const std::wstring& path)
{
    // Asked with no buffer, the call returns the size needed including the terminator; the second
    // call returns the length without it. The length < buffer.size() check rejects a result that
    // outgrew the buffer between the two calls.
    DWORD length = GetLongPathNameW(path.c_str(), nullptr, 0);
    if (length > 0) {
        std::vector<wchar_t> buffer(length + 1);
        length = GetLongPathNameW(path.c_str(), buffer.data(), static_cast<DWORD>(buffer.size()));
        if (length > 0 && length < buffer.size())
            return std::wstring(buffer.data(), length);
    }
    // When the path does not exist as a whole, the last part is cut off and the parent is
    // lengthened in its place. For C:\ABCDEF~1\Gone\x.txt, the parts \x.txt and \Gone are cut off
    // in turn until C:\ABCDEF~1 resolves, and both parts are then appended unchanged.
    size_t last = path.rfind(L'\\');
    // A backslash at index 2 or lower is the one after a drive such as C:, so the root is returned
    // as it is.
    if (last == std::wstring::npos || last <= 2)
        return path;
    return LongFormOf(path.substr(0, last)) + path.substr(last);
}

}  // namespace

bool WindowsEngineFiles::PathFromAnsi(const char* ansi, std::string* path)
{
    std::wstring wide;
    // Both conversions must succeed; ANSI text that has no exact wide form yields false.
    return WideFromAnsiExact(ansi, &wide) && Utf8FromWide(wide, path);
}

bool WindowsEngineFiles::FileExists(const char* path)
{
    DWORD attributes = GetFileAttributesA(path);
    // Only an existing entry that is not a directory counts.
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool WindowsEngineFiles::ShortPathOf(const char* path, char* out, std::size_t size)
{
    // Success is a zero result from ToShortPath.
    return ToShortPath(path, out, size) == 0;
}

bool WindowsEngineFiles::LongPathOf(const char* path, char* out, std::size_t size)
{
    return ToLongPath(path, out, size) == 0;
}

bool WindowsEngineFiles::WriteIniEntry(const char* file, const char* section, const char* item, const char* value)
{
    // The profile function takes section, key, value and file in that order, not the order of this
    // method's parameters.
    return WritePrivateProfileStringA(section, item, value, file) != FALSE;
}

void WindowsEngineFiles::IniEntryNames(const char* file, const char* section, std::vector<std::string>* names)
{
    names->clear();
    std::vector<char> buffer(65536);
    // A null key name asks for every key name in the section, returned as strings each ending in a
    // null. The returned length leaves out the final null, and names beyond the 64 KiB buffer are
    // cut off.
    DWORD length =
        GetPrivateProfileStringA(section, nullptr, "", buffer.data(), static_cast<DWORD>(buffer.size()), file);
    // The walk stops at the returned length or at an empty string. A missing file or section gives
    // length 0 and no names.
    for (const char* name = buffer.data(); name < buffer.data() + length && *name; name += std::strlen(name) + 1)
        names->push_back(name);
}

EntryKind WindowsEngineFiles::KindOf(const char* path)
{
    std::wstring exact = Exact(path);
    DWORD attributes = exact.empty() ? INVALID_FILE_ATTRIBUTES : GetFileAttributesW(exact.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES)
        return kEntryMissing;
    // The reparse flag is tested before the directory flag, so a linked directory is reported as a
    // link and not as a folder.
    if (attributes & FILE_ATTRIBUTE_REPARSE_POINT)
        return kEntryLink;
    return attributes & FILE_ATTRIBUTE_DIRECTORY ? kEntryFolder : kEntryFile;
}

FileRemoval WindowsEngineFiles::RemoveFile(const char* path, const char* leadsTo)
{
    // leadsTo is converted like path. If either one fails, nothing on disk is touched.
    std::wstring exact = Exact(path), expected = Exact(leadsTo);
    if (exact.empty() || expected.empty())
        return kFileKept;
    return DeleteFileOrSchedule(exact, expected);
}

void WindowsEngineFiles::RemoveFiles(const std::vector<FileToRemove>& group, std::vector<FileRemoval>* removals)
{
    // A name without an exact form is kept, as RemoveFile keeps it; the rest go as one group.
    std::vector<std::wstring> paths, leadsTo;
    // members records, for each path handed on, its index in group.
    std::vector<std::size_t> members;
    for (std::size_t i = 0; i < group.size(); ++i) {
        std::wstring exact = Exact(group[i].path), expected = Exact(group[i].leadsTo);
        if (exact.empty() || expected.empty())
            continue;
        paths.push_back(exact);
        leadsTo.push_back(expected);
        members.push_back(i);
    }
    std::vector<FileRemoval> removed;
    DeleteFilesOrSchedule(paths, leadsTo, deletions_, &removed);
    // Every slot starts as kept, so an unconvertible entry, or any slot beyond what came back,
    // stays kept. With three entries where entry 1 fails, members is {0, 2}; removed[0] fills slot
    // 0, removed[1] fills slot 2, and slot 1 stays kept.
    removals->assign(group.size(), kFileKept);
    for (std::size_t k = 0; k < members.size() && k < removed.size(); ++k)
        (*removals)[members[k]] = removed[k];
}

bool WindowsEngineFiles::RemoveFolder(const char* folder, const char* leadsTo)
{
    std::wstring exact = Exact(folder), expected = Exact(leadsTo);
    return !exact.empty() && !expected.empty() && RemoveFolderExpected(exact, expected);
}

BackupCopy WindowsEngineFiles::CopyBackup(const char* backup, const char* target)
{
    std::wstring from = Exact(backup), to = Exact(target);
    if (from.empty() || to.empty())
        return kBackupNotCopied;
    return CopyBackupOver(from, to);
}

void WindowsEngineFiles::ForEachEntry(const char* pattern, EntryVisitor visit, void* context)
{
    std::wstring exact = Exact(pattern);
    WIN32_FIND_DATAW found;
    FindHandle find(exact.empty() ? INVALID_HANDLE_VALUE : FindFirstFileW(exact.c_str(), &found));
    if (find.handle == INVALID_HANDLE_VALUE)
        return;
    do {
        // The find functions also list the folder itself and its parent under these two names.
        if (std::wcscmp(found.cFileName, L".") == 0 || std::wcscmp(found.cFileName, L"..") == 0)
            continue;
        // A name UTF-8 cannot carry is handed on empty: its entry is kept.
        std::string name;
        if (!Utf8FromWide(found.cFileName, &name))
            name.clear();
        // name is declared inside the loop, so the text handed to visit lasts only until that call
        // returns.
        FoundEntry entry{name.c_str(), (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0,
                         (found.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0};
        // The visitor returns false to end the walk early.
        if (!visit(context, entry))
            return;
    } while (FindNextFileW(find.handle, &found));
}

bool WindowsEngineFiles::TruncateFile(const char* path, std::uint64_t length)
{
    std::wstring exact = Exact(path);
    // With no sharing, the open fails while anyone else has the file open.
    FileHandle file(exact.empty() ? INVALID_HANDLE_VALUE
                                  : CreateFileW(exact.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                                                FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.IsOpen())
        return false;
    LARGE_INTEGER position;
    position.QuadPart = static_cast<LONGLONG>(length);
    // The end of the file is set at length, which cuts the file short or lengthens it.
    return SetFilePointerEx(file.handle, position, nullptr, FILE_BEGIN) && SetEndOfFile(file.handle);
}

bool WindowsEngineFiles::ReadWholeFile(const char* path, std::string* contents)
{
    std::wstring exact = Exact(path);
    FileHandle file(exact.empty() ? INVALID_HANDLE_VALUE
                                  : CreateFileW(exact.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                                FILE_ATTRIBUTE_NORMAL, nullptr));
    LARGE_INTEGER size;
    // The size limit keeps the byte count within one ReadFile call.
    if (!file.IsOpen() || !GetFileSizeEx(file.handle, &size) || size.QuadPart > 0x7FFFFFFF)
        return false;
    contents->resize(static_cast<size_t>(size.QuadPart));
    DWORD read = 0;
    // An empty file succeeds without a read. Otherwise a single read must return every byte.
    return contents->empty() ||
           (::ReadFile(file.handle, &(*contents)[0], static_cast<DWORD>(contents->size()), &read, nullptr) &&
            read == contents->size());
}

bool WindowsEngineFiles::ReadFileStart(const char* path, std::size_t count, std::string* start)
{
    std::wstring exact = Exact(path);
    FileHandle file(exact.empty() ? INVALID_HANDLE_VALUE
                                  : CreateFileW(exact.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                                FILE_ATTRIBUTE_NORMAL, nullptr));
    // The buffer is sized to count before reading and then shrunk to what was read, so a file
    // shorter than count still succeeds with fewer bytes. A count of 0 reads nothing.
    start->resize(count);
    DWORD read = 0;
    if (!file.IsOpen() || (count && !::ReadFile(file.handle, &(*start)[0], static_cast<DWORD>(count), &read, nullptr)))
        return false;
    start->resize(read);
    return true;
}

bool WindowsEngineFiles::ReplaceWholeFile(const char* path, const std::string& contents)
{
    std::wstring target;
    if (!WideFromUtf8(path, &target))
        return false;
    target = WithoutExactPrefix(target);
    size_t last = target.rfind(L'\\');
    wchar_t temporary[MAX_PATH];
    // The temporary name is made in the target's own folder, so the later move stays on one
    // volume. With 0 as the unique number, GetTempFileNameW also creates the empty file.
    if (last == std::wstring::npos || !GetTempFileNameW(target.substr(0, last + 1).c_str(), L"VZB", 0, temporary))
        return false;
    bool written;
    {
        // The inner scope closes the unshared handle before the move, which could not take a file
        // still held open.
        FileHandle file(CreateFileW(temporary, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
        DWORD wrote = 0;
        written = file.IsOpen() &&
                  ::WriteFile(file.handle, contents.data(), static_cast<DWORD>(contents.size()), &wrote, nullptr) &&
                  wrote == contents.size();
    }
    // The move replaces an existing target and returns only once it is written through to disk. On
    // any failure the temporary file is deleted.
    if (written && MoveFileExW(temporary, ExactPathName(target).c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return true;
    DeleteFileW(temporary);
    return false;
}

bool WindowsEngineFiles::CanonicalPathOf(const char* path, std::string* out)
{
    std::wstring wide;
    if (!WideFromUtf8(path, &wide))
        return false;
    std::wstring full = FullPathName(WithoutExactPrefix(wide));
    if (full.empty())
        return false;
    // The long form is only known for what exists; a short name elsewhere stays as it is.
    if (full.find(L'~') != std::wstring::npos)
        full = LongFormOf(full);
    while (full.size() > 3 && full.back() == L'\\')
        full.pop_back();
    return Utf8FromWide(full, out);
}

bool WindowsEngineFiles::ResolvedPathOf(const char* path, std::string* out)
{
    std::wstring wide, resolved;
    // Each of the three steps must succeed for a true result.
    return WideFromUtf8(path, &wide) && ResolveLinks(WithoutExactPrefix(wide), &resolved) && Utf8FromWide(resolved, out);
}

bool WindowsEngineFiles::IsSystemComponent(const char* path)
{
    std::wstring wide;
    // The set is asked with the wide form of the path as given, without Exact.
    return WideFromUtf8(path, &wide) && components_.Includes(wide);
}
