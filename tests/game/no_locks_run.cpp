// ZARVO_TEST_NO_LOCKS=ENOLCK (or EOPNOTSUPP, ENOSYS, EINVAL) runs every test
// as on a file system without locks: CTest runs the profile suites so.

#include "no_locks.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sys/file.h>

namespace {

struct NoLocksRunName
{
    const char* name;
    int error;
};

bool installNoLocksRun()
{
    const char* wanted = std::getenv("ZARVO_TEST_NO_LOCKS");
    if (!wanted || !*wanted)
        return false;
    const NoLocksRunName names[] = {
        {"ENOLCK", ENOLCK}, {"EOPNOTSUPP", EOPNOTSUPP}, {"ENOSYS", ENOSYS}, {"EINVAL", EINVAL}};
    for (const NoLocksRunName& entry : names) {
        if (std::strcmp(entry.name, wanted) == 0) {
            nolocks::failure() = entry.error;
            FileLock::installLockCall(&nolocks::failingLock);
            return true;
        }
    }
    std::fprintf(stderr, "ZARVO_TEST_NO_LOCKS=%s: not one of ENOLCK, EOPNOTSUPP, ENOSYS, EINVAL\n", wanted);
    std::exit(2);
}

const bool gNoLocksRun = installNoLocksRun();

}  // namespace
