/*
 * Folder helpers: create a path level by level, test whether a path is a folder, and list the
 * names matching a wildcard mask. Listing filters entries by attribute through MatchesAttributes
 * and skips the dot entries.
 */
#include "utils/UtFolders.h"

#include <windows.h>

#include "utils/UtErrors.h"
#include "utils/UtFindHandle.h"
#include "utils/UtPathSeparators.h"

namespace ut {

namespace {

bool MatchesAttributes(DWORD entryAttributes, unsigned wanted) {
    const DWORD special = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | kVolumeIdAttribute |
                          FILE_ATTRIBUTE_DIRECTORY;
    // Entries with hidden, system, kVolumeIdAttribute or directory bits are dropped unless wanted
    // asks for them; other bits such as read-only always pass. With wanted =
    // FILE_ATTRIBUTE_HIDDEN, a hidden file passes but a subfolder does not.
    const DWORD excluded = special & ~wanted;
    return (entryAttributes & excluded) == 0;
}

bool IsDotEntry(const char* name) {
    return std::string(name) == "." || std::string(name) == "..";
}

}  // namespace

bool CreateFolderPath(const std::string& path) {
    if (path.empty()) throw EUtFileUtilsError();
    const std::string folder = RemoveTrailingBackslash(path);
    // Shorter than three characters ("C:", "\") is taken as a root and reported done without any
    // call.
    if (folder.size() < 3 || FolderExists(folder)) return true;
    const std::string parent = FolderPartOfPath(folder);
    // Still ending in "\" or ":" after one "\" went (a doubled "\"): nothing that could be made.
    if (parent == folder) return false;
    // A bare name ("Temp") lives in the current folder, which exists.
    const bool parentReady = parent.empty() || CreateFolderPath(parent);
    // Parents are made first by recursion, so a failure at any level makes the whole result false.
    return parentReady && CreateDirectoryA(folder.c_str(), nullptr) != FALSE;
}

bool FolderExists(const std::string& path) {
    const DWORD attributes = GetFileAttributesA(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

bool CollectFolderEntries(const std::string& mask, unsigned attributes, std::vector<std::string>& names) {
    WIN32_FIND_DATAA data;
    FindHandle search(mask, data);
    if (!search.IsValid()) return false;
    bool anyMatch = false;
    do {
        // In a do-while, continue jumps to the condition, so Next still advances past a skipped
        // entry.
        if (!MatchesAttributes(data.dwFileAttributes, attributes)) continue;
        anyMatch = true;
        if (!IsDotEntry(data.cFileName)) names.push_back(data.cFileName);
    } while (search.Next(data));
    // The dot entries count as matches. The result is false unless the walk ended with
    // ERROR_NO_MORE_FILES, so a search stopped by another error is false. names is appended to and
    // never cleared.
    return anyMatch && GetLastError() == ERROR_NO_MORE_FILES;
}

}  // namespace ut
