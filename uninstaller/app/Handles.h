/*
 * Each owner holds one handle and closes it exactly once, because copying is deleted; only
 * ObjectHandle can be moved. FileHandle and FindHandle treat INVALID_HANDLE_VALUE as empty, as
 * CreateFile and FindFirstFile report failure, while the others treat null as empty.
 */
#pragma once
// Owners of system handles that close them when they go out of scope.

#include <windows.h>

// A caller that closes the handle itself must set it back to INVALID_HANDLE_VALUE, as
// DeleteExpected does, or it is closed twice.
struct FileHandle {
    HANDLE handle = INVALID_HANDLE_VALUE;
    explicit FileHandle(HANDLE h) : handle(h) {}
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;
    ~FileHandle()
    {
        if (handle != INVALID_HANDLE_VALUE)
            CloseHandle(handle);
    }
    bool IsOpen() const { return handle != INVALID_HANDLE_VALUE; }
};

// A kernel object's handle (a thread, an event): null when there is none.
struct ObjectHandle {
    HANDLE handle = nullptr;
    explicit ObjectHandle(HANDLE h = nullptr) : handle(h) {}
    // The source is left null, so only the new owner closes the handle.
    ObjectHandle(ObjectHandle&& other) noexcept : handle(other.handle) { other.handle = nullptr; }
    ObjectHandle(const ObjectHandle&) = delete;
    ObjectHandle& operator=(const ObjectHandle&) = delete;
    ~ObjectHandle()
    {
        if (handle)
            CloseHandle(handle);
    }
};

// Search handles must go to FindClose; CloseHandle does not end a search.
struct FindHandle {
    HANDLE handle = INVALID_HANDLE_VALUE;
    explicit FindHandle(HANDLE h) : handle(h) {}
    FindHandle(const FindHandle&) = delete;
    FindHandle& operator=(const FindHandle&) = delete;
    ~FindHandle()
    {
        if (handle != INVALID_HANDLE_VALUE)
            FindClose(handle);
    }
};

// Starts empty; an empty key is never passed to RegCloseKey.
struct RegistryKey {
    HKEY key = nullptr;
    RegistryKey() = default;
    RegistryKey(const RegistryKey&) = delete;
    RegistryKey& operator=(const RegistryKey&) = delete;
    ~RegistryKey()
    {
        if (key)
            RegCloseKey(key);
    }
};

struct LibraryHandle {
    HMODULE module = nullptr;
    explicit LibraryHandle(HMODULE m) : module(m) {}
    LibraryHandle(const LibraryHandle&) = delete;
    LibraryHandle& operator=(const LibraryHandle&) = delete;
    ~LibraryHandle()
    {
        if (module)
            FreeLibrary(module);
    }
};
