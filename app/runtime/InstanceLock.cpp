/*
 * Holds a non-blocking exclusive flock on the folder's descriptor for the object's lifetime;
 * closing the descriptor gives it up.
 */
#include "app/runtime/InstanceLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace app {

InstanceLock::InstanceLock(const std::filesystem::path& dataDirectory) {
    std::error_code ignored;
    std::filesystem::create_directories(dataDirectory, ignored);
    m_Descriptor = ::open(dataDirectory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (m_Descriptor < 0) return;
    if (::flock(m_Descriptor, LOCK_EX | LOCK_NB) == 0) return;
    // close may overwrite errno, so the cause is saved first. Only EWOULDBLOCK means another
    // holder; after other errors the game goes on without a lock.
    const int error = errno;
    ::close(m_Descriptor);
    m_Descriptor = -1;
    if (error == EWOULDBLOCK) {
        throw DataDirectoryInUseError("another instance of the game is using the data folder '" +
                                      dataDirectory.string() + "'");
    }
}

InstanceLock::~InstanceLock() {
    if (m_Descriptor >= 0) ::close(m_Descriptor);
}

}  // namespace app
