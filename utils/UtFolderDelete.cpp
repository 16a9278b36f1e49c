/*
 * Deletes a folder tree, either through the shell or by its own recursion. DeleteFolderContents
 * lists a folder's entries with CollectFolderEntries, recurses into each subfolder, deletes each
 * file the filter allows through DeleteFileEntry, and removes the folder itself only when nothing
 * failed. A directory link is removed as an entry and never descended into.
 */
#include "utils/UtFolderDelete.h"

#include <windows.h>

#include <vector>

#include "utils/UtFolders.h"
#include "utils/UtPathSeparators.h"
#include "utils/UtShell.h"

namespace ut {

namespace {

// True only when both bits are set; a plain folder or a file link fails the test.
bool IsDirectoryLink(DWORD attributes) {
    const DWORD link = FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT;
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & link) == link;
}

bool DeleteFileEntry(const std::string& path, DWORD attributes) {
    // A link's attributes are left alone: some platforms apply them to the link's target.
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_REPARSE_POINT) == 0)
        SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
    return DeleteFileA(path.c_str()) != FALSE;
}

}  // namespace

void DeleteFolderTree(const std::string& path, bool useShell) {
    // The shell call's result and DeleteFolderContents' result are both dropped.
    if (useShell)
        ShellDeleteFolder(nullptr, path, kShellSilent | kShellAllowUndo);
    else
        DeleteFolderContents(path, false);
}

bool DeleteFolderContents(const std::string& path, bool stopOnError, const DeleteFilter& filter) {
    const std::string folder = RemoveTrailingBackslash(path);
    // "\*.*" after an empty path, or after a drive ("C:"), would walk a whole drive.
    if (folder.empty() || folder == "\\" || (folder.size() == 2 && folder[1] == ':')) return false;
    // Checked before listing, so the walk never enters a link's target; the link itself goes with
    // RemoveDirectoryA.
    if (IsDirectoryLink(GetFileAttributesA(folder.c_str()))) return RemoveDirectoryA(folder.c_str()) != FALSE;

    std::vector<std::string> names;
    CollectFolderEntries(folder + "\\*.*", kAnyFileAttributes, names);
    bool allDeleted = true;
    for (const std::string& name : names) {
        const std::string full = folder + "\\" + name;
        const DWORD attributes = GetFileAttributesA(full.c_str());
        bool deleted;
        // A directory link inside the tree also has the directory bit, so it recurses and is
        // unlinked at the check above. The filter is never asked about folders.
        if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
            deleted = DeleteFolderContents(full, stopOnError, filter);
        else if (filter && !filter(full, attributes))
            continue;
        else
            deleted = DeleteFileEntry(full, attributes);
        if (!deleted) {
            allDeleted = false;
            if (stopOnError) break;
        }
    }
    if (!allDeleted) return false;
    // Clears the folder's own attributes so a read-only folder does not block its removal.
    SetFileAttributesA(folder.c_str(), FILE_ATTRIBUTE_NORMAL);
    return RemoveDirectoryA(folder.c_str()) != FALSE;
}

}  // namespace ut
