#pragma once

#include <filesystem>
#include <stdexcept>

namespace app {

// Another process holds the data folder.
class DataDirectoryInUseError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Keeps one game per data folder: two games on the same store would both spend the same coins and win the
// same lot, and one of the two would lose its gains when the other writes. The lock is an advisory lock on
// the folder itself, so nothing is created for it (a read-only folder works too) and it goes with the process
// however that ends. Reading the store (`prefs dump`, `prefs get`) never takes it.
class InstanceLock {
public:
    // Creates the folder when missing. Throws DataDirectoryInUseError when another process holds it. A folder
    // that cannot be opened is not locked: the preference store then reports what is wrong with it.
    explicit InstanceLock(const std::filesystem::path& dataDirectory);
    ~InstanceLock();

    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

private:
    int m_Descriptor = -1;
};

}  // namespace app
